#pragma once

#include <QDateTimeEdit>
#include <QLineEdit>

#include "runtime/DateTime.h"
#include "ui/Control.h"
#include "ui/Properties.h"
#include "ui/StdCtrls.h"

namespace ui {

// A date (or time) picker with a drop-down calendar. It holds a full date-time value; it
// shows the date in the user's short date format (dfShort) or long format, or the time.
// OnChange fires when the user changes the value; OnDropDown and OnCloseUp when the calendar
// opens and closes. A click in the text selects the part under the pointer (day, month, year,
// hour, minute, second), so that typed digits replace it, as after Tab or the Up key; Left and
// Right select the part before or after it, Home the first and End the last, with Shift as
// without: it selects parts, never characters. It takes the focus as an edit does
// (FocusEntry): entered other than by the mouse, or in a window opened again, it selects its
// first part. The digits of a day stay in the day; a day past the end of the month shown holds
// while the month and year after it are typed, and only a date that does not exist then is its
// month's last day. A part complete by itself passes the typing on to the next part, where a
// separator typed then stays. A year typed with two digits is the year ending in them nearest
// to this one, once the year is left or Enter is pressed. The value is a date and time of day
// in no time zone: every zone shows the same date for it.
class TDateTimePicker : public QDateTimeEdit, public TControl {
public:
    explicit TDateTimePicker(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    rt::TDateTime DateTime() const { return value_; }
    void setDateTime(rt::TDateTime value);
    // The date part (whole days); setDate keeps the time of day.
    rt::TDateTime Date() const;
    void setDate(rt::TDateTime date);
    // The time of day (fraction); setTime keeps the date.
    rt::TDateTime Time() const;
    void setTime(rt::TDateTime time);

    enum class Kind { dtkDate, dtkTime };
    Kind kind() const { return kind_; }
    void setKind(Kind k);
    enum class DateFormat { dfShort, dfLong };
    DateFormat dateFormat() const { return dateFormat_; }
    void setDateFormat(DateFormat f);
    // The value as a definition gives it, ISO 8601 ("2020-10-28T09:23:25.903").
    QString isoDateTime() const;
    void setIsoDateTime(const QString& iso);
    // A display pattern of its own in the run time's notation ("dd-MM-yyyy"); empty: the
    // locale's format as DateFormat or Kind says.
    QString Format() const { return format_; }
    void setFormat(const QString& pattern);
    // Text form of the value as shown.
    QString Text() const { return text(); }
    // Opens and closes the calendar as the user's click on the drop-down button does.
    void dropDown();
    void closeUp();

    TNotifyEvent OnChange;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnDropDown;

    void applyColor() override;
    void loaded() override;
    void finishTyping() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Only the focused picker takes the wheel.
    void wheelEvent(QWheelEvent* e) override;

private:
    void show_();
    // Makes the calendar and watches it open and close; the calendar is made when it first
    // drops down.
    void watchCalendar();
    // A press in the text selects the part under the pointer; true when it took the event.
    bool selectClickedPart(QMouseEvent* e);
    // The index of the part the caret is in; in a literal before the first part -1, after the
    // last sectionCount().
    int partAtCaret() const;
    // Selects part i whole (0 the first).
    void selectPart(int i);
    // A digit typed into the day; true when it took the key. Qt's date edit takes a 3 typed
    // into the day of February for the whole day and sends the next digit on to the month.
    bool typeDayDigit(QKeyEvent* e);
    // The key as the date edit takes it, with the picker's own handling of parts, the day and
    // the year.
    void typeKey(QKeyEvent* e);
    // The characters shown between and around the parts: separators and quoted text.
    QString literals() const;
    // A character typed that stands between the parts shown ("-" in "dd-MM-yyyy").
    bool isSeparatorKey(const QKeyEvent* e) const;
    // The day that a digit typed into the day makes: the digit over the whole day, or the
    // second digit after the first; 0 otherwise.
    int dayTyped(int digit) const;
    // Whether the current part can take no more digits (a month of two digits or from 2, a
    // year of all its digits).
    bool partComplete() const;
    // Shows the day typed last, or its month's last day where the month has no such day, once
    // the text shown is the date's own.
    void keepTypedDay();
    // keepTypedDay, after which the day typed is forgotten: the typing of the date has ended.
    void endTypedDay();
    // Whether the digit typed now is the day's second after first, shown waiting for it.
    bool secondDayDigitDue(int first) const;
    // A digit typed into the year, or Backspace after its second; true when it took the key.
    // Qt's date edit refuses the first two digits of a year outside its range of years (05,
    // 15) and turns a lone first 0 into 0000; here they stay as typed.
    bool typeIntoYear(QKeyEvent* e);
    // The year ending in the two digits typed into the year nearest to the current one; 0 when
    // the year shows no two digits being typed.
    int typedYear() const;
    // Shows the date; a day past the month's end gives its last day.
    void showDate(int year, int month, int day);
    // The year typed with two digits becomes the value, and the part the caret was in is
    // selected again; true when there was one.
    bool completeYear();
    rt::TDateTime value_ = 0;
    Kind kind_ = Kind::dtkDate;
    DateFormat dateFormat_ = DateFormat::dfShort;
    QString format_;
    bool quiet_ = false;
    bool calendarWatched_ = false;
    // The part a click selected before the window became active, or -1.
    int clickedPart_ = -1;
    FocusEntry focusEntry_;
    // A first digit typed into the day that a second one may still follow although the month
    // has no day it could make (3 in February), with the text and caret it left; -1: none.
    int dayDigit_ = -1;
    QString dayText_;
    int dayCaret_ = -1;
    // The day typed last, held while the parts after it are typed; 0: none.
    int typedDay_ = 0;
    // The part that the typing moved on to when the one before was complete by itself, with the
    // text then; -1: none.
    int completedPart_ = -1;
    QString completedText_;
};

// The run time's date-time pattern ("dd/mm/yyyy", "h:nn:ss AMPM") as a Qt display format.
QString qtDisplayFormat(const QString& pattern);

// An edit with an input mask in the platform's notation ("!90:00;1;_": 0 a required digit,
// 9 an optional digit, L/l letters, A/a letters or digits, C/c any character, ":" and "/" the
// locale's time and date separators, "\" a literal, ">" / "<" case, then ";1" to keep literals
// in Text and ";_" the blank character).
class TMaskEdit : public TEdit {
public:
    explicit TMaskEdit(QWidget* parent = nullptr);
    static const ClassInfo& classInfo();

    QString EditMask() const { return editMask_; }
    void setEditMask(const QString& mask);
    // The text as typed, literals included, blanks for empty optional places removed.
    QString Text() const;
    void setText(const QString& t);

private:
    QString editMask_;
};

// The platform's mask notation as a Qt input mask.
QString qtInputMask(const QString& platformMask);

}  // namespace ui
