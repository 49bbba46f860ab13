/*
 * Builds and runs the converter groups of converter windows. The factory functions turn a factor
 * table, per-field write orders or a formula callback into one write list per field, and the
 * constructor checks those lists before any edit happens. At run time fieldChanged maps an edit to
 * its index, and fieldChangedAt parses the edit's text into a value slot, resets the colours,
 * writes every target through its Conversion and marks the edited field yellow. values_ holds one
 * slot per field, or a single slot in Shared mode, and valueOf and value pick the slot by the same
 * rule.
 */
#include "converters/ConverterGroup.h"

#include <cmath>
#include <limits>

#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "ui/StdCtrls.h"

namespace conv {

// A formula, when present, replaces the factor entirely. Otherwise the value is multiplied in
// extended precision: 2.5 with factor 1000 gives 2500.
double Conversion::apply(double value) const {
    const rt::Ext result = formula_ ? formula_(rt::Ext(value)) : rt::Ext(value) * factor_;
    return result.toDouble();
}

ConverterGroup::ConverterGroup(std::vector<ui::TEdit*> fields,
                               std::vector<std::vector<Write>> writes, ResetRoutine resetColors,
                               Values values)
    : fields_(std::move(fields)),
      writes_(std::move(writes)),
      reset_(std::move(resetColors)),
      mode_(values) {
    // Checks that there is one write list per field and that no field is null. In each list, every
    // target must be in range, must not be the source and must not repeat. With n = 3, the list
    // {1, 1} for field 0 throws on the second 1, because seen[1] is already true.
    const int n = count();
    if (static_cast<int>(writes_.size()) != n)
        throw rt::Exception(
            QStringLiteral("A converter group of %1 fields needs %1 write lists").arg(n));
    for (int s = 0; s < n; ++s) {
        if (!fields_[static_cast<std::size_t>(s)])
            throw rt::Exception(QStringLiteral("Field %1 of a converter group is missing").arg(s));
        std::vector<bool> seen(static_cast<std::size_t>(n), false);
        for (const Write& w : writes_[static_cast<std::size_t>(s)]) {
            if (w.target < 0 || w.target >= n || w.target == s ||
                seen[static_cast<std::size_t>(w.target)]) {
                throw rt::Exception(
                    QStringLiteral("Converter group: field %1 writes field %2 wrongly")
                        .arg(fields_[static_cast<std::size_t>(s)]->objectName())
                        .arg(w.target));
            }
            seen[static_cast<std::size_t>(w.target)] = true;
        }
    }
    // All slots start at 0. In Shared mode the single slot is the one that every index maps to.
    values_.assign(mode_ == Values::Shared ? 1 : static_cast<std::size_t>(n), 0.0);
}

ConverterGroup ConverterGroup::fromFactors(std::vector<ui::TEdit*> fields, const double* factors,
                                           ResetRoutine resetColors, Values values) {
    // Row-major lookup: with n = 3, editing field 1 writes field 0 with factors[3] and field 2
    // with factors[5]. The diagonal entry factors[4] is skipped.
    const std::size_t n = fields.size();
    std::vector<std::vector<Write>> writes(n);
    for (std::size_t s = 0; s < n; ++s) {
        writes[s].reserve(n - 1);
        for (std::size_t t = 0; t < n; ++t) {
            if (t != s) writes[s].push_back({static_cast<int>(t), Conversion(factors[s * n + t])});
        }
    }
    return ConverterGroup(std::move(fields), std::move(writes), std::move(resetColors), values);
}

ConverterGroup ConverterGroup::fromFactors(std::vector<ui::TEdit*> fields, const double* factors,
                                           const std::vector<std::vector<ui::TEdit*>>& writeOrders,
                                           ResetRoutine resetColors, Values values) {
    const std::size_t n = fields.size();
    if (writeOrders.size() != n)
        throw rt::Exception(
            QStringLiteral("A converter group of %1 fields needs %1 write orders").arg(n));
    std::vector<std::vector<Write>> writes(n);
    for (std::size_t s = 0; s < n; ++s) {
        const std::vector<ui::TEdit*>& order = writeOrders[s];
        for (ui::TEdit* target : order) {
            std::size_t t = 0;
            while (t < n && fields[t] != target) ++t;
            if (t == n)
                throw rt::Exception(
                    QStringLiteral("Converter group: field %1 writes a field of no group")
                        .arg(fields[s] ? fields[s]->objectName() : QString::number(s)));
            writes[s].push_back({static_cast<int>(t), Conversion(factors[s * n + t])});
        }
        // The count is checked only after the row is built, so a target outside the group is
        // reported before a wrong count.
        if (order.size() != n - 1)
            throw rt::Exception(QStringLiteral("Converter group: field %1 writes %2 fields, not %3")
                                    .arg(fields[s] ? fields[s]->objectName() : QString::number(s))
                                    .arg(order.size())
                                    .arg(n - 1));
    }
    // The constructor refuses a field written twice or a field writing itself.
    return ConverterGroup(std::move(fields), std::move(writes), std::move(resetColors), values);
}

ConverterGroup ConverterGroup::fromFormulas(std::vector<ui::TEdit*> fields,
                                            const std::function<Conversion(int, int)>& formula,
                                            ResetRoutine resetColors, Values values) {
    const int n = static_cast<int>(fields.size());
    std::vector<std::vector<Write>> writes(static_cast<std::size_t>(n));
    // The formula is called once per ordered pair, source-major: (0,1), (0,2), (1,0) and so on for
    // n = 3.
    for (int s = 0; s < n; ++s) {
        for (int t = 0; t < n; ++t) {
            if (t != s) writes[static_cast<std::size_t>(s)].push_back({t, formula(s, t)});
        }
    }
    return ConverterGroup(std::move(fields), std::move(writes), std::move(resetColors), values);
}

void ConverterGroup::checkNames(const std::vector<ui::TEdit*>& fields, const char* const* names,
                                std::size_t count) {
    // Fails on a count mismatch first, then on the first field, in order, that is null or whose
    // object name differs from the Latin-1 name in the table.
    if (fields.size() != count) {
        throw rt::Exception(QStringLiteral("Converter group has %1 fields, its table %2")
                                .arg(fields.size())
                                .arg(count));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const QString expected = QString::fromLatin1(names[i]);
        if (!fields[i] || fields[i]->objectName() != expected) {
            throw rt::Exception(
                QStringLiteral("Converter group field %1 is %2, its table says %3")
                    .arg(i)
                    .arg(fields[i] ? fields[i]->objectName() : QStringLiteral("missing"),
                         expected));
        }
    }
}

int ConverterGroup::indexOf(const ui::TEdit* field) const {
    // Linear search by pointer; the first match wins.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i] == field) return static_cast<int>(i);
    }
    return -1;
}

double& ConverterGroup::valueOf(int index) {
    // In PerField mode the index picks the field's own slot. In Shared mode every index returns
    // the reference to slot 0.
    return values_[mode_ == Values::Shared ? 0 : static_cast<std::size_t>(index)];
}

double ConverterGroup::value(int index) const {
    // at() throws std::out_of_range for a bad index in PerField mode; in Shared mode any index
    // reads slot 0.
    return values_.at(mode_ == Values::Shared ? 0 : static_cast<std::size_t>(index));
}

// Also returns NaN when target is not in source's list, so NaN does not by itself mean a formula.
double ConverterGroup::factor(int source, int target) const {
    for (const Write& w : writes(source)) {
        if (w.target == target)
            return w.conversion.isFactor() ? w.conversion.factor()
                                           : std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

void ConverterGroup::fieldChanged(const ui::TEdit* field) {
    const int index = indexOf(field);
    // An edit that is not in the group does nothing.
    if (index >= 0) fieldChangedAt(index);
}

void ConverterGroup::fieldChangedAt(int index) {
    ui::TEdit* edited = field(index);
    if (!edited->Focused()) return;
    if (edited->Text().isEmpty()) return;
    // value is a reference into values_, so the parse below updates the stored slot directly; a
    // failed parse leaves it as it was.
    double& value = valueOf(index);
    rt::tryParseFloat(edited->Text(), value);
    // A window's own reset replaces the built-in one; both are not called.
    if (reset_) {
        reset_();
    } else {
        resetColors();
    }
    for (const Write& w : writes(index))
        field(w.target)->setText(rt::floatText(w.conversion.apply(value)));
    // Painted after the reset and the writes, so the reset cannot clear it and an overflow during
    // the writes leaves no field yellow.
    edited->setColor(ui::clYellow);
}

void ConverterGroup::resetColors() const {
    // A palette change is dear (a few microseconds a field); most fields are clWindow already.
    for (ui::TEdit* f : fields_) {
        if (f->Color() != ui::clWindow) f->setColor(ui::clWindow);
    }
}

}  // namespace conv
