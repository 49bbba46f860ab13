#pragma once

// What the converter tests share: steps a user takes in a window's fields, and the texts and
// colours to read back.

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "converters/ConverterGroup.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

namespace convtest {

// One thing the user does to a control of the window, found by its name.
struct Step {
    enum Kind {
        Type,       // focus the field and type the text at its end
        Retype,     // focus the field, delete its text, type the text
        Backspace,  // focus the field and delete its last character
        Paste,      // focus the field, select all, paste the text (one change)
        Click,      // click the control (a radio button, a button)
    };
    Kind kind;
    const char* control;
    QString text = {};
};

inline Step type(const char* field, const QString& text) {
    return {Step::Type, field, text};
}
inline Step retype(const char* field, const QString& text) {
    return {Step::Retype, field, text};
}
inline Step backspace(const char* field) {
    return {Step::Backspace, field};
}
inline Step paste(const char* field, const QString& text) {
    return {Step::Paste, field, text};
}
inline Step clickOn(const char* control) {
    return {Step::Click, control};
}

using Texts = std::vector<std::pair<const char*, QString>>;

template <class T = QWidget>
T* control(ui::Window* window, const char* name) {
    T* c = window->findChild<T*>(QString::fromLatin1(name));
    if (!c) ADD_FAILURE() << "no control " << name;
    return c;
}

inline void run(ui::Window* window, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        QWidget* w = control(window, s.control);
        if (!w) return;
        switch (s.kind) {
            case Step::Type:
                qvtest::type(w, s.text);
                break;
            case Step::Retype:
                qvtest::retype(w, s.text);
                break;
            case Step::Backspace:
                qvtest::focus(w);
                if (auto* le = qobject_cast<QLineEdit*>(w)) le->end(false);
                qvtest::pressKey(w, Qt::Key_Backspace);
                break;
            case Step::Paste:
                qvtest::paste(w, s.text);
                break;
            case Step::Click:
                qvtest::click(w);
                break;
        }
    }
}

inline void expectTexts(ui::Window* window, const Texts& texts) {
    for (const auto& [name, text] : texts) {
        auto* e = control<ui::TEdit>(window, name);
        if (e) {
            EXPECT_EQ(e->Text(), text) << "field " << name;
        }
    }
}

// The names of the group's fields that are yellow.
inline QStringList yellowFields(const conv::ConverterGroup& group) {
    QStringList out;
    for (int i = 0; i < group.count(); ++i) {
        if (group.field(i)->Color() == ui::clYellow) out << group.field(i)->objectName();
    }
    return out;
}

// Every field is clWindow but the named one (none when empty), which is yellow.
inline void expectOnlyYellow(const conv::ConverterGroup& group, const char* yellow) {
    const QStringList expected =
        yellow && *yellow ? QStringList{QString::fromLatin1(yellow)} : QStringList{};
    EXPECT_EQ(yellowFields(group), expected);
    for (int i = 0; i < group.count(); ++i) {
        const ui::TEdit* f = group.field(i);
        if (f->Color() != ui::clYellow) {
            EXPECT_EQ(f->Color(), ui::clWindow) << f->objectName().toStdString();
        }
    }
}

inline int indexOf(const conv::ConverterGroup& group, const char* name) {
    for (int i = 0; i < group.count(); ++i) {
        if (group.field(i)->objectName() == QLatin1String(name)) return i;
    }
    ADD_FAILURE() << "no field " << name;
    return 0;
}

// A table row of a factor from one field's unit to another's.
struct FactorRow {
    const char* name;
    const char* from;
    const char* to;
    double factor;
};
QVTEST_PRINTS_NAME(FactorRow);

inline double factor(const conv::ConverterGroup& group, const char* from, const char* to) {
    return group.factor(indexOf(group, from), indexOf(group, to));
}

using qvtest::RowName;

}  // namespace convtest
