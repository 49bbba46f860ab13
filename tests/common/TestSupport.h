#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "TableRows.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Window.h"

namespace ui {
class TComboBox;
class TDateTimePicker;
class TStringGrid;
}  // namespace ui

namespace qvtest {

// Shows a window and makes it the active one, so that its fields can take the focus.
void showAndActivate(ui::Window* window);

// Gives a widget the keyboard focus as a click into it would.
void focus(QWidget* widget);
// Focuses a field and types text at its end, one key at a time.
void type(QWidget* field, const QString& text);
// Focuses a field, selects all of its text, deletes it, and types text.
void retype(QWidget* field, const QString& text);
// Replaces a field's text as pasting does: digits-only fields take anything pasted.
void paste(QWidget* field, const QString& text);
// Replaces a field's text as the user does: typed when it is digits only, else pasted.
void enter(QWidget* field, const QString& text);
// The centre of a grid's cell, in its viewport.
QPoint cellCenter(ui::TStringGrid* grid, int col, int row);
// Clicks a cell as the user does; Shift extends the selection from the last cell clicked.
void clickCell(ui::TStringGrid* grid, int col, int row, Qt::KeyboardModifiers modifiers = {});
// Selects cells by a click on one corner and a Shift+click on the other.
void selectCells(ui::TStringGrid* grid, int left, int top, int right, int bottom);
// Picks an item from a combo box's drop-down list with the mouse.
void choose(ui::TComboBox* box, int index);
// Opens a date picker's calendar and chooses a day in it, as the user does with the keyboard.
void pickDate(ui::TDateTimePicker* picker, int year, int month, int day);
// The text edit inside a date picker, where its clicks and keys go.
QLineEdit* pickerEdit(ui::TDateTimePicker* picker);
// Clicks the middle of a date picker's character i through its window, as the window system
// delivers a click to the widget under the pointer.
void clickPickerCharacter(ui::TDateTimePicker* picker, int i);
void click(QWidget* widget);
void doubleClick(QWidget* widget);
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Lets posted events run.
void processEvents();

// Texts joined for comparison, so that a failure prints them readably.
inline std::string joined(const QStringList& texts) {
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// A window built from a definition the test gives as JSON text: the derived class binds its
// controls and handlers and calls load() from its constructor.
class JsonWindow : public ui::Window {
public:
    JsonWindow(const QString& className, const QString& definitionName)
        : ui::Window(nullptr, className, definitionName) {}

protected:
    void load(const QByteArray& json);
};

// A window without controls, to make active in place of the one a test uses.
class OtherWindow : public JsonWindow {
public:
    OtherWindow();
};

// A test with a dialog recorder installed and windows that it creates and destroys itself.
class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    // Creates a window as start-up does, its global pointer assigned first.
    template <class T>
    T* create(T*& global) {
        ui::application().createForm(global);
        T* w = global;
        cleanups_.push_back([w] { delete w; });
        return w;
    }

    // Creates all 34 windows as the program's start-up does.
    void createAllWindows();

    ui::DialogRecorder dialogs;

private:
    std::vector<std::function<void()>> cleanups_;
    bool all_ = false;
};

}  // namespace qvtest
