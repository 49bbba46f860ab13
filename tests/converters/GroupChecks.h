#pragma once

// Checks that every converter window of a group runs the same way: a table of typing rows,
// the order of the writes, an overflow part-way through the writes, the fields' look.

#include <QApplication>
#include <QMap>
#include <ostream>
#include <vector>

#include "ConverterTesting.h"

namespace convtest {

// The field, its caption and its tooltip (empty: none).
struct FieldLook {
    const char* name;
    const char* caption;
    const char* hint = "";
};

// Every field of the list shows `text` but `except`, which shows `exceptText`.
inline Texts allBut(const std::vector<FieldLook>& fields, const char* except, const QString& text,
                    const QString& exceptText) {
    Texts out;
    for (const FieldLook& f : fields)
        out.emplace_back(f.name,
                         QLatin1String(f.name) == QLatin1String(except) ? exceptText : text);
    return out;
}

// Steps typed into a fresh window, texts read back, the one field then yellow.
struct TypingRow {
    const char* name;
    std::vector<Step> steps;
    Texts expected;
    const char* yellow;
};
QVTEST_PRINTS_NAME(TypingRow);

inline void expectTyping(ui::Window* window, const conv::ConverterGroup& group,
                         const ui::DialogRecorder& dialogs, const TypingRow& row) {
    run(window, row.steps);
    expectTexts(window, row.expected);
    expectOnlyYellow(group, row.yellow);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

inline QMap<QString, QString> fieldTexts(const conv::ConverterGroup& group) {
    QMap<QString, QString> out;
    for (int i = 0; i < group.count(); ++i)
        out.insert(group.field(i)->objectName(), group.field(i)->Text());
    return out;
}

// The fields whose text one keystroke into `source` changes, in the order they change.
inline QStringList writtenByAKeystroke(const conv::ConverterGroup& group, ui::TEdit* source) {
    qvtest::retype(source, QStringLiteral("1"));
    QStringList written;
    std::vector<QMetaObject::Connection> links;
    for (int i = 0; i < group.count(); ++i) {
        ui::TEdit* f = group.field(i);
        if (f == source) continue;
        links.push_back(QObject::connect(f, &QLineEdit::textChanged, f,
                                         [&written, f] { written << f->objectName(); }));
    }
    qvtest::type(source, QStringLiteral("2"));
    for (const auto& l : links) QObject::disconnect(l);
    return written;
}

inline QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out << QString::fromLatin1(n);
    return out;
}

// After `first` was typed into `source`, pasting `overflowing` there writes the fields of
// `written` (the first fields of the source's write order, with these texts) and then meets
// a product beyond the double range: the error dialog shows the overflow, the fields after
// keep the texts that `first` gave them, and no field is yellow.
inline void expectOverflow(ui::Window* window, const conv::ConverterGroup& group,
                           const ui::DialogRecorder& dialogs, const char* source,
                           const QString& first, const QString& overflowing, const Texts& written) {
    auto* field = control<ui::TEdit>(window, source);
    ASSERT_TRUE(field);
    qvtest::retype(field, first);
    ASSERT_TRUE(dialogs.errors().isEmpty());
    const QMap<QString, QString> before = fieldTexts(group);

    qvtest::paste(field, overflowing);

    EXPECT_EQ(field->Text(), overflowing);
    const std::vector<conv::Write>& order = group.writes(group.indexOf(field));
    ASSERT_LE(written.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ui::TEdit* target = group.field(order[i].target);
        const QString name = target->objectName();
        if (i < written.size()) {
            EXPECT_EQ(name, QLatin1String(written[i].first)) << "write " << i;
            EXPECT_EQ(target->Text(), written[i].second) << name.toStdString();
        } else {
            EXPECT_EQ(target->Text(), before[name]) << name.toStdString() << " kept its text";
        }
    }
    expectOnlyYellow(group, nullptr);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
}

inline void expectLabelledFields(ui::Window* window, const std::vector<FieldLook>& fields) {
    for (const FieldLook& f : fields) {
        auto* e = control<ui::TLabeledEdit>(window, f.name);
        if (!e) continue;
        EXPECT_EQ(e->EditLabel()->Caption(), QString::fromUtf8(f.caption)) << f.name;
        EXPECT_EQ(e->Hint(), QString::fromUtf8(f.hint)) << f.name;
        EXPECT_EQ(e->toolTip(), QString::fromUtf8(f.hint)) << f.name;
        EXPECT_EQ(e->Text(), QString()) << f.name;
        EXPECT_FALSE(e->ReadOnly()) << f.name;
    }
}

// Tab moves through the fields in this order.
inline void expectTabOrder(ui::Window* window, const std::vector<FieldLook>& fields) {
    qvtest::showAndActivate(window);
    qvtest::focus(control(window, fields.front().name));
    for (std::size_t i = 1; i < fields.size(); ++i) {
        qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control(window, fields[i].name)) << fields[i].name;
    }
}

}  // namespace convtest
