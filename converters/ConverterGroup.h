#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "runtime/Ext.h"

namespace ui {
class TEdit;
}

namespace conv {

// How the edited field's value becomes the number of one other field: value × factor, or a
// formula of the value. Both run in extended precision; the result is stored as a double,
// which raises rt::EOverflow ("Floating point overflow") when it is beyond the double range.
class Conversion {
public:
    // Written as the window's formula reads, left to right: [](rt::Ext v) { return v * 1.8 + 32; }
    using Formula = std::function<rt::Ext(rt::Ext value)>;

    // Implicit, so that a table of writes can list plain factors and formulas side by side.
    Conversion(double factor) : factor_(factor) {}
    Conversion(Formula formula) : formula_(std::move(formula)) {}

    bool isFactor() const { return !formula_; }
    double factor() const { return factor_; }
    double apply(double value) const;

private:
    double factor_ = 1;
    Formula formula_;
};

// One write of a conversion: the field it goes to (an index into the group's fields) and how.
struct Write {
    int target;
    Conversion conversion;
};

// The converter group of a converter window: one edit per unit, in which editing the focused
// field rewrites all the others.
//
// A window builds its group once, after loadDefinition(), and calls fieldChanged() from the
// change handler of each field:
//
//     TDistanceF::TDistanceF(QWidget* owner) : ui::Window(owner, ...) {
//         loadDefinition();
//         group_ = conv::ConverterGroup::fromTable({eKm, eMeter, ...}, DistanceFieldNames,
//                                                  DistanceFactors, &ResetDistanceFieldColors);
//     }
//     void TDistanceF::eKmChange(QObject*) { group_.fieldChanged(eKm); }
//     void ResetDistanceFieldColors() { DistanceF->converter().resetColors(); }
//
// fieldChanged(F) takes these steps, in this order:
//   1. returns unless F itself has the keyboard focus (not the sender: this is the only guard
//      against the change events that the writes below raise in the other fields);
//   2. returns if F's text is exactly empty (blanks are text) - nothing changes at all;
//   3. parses F's text with rt::tryParseFloat into F's value (a double); text that does not
//      parse leaves the value as it was (0 at first) and the steps go on with it;
//   4. calls the window's colour reset;
//   5. writes each target of F's write list, in order, as rt::floatText of the conversion
//      of F's value; F's own text is never rewritten;
//   6. paints F clYellow.
// A conversion that overflows raises rt::EOverflow out of step 5: the fields written before
// it keep their new texts, that field and the rest keep their old ones, no field is yellow,
// and the application's event guard shows the error dialog. F keeps the large value.
//
// Other shapes of group:
//   - a formula for each pair, written in field order: fromFormulas(fields, [](int s, int t)
//     -> conv::Conversion { ... return conv::Conversion::Formula(...); }, reset);
//   - each edited field with a write order of its own: fromTable(fields, names, factors,
//     {{eB, eC}, {eC, eA}, {eA, eB}}, reset); with formulas or fixed factors, the general
//     constructor, writes[s] = {{target, 2.5}, {target, conv::Conversion::Formula(...)}, ...};
//   - one value for all fields (Values::Shared): every field parses into and converts from it.
// A formula may read window state (lengths chosen by radio buttons): it runs at each write.
//
// Fields are ui::TEdit (a TLabeledEdit is one). The group neither owns nor connects them.
class ConverterGroup {
public:
    enum class Values {
        PerField,  // each field parses into and converts from its own value
        Shared,    // all fields parse into and convert from one value
    };
    using ResetRoutine = std::function<void()>;

    ConverterGroup() = default;

    // The general form. fields: the group in field order (the order of resetColors());
    // writes[s]: what editing fields[s] writes, in write order (each other field once).
    // resetColors: the window's colour reset, called at step 4 (resetColors() when empty).
    ConverterGroup(std::vector<ui::TEdit*> fields, std::vector<std::vector<Write>> writes,
                   ResetRoutine resetColors, Values values = Values::PerField);

    // A group of factors, written in field order: editing fields[s] writes every other
    // field t as value × factors[s * n + t] (row-major n × n, diagonal unused).
    static ConverterGroup fromFactors(std::vector<ui::TEdit*> fields, const double* factors,
                                      ResetRoutine resetColors, Values values = Values::PerField);

    // A group of a generated table (converters/<Name>Factors.inc): as fromFactors, after
    // checking that the fields carry the table's names in the table's order (throws
    // rt::Exception naming the first mismatch, so a window and its table cannot drift apart).
    template <std::size_t N>
    static ConverterGroup fromTable(std::vector<ui::TEdit*> fields, const char* const (&names)[N],
                                    const double (&factors)[N][N], ResetRoutine resetColors,
                                    Values values = Values::PerField) {
        checkNames(fields, names, N);
        return fromFactors(std::move(fields), &factors[0][0], std::move(resetColors), values);
    }

    // As fromTable, each field writing the others in an order of its own: writeOrders[s]
    // lists every field but fields[s] once, in the order in which editing fields[s] writes them.
    template <std::size_t N>
    static ConverterGroup fromTable(std::vector<ui::TEdit*> fields, const char* const (&names)[N],
                                    const double (&factors)[N][N],
                                    const std::vector<std::vector<ui::TEdit*>>& writeOrders,
                                    ResetRoutine resetColors, Values values = Values::PerField) {
        checkNames(fields, names, N);
        return fromFactors(std::move(fields), &factors[0][0], writeOrders, std::move(resetColors),
                           values);
    }
    static ConverterGroup fromFactors(std::vector<ui::TEdit*> fields, const double* factors,
                                      const std::vector<std::vector<ui::TEdit*>>& writeOrders,
                                      ResetRoutine resetColors, Values values = Values::PerField);

    // A group of formulas, written in field order: editing fields[s] writes every other field
    // t as formula(s, t) says. formula is asked once per pair, here.
    static ConverterGroup fromFormulas(
        std::vector<ui::TEdit*> fields,
        const std::function<Conversion(int source, int target)>& formula, ResetRoutine resetColors,
        Values values = Values::PerField);

    // The work of the change handler of `field` (steps 1-6 above). A field that is not in the
    // group is ignored.
    void fieldChanged(const ui::TEdit* field);
    void fieldChangedAt(int index);

    // Paints every field clWindow, in field order: the body of a window's colour reset.
    void resetColors() const;

    int count() const { return static_cast<int>(fields_.size()); }
    ui::TEdit* field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    // -1 when the edit is not in the group.
    int indexOf(const ui::TEdit* field) const;
    // The field's last good value (in a Shared group the one shared value).
    double value(int index) const;
    const std::vector<Write>& writes(int source) const {
        return writes_.at(static_cast<std::size_t>(source));
    }
    // The factor of the pair, for pairs converted by a factor (NaN for a formula).
    double factor(int source, int target) const;

private:
    static void checkNames(const std::vector<ui::TEdit*>& fields, const char* const* names,
                           std::size_t count);
    double& valueOf(int index);

    std::vector<ui::TEdit*> fields_;
    std::vector<std::vector<Write>> writes_;
    ResetRoutine reset_;
    Values mode_ = Values::PerField;
    std::vector<double> values_;
};

}  // namespace conv
