/*
 * Drives widgets through QTest key and mouse events, first making the window active and the field
 * focused so that each event lands where a user's would. JsonWindow builds a window from JSON
 * text. WindowTest deletes the windows it created in reverse order at teardown, and destroys all
 * windows if createAllWindows ran.
 */
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWindow>

#include "shell/WindowTable.h"
#include "ui/ComCtrls.h"
#include "ui/ComboBox.h"
#include "ui/Definition.h"
#include "ui/Grids.h"

namespace qvtest {

void JsonWindow::load(const QByteArray& json) {
    ui::Binder b;
    // Binding runs before the definition is applied, so the binder already holds the controls and
    // handlers the definition names; malformed JSON yields an empty object.
    bindComponents(b);
    ui::loadWindowDefinition(this, b, QJsonDocument::fromJson(json).object());
}

OtherWindow::OtherWindow() : JsonWindow(QStringLiteral("TOtherWindow"), QStringLiteral("Other")) {
    load(R"({"class": "TOtherWindow", "name": "Other", "ClientWidth": 100, "ClientHeight": 40,
             "controls": []})");
}

void processEvents() {
    // Spends at most 50 milliseconds on pending events.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void showAndActivate(ui::Window* window) {
    window->Show();
    window->raise();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // Waits up to two seconds; a timeout records a non-fatal failure and the test carries on.
    if (!QTest::qWaitForWindowActive(window, 2000)) ADD_FAILURE() << "window did not become active";
}

void focus(QWidget* widget) {
    QWidget* top = widget->window();
    if (QApplication::activeWindow() != top) {
        // Only a top-level window that is a ui::Window is shown and activated here; any other
        // top-level window is left as it is.
        if (auto* w = dynamic_cast<ui::Window*>(top)) showAndActivate(w);
    }
    widget->setFocus(Qt::MouseFocusReason);
    processEvents();
    if (!widget->hasFocus()) ADD_FAILURE() << "no focus on " << widget->objectName().toStdString();
}

void type(QWidget* field, const QString& text) {
    focus(field);
    // end(false) puts the cursor after the last character without selecting, so typing appends;
    // other widgets keep their cursor where it is.
    if (auto* le = qobject_cast<QLineEdit*>(field)) le->end(false);
    QTest::keyClicks(field, text);
}

void retype(QWidget* field, const QString& text) {
    focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void paste(QWidget* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    focus(field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

void enter(QWidget* field, const QString& text) {
    bool digits = true;
    // An empty text counts as digits and is retyped, which clears the field; "42" is typed and
    // "4.2" is pasted.
    for (QChar c : text) digits = digits && c.isDigit();
    if (digits)
        retype(field, text);
    else
        paste(field, text);
}

QPoint cellCenter(ui::TStringGrid* grid, int col, int row) {
    // The grid's item takes the row before the column, the reverse of this function's arguments.
    return grid->visualItemRect(grid->item(row, col)).center();
}

void clickCell(ui::TStringGrid* grid, int col, int row, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cellCenter(grid, col, row));
}

void selectCells(ui::TStringGrid* grid, int left, int top, int right, int bottom) {
    clickCell(grid, left, top);
    clickCell(grid, right, bottom, Qt::ShiftModifier);
}

void choose(ui::TComboBox* box, int index) {
    focus(box);
    box->showPopup();
    QAbstractItemView* view = box->view();
    const QModelIndex item = view->model()->index(index, 0);
    // Scrolling first brings the item's rectangle inside the viewport before the click.
    view->scrollTo(item);
    processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    processEvents();
}

void pickDate(ui::TDateTimePicker* picker, int year, int month, int day) {
    picker->dropDown();
    QCalendarWidget* calendar = picker->calendarWidget();
    // A failed ASSERT_* returns from this function at once, leaving the calendar as it is.
    ASSERT_TRUE(calendar);
    ASSERT_TRUE(calendar->window()->isVisible());
    calendar->setSelectedDate(QDate(year, month, day));
    auto* days = calendar->findChild<QAbstractItemView*>();
    ASSERT_TRUE(days);
    QTest::keyClick(days, Qt::Key_Return);
    processEvents();
    EXPECT_FALSE(calendar->window()->isVisible());
    // The offscreen platform leaves the closed calendar the active window.
    QApplication::setActiveWindow(picker->window());
    processEvents();
}

QLineEdit* pickerEdit(ui::TDateTimePicker* picker) {
    return picker->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

void clickPickerCharacter(ui::TDateTimePicker* picker, int i) {
    QLineEdit* edit = pickerEdit(picker);
    ASSERT_NE(edit, nullptr);
    const int y = edit->height() / 2;
    // The loop moves right until the cursor position under x passes i, so x - 2 lies just inside
    // character i, which the next assertion checks.
    int x = 0;
    while (x < edit->width() && edit->cursorPositionAt(QPoint(x, y)) <= i) ++x;
    ASSERT_EQ(edit->cursorPositionAt(QPoint(x - 2, y)), i);
    QWidget* window = picker->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      edit->mapTo(window, QPoint(x - 2, y)));
    processEvents();
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void doubleClick(QWidget* widget) {
    QTest::mouseDClick(widget, Qt::LeftButton);
}

void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget, key, modifiers);
}

void WindowTest::createAllWindows() {
    CreateAllWindows();
    all_ = true;
}

void WindowTest::TearDown() {
    // Cleanups run newest first, so windows are deleted in the reverse order of their creation.
    for (auto it = cleanups_.rbegin(); it != cleanups_.rend(); ++it) (*it)();
    cleanups_.clear();
    // All windows are destroyed only if createAllWindows ran in this test.
    if (all_) ui::application().destroyWindows();
    all_ = false;
}

}  // namespace qvtest
