#include "ui/ComCtrls.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "runtime/Errors.h"
#include "runtime/Locale.h"
#include "ui/PropertyLists.h"

namespace ui {

using namespace props;

namespace {

// A value is a date and a time of day in no time zone. The date edit is handed them as UTC, which
// no clock change moves: as local times, the edit would move or refuse those that the user's
// zone skips (the first hour of a day whose clocks are put forward at midnight).
QDateTime toQDateTime(rt::TDateTime v) {
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    rt::decodeDate(v, y, m, d);
    rt::decodeTime(v, h, n, s, ms);
    return QDateTime(QDate(y, m, d), QTime(h, n, s, ms), Qt::UTC);
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digit a key types (Shift and the keypad allowed), or -1.
int typedDigit(const QKeyEvent* e) {
    const QString typed = e->text();
    if (typed.size() != 1 || !isAsciiDigit(typed[0]) ||
        (e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return -1;
    return typed[0].digitValue();
}

rt::TDateTime fromQDateTime(const QDateTime& q) {
    const QDate d = q.date();
    const QTime t = q.time();
    const rt::TDateTime day = rt::encodeDate(d.year(), d.month(), d.day());
    const rt::TDateTime time = rt::encodeTime(t.hour(), t.minute(), t.second(), t.msec());
    return day >= 0 ? day + time : day - time;
}

}  // namespace

QString qtDisplayFormat(const QString& pattern) {
    // The run time's letters: d/dd/ddd/dddd day, m/mm/mmm/mmmm month (minutes after h),
    // yy/yyyy year, h/hh hour, n/nn minute, s/ss second, AM/PM or AMPM; text in double or
    // single quotes stands as it is, without its quote marks.
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            qsizetype end = pattern.indexOf(c, i + 1);
            if (end < 0) end = pattern.size();
            const QString literal = pattern.mid(i + 1, end - i - 1);
            // Qt's quoted text, a quote mark in it doubled.
            if (!literal.isEmpty())
                out += u'\'' + QString(literal).replace(u'\'', QStringLiteral("''")) + u'\'';
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower()) ++run;
        const QChar l = c.toLower();
        if (pattern.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0 ||
            pattern.mid(i, 4).compare(QStringLiteral("AMPM"), Qt::CaseInsensitive) == 0) {
            out += QStringLiteral("AP");
            i += pattern.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0 ? 5
                                                                                              : 4;
            continue;
        }
        if (l == u'd') {
            out += QString(run, u'd');
        } else if (l == u'm') {
            out += afterHour ? QString(run, u'm') : QString(run, u'M');
            afterHour = false;
        } else if (l == u'y') {
            out += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        } else if (l == u'h') {
            out += QString(run, u'h');
            afterHour = true;
        } else if (l == u'n') {
            out += QString(run, u'm');
        } else if (l == u's') {
            out += QString(run, u's');
        } else if (l == u'z') {
            out += QString(run, u'z');
        } else if (c == u'/') {
            out += rt::locale().dateSeparator;
        } else if (c == u':') {
            out += rt::locale().timeSeparator;
        } else if (c.isLetter()) {
            out += u'\'' + pattern.mid(i, run) + u'\'';
        } else {
            out += pattern.mid(i, run);
        }
        i += run;
    }
    return out;
}

// ---------------------------------------------------------------- TDateTimePicker

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateTimeEdit(parent), TControl(this) {
    color_ = clWindow;
    parentColor_ = false;
    tabStop_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setCalendarPopup(true);
    // Its range is given in local time: the same dates and times in UTC.
    const QDateTime first = minimumDateTime();
    const QDateTime last = maximumDateTime();
    setTimeSpec(Qt::UTC);
    setDateTimeRange(QDateTime(first.date(), first.time(), Qt::UTC),
                     QDateTime(last.date(), last.time(), Qt::UTC));
    lineEdit()->installEventFilter(this);
    value_ = rt::now();
    show_();
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& q) {
        if (quiet_) return;
        // The user changed the date (or time); keep the part that is not shown.
        const rt::TDateTime shown = fromQDateTime(q);
        value_ = kind_ == Kind::dtkDate ? rt::replaceDate(value_, shown)
                                        : rt::replaceTime(value_, shown);
        if (!loading_) fire(OnChange, this);
    });
}

void TDateTimePicker::show_() {
    quiet_ = true;
    // A value set anew: what was typed before is gone.
    typedDay_ = 0;
    completedPart_ = -1;
    // Digits and names in the locale's, with 0-9 where its own digits are others.
    const QLocale& shown = rt::locale().dateLocale;
    if (locale() != shown) setLocale(shown);
    if (!format_.isEmpty()) {
        setDisplayFormat(qtDisplayFormat(format_));
    } else if (kind_ == Kind::dtkDate) {
        setDisplayFormat(qtDisplayFormat(dateFormat_ == DateFormat::dfShort
                                             ? rt::locale().shortDateFormat
                                             : rt::locale().longDateFormat));
    } else {
        setDisplayFormat(qtDisplayFormat(rt::locale().longTimeFormat));
    }
    QDateTimeEdit::setDateTime(toQDateTime(value_));
    quiet_ = false;
}

void TDateTimePicker::setDateTime(rt::TDateTime value) {
    value_ = value;
    show_();
}

rt::TDateTime TDateTimePicker::Date() const {
    return rt::dateOf(value_);
}

void TDateTimePicker::setDate(rt::TDateTime date) {
    setDateTime(rt::replaceDate(value_, date));
}

rt::TDateTime TDateTimePicker::Time() const {
    return rt::timeOf(value_);
}

void TDateTimePicker::setTime(rt::TDateTime time) {
    setDateTime(rt::replaceTime(value_, time));
}

QString TDateTimePicker::isoDateTime() const {
    // Without the zone: the value has none.
    QString iso = toQDateTime(value_).toString(Qt::ISODateWithMs);
    if (iso.endsWith(u'Z')) iso.chop(1);
    return iso;
}

void TDateTimePicker::setIsoDateTime(const QString& iso) {
    // Read as written; a text without a zone is read as UTC, so that a time the user's zone
    // skips is taken too.
    QDateTime q = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!q.isValid() || q.timeSpec() == Qt::LocalTime) {
        const QDateTime utc = QDateTime::fromString(
            iso.contains(u'T') ? iso + u'Z' : iso + QStringLiteral("T00:00Z"), Qt::ISODateWithMs);
        if (utc.isValid()) q = utc;
    }
    if (!q.isValid())
        throw rt::EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(iso));
    setDateTime(fromQDateTime(q));
}

void TDateTimePicker::setKind(Kind k) {
    kind_ = k;
    setCalendarPopup(k == Kind::dtkDate);
    show_();
}

void TDateTimePicker::setDateFormat(DateFormat f) {
    dateFormat_ = f;
    show_();
}

void TDateTimePicker::setFormat(const QString& pattern) {
    format_ = pattern;
    show_();
}

void TDateTimePicker::watchCalendar() {
    // calendarWidget() makes the calendar: only when it is about to drop down.
    if (calendarWatched_ || !calendarWidget()) return;
    calendarWatched_ = true;
    QCalendarWidget* calendar = calendarWidget();
    // The calendar takes the picker's locale, which may be another one than the user's (one
    // that writes 0-9): its week begins on the user's first day.
    if (calendar->firstDayOfWeek() != rt::locale().firstDayOfWeek)
        calendar->setFirstDayOfWeek(rt::locale().firstDayOfWeek);
    calendar->window()->installEventFilter(this);
}

void TDateTimePicker::mousePressEvent(QMouseEvent* e) {
    // A press on the arrow drops the calendar down, showing the date being typed.
    completeYear();
    endTypedDay();
    if (calendarPopup()) watchCalendar();
    QDateTimeEdit::mousePressEvent(e);
}

bool TDateTimePicker::selectClickedPart(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return false;
    QLineEdit* edit = lineEdit();
    // The caret first, where the click puts it: the date edit takes the part the caret lands in
    // (on a separator the one its own caret keys take); then that part is selected whole.
    // The date edit shows the value again when the caret leaves a part still being typed: a
    // year typed is read before.
    completedPart_ = -1;
    keepTypedDay();
    const int year = typedYear();
    edit->setCursorPosition(edit->cursorPositionAt(e->position().toPoint()));
    const int part = std::clamp(partAtCaret(), 0, sectionCount() - 1);
    if (year != 0) showDate(year, date().month(), date().day());
    selectPart(part);
    // In a window that is not active yet the focus comes after the click: see focusInEvent.
    clickedPart_ = hasFocus() ? -1 : currentSectionIndex();
    e->accept();
    return true;
}

int TDateTimePicker::partAtCaret() const {
    if (currentSection() != NoSection) return currentSectionIndex();
    // In a literal before the first part or after the last.
    return lineEdit()->cursorPosition() == 0 ? -1 : sectionCount();
}

void TDateTimePicker::selectPart(int i) {
    setCurrentSectionIndex(i);
    setSelectedSection(currentSection());
}

void TDateTimePicker::focusInEvent(QFocusEvent* e) {
    const int clicked = clickedPart_;
    clickedPart_ = -1;
    const bool selects = focusEntry_.selectsText(e);
    // The date edit selects the first part (the last after Backtab) on Tab, a shortcut, the
    // program's focus and the window's first activation; later activations keep the caret.
    QDateTimeEdit::focusInEvent(e);
    if (e->reason() != Qt::ActiveWindowFocusReason) return;
    // A click that activated the window chose the part; a window opened again selects the
    // first part, as on its first opening.
    if (clicked >= 0)
        selectPart(clicked);
    else if (selects)
        selectPart(0);
}

void TDateTimePicker::focusOutEvent(QFocusEvent* e) {
    focusEntry_.left(e);
    dayDigit_ = -1;
    completedPart_ = -1;
    // Before the date edit takes the text back to the value.
    completeYear();
    QDateTimeEdit::focusOutEvent(e);
    endTypedDay();
}

bool TDateTimePicker::focusNextPrevChild(bool next) {
    // Tab moves to the next part, or out of the picker after the last; a separator typed
    // within a part comes here too.
    completeYear();
    const bool moved = QDateTimeEdit::focusNextPrevChild(next);
    if (hasFocus()) keepTypedDay();
    return moved;
}

void TDateTimePicker::hideEvent(QHideEvent* e) {
    focusEntry_.hidden(e);
    QDateTimeEdit::hideEvent(e);
}

void TDateTimePicker::keyPressEvent(QKeyEvent* e) {
    // A separator typed right after a part that was complete by itself confirms that part: the
    // typing has moved on to the next part already and stays there.
    const bool afterCompletePart = completedPart_ >= 0 && completedPart_ == currentSectionIndex() &&
                                   lineEdit()->text() == completedText_;
    completedPart_ = -1;
    if (afterCompletePart && isSeparatorKey(e)) {
        e->accept();
        return;
    }
    const int part = currentSectionIndex();
    const int digit = typedDigit(e);
    const int day = digit >= 0 && currentSection() == DaySection ? dayTyped(digit) : 0;
    typeKey(e);
    // Only a day that some month has not can differ from the one shown.
    if (day >= 1) typedDay_ = day >= 29 && day <= 31 ? day : 0;
    // The day typed holds while the parts after it are typed: once a part is left or complete,
    // the date shows it where its month has it.
    if (currentSectionIndex() != part || partComplete()) keepTypedDay();
    if (digit >= 0 && currentSectionIndex() > part) {
        completedPart_ = currentSectionIndex();
        completedText_ = lineEdit()->text();
    }
}

void TDateTimePicker::typeKey(QKeyEvent* e) {
    const int key = e->key();
    // Shift makes no difference: parts are selected whole, never characters.
    const bool plain =
        (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                  key == Qt::Key_End)) {
        // The part before or after the current one, none beyond the first or the last; the
        // first or the last. (The date edit would move the caret by one character, or to an
        // end, and select characters with Shift.) What is being typed is the value first.
        finishTyping();
        const int last = sectionCount() - 1;
        int part = key == Qt::Key_Home ? 0 : last;
        if (key == Qt::Key_Left || key == Qt::Key_Right)
            part = std::clamp(partAtCaret() + (key == Qt::Key_Left ? -1 : 1), 0, last);
        selectPart(part);
        e->accept();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        finishTyping();
        endTypedDay();
    }
    // Stepping changes the date from the one shown.
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
        key == Qt::Key_PageDown)
        typedDay_ = 0;
    if (typeDayDigit(e) || typeIntoYear(e)) {
        e->accept();
        return;
    }
    QDateTimeEdit::keyPressEvent(e);
    // A separator typed moves on to the next part too; after the last part it finishes the
    // year as Tab does.
    if (currentSection() != YearSection || isSeparatorKey(e)) completeYear();
}

QString TDateTimePicker::literals() const {
    // The characters of the display format that are no part: its separators and quoted text.
    const QString format = displayFormat();
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') {
            if (i + 1 < format.size() && format[i + 1] == u'\'') {
                out += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (quoted || !QStringLiteral("dMyhHmszaApPt").contains(c)) {
            out += c;
        }
    }
    return out;
}

bool TDateTimePicker::isSeparatorKey(const QKeyEvent* e) const {
    const QString typed = e->text();
    return typed.size() == 1 && !typed[0].isLetterOrNumber() && !typed[0].isSpace() &&
           literals().contains(typed[0]);
}

int TDateTimePicker::dayTyped(int digit) const {
    QLineEdit* edit = lineEdit();
    // The second digit after a first one that waits for it.
    if (secondDayDigitDue(dayDigit_)) return dayDigit_ * 10 + digit;
    const QString day = sectionText(DaySection);
    if (edit->hasSelectedText()) return edit->selectedText() == day ? digit : 0;
    // The second digit, just after the first.
    const int at = edit->cursorPosition();
    if (day.size() == 1 && isAsciiDigit(day[0]) && at > 0 && edit->text()[at - 1] == day[0])
        return day[0].digitValue() * 10 + digit;
    return 0;
}

bool TDateTimePicker::partComplete() const {
    const QString text = sectionText(currentSection());
    bool number = false;
    const int value = text.toInt(&number);
    if (!number) return false;
    switch (currentSection()) {
        case MonthSection:
            return text.size() >= 2 || value >= 2;
        case YearSection:
            return text.size() >= (displayFormat().contains(QLatin1String("yyyy")) ? 4 : 2);
        default:
            return false;
    }
}

bool TDateTimePicker::secondDayDigitDue(int first) const {
    const QLineEdit* edit = lineEdit();
    return first >= 0 && edit->text() == dayText_ && edit->cursorPosition() == dayCaret_ &&
           !edit->hasSelectedText();
}

void TDateTimePicker::endTypedDay() {
    keepTypedDay();
    typedDay_ = 0;
}

void TDateTimePicker::keepTypedDay() {
    if (typedDay_ <= 0) return;
    QLineEdit* edit = lineEdit();
    // Not while a part is still being typed: the text is the date's own.
    if (edit->text() != textFromDateTime(QDateTimeEdit::dateTime())) return;
    const QDate shown = date();
    const int day = std::min(typedDay_, shown.daysInMonth());
    if (day == shown.day()) return;
    // The days that can differ here (28 to 31) have two digits: the parts keep their places.
    const int part = currentSectionIndex();
    const bool selected = edit->hasSelectedText();
    const int start = selected ? edit->selectionStart() : edit->cursorPosition();
    const int length = static_cast<int>(edit->selectedText().size());
    QDateTimeEdit::setDate(QDate(shown.year(), shown.month(), day));
    setCurrentSectionIndex(part);
    if (selected)
        edit->setSelection(start, length);
    else
        edit->setCursorPosition(start);
}

void TDateTimePicker::finishTyping() {
    // As when the part is left: a year of two digits is completed, the date edit takes the
    // rest (a year of one or three digits shows the year before), and the day typed is shown
    // where the month has it. The part stays selected.
    dayDigit_ = -1;
    const int part = std::clamp(partAtCaret(), 0, sectionCount() - 1);
    if (!completeYear()) interpretText();
    keepTypedDay();
    selectPart(part);
}

bool TDateTimePicker::typeIntoYear(QKeyEvent* e) {
    const QString typed = e->text();
    const bool digit = typedDigit(e) >= 0;
    const bool back = e->key() == Qt::Key_Backspace &&
                      !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if ((!digit && !back) || currentSection() != YearSection ||
        !displayFormat().contains(QLatin1String("yyyy")))
        return false;
    QLineEdit* edit = lineEdit();
    const QString year = sectionText(YearSection);
    QString text = edit->text();
    int at = edit->cursorPosition();
    const bool afterDigit = !edit->hasSelectedText() && at > 0 && text[at - 1].isDigit();
    if (digit && edit->hasSelectedText() && edit->selectedText() == year) {
        // The first digit, over the whole year.
        at = edit->selectionStart();
        text.replace(at, static_cast<int>(year.size()), typed);
        ++at;
    } else if (digit && afterDigit && year.size() == 1) {
        // The second digit, just after the first.
        text.insert(at, typed);
        ++at;
    } else if (back && afterDigit && year.size() == 2) {
        // The second digit taken back.
        text.remove(--at, 1);
    } else {
        return false;
    }
    QDateTimeEdit::keyPressEvent(e);
    if (edit->text() == text) return true;
    // Shown as typed, past the date edit's check of the text.
    const QValidator* validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setCursorPosition(at);
    edit->setValidator(validator);
    return true;
}

int TDateTimePicker::typedYear() const {
    if (!displayFormat().contains(QLatin1String("yyyy"))) return 0;
    const QString typed = sectionText(YearSection);
    if (typed.size() != 2 || !isAsciiDigit(typed[0]) || !isAsciiDigit(typed[1])) return 0;
    int thisYear = 0, month = 0, day = 0;
    rt::decodeDate(rt::now(), thisYear, month, day);
    // The year ending in the two digits within fifty years of this one; at fifty, the one
    // before it.
    int year = thisYear - thisYear % 100 + typed.toInt();
    if (year < thisYear - 50)
        year += 100;
    else if (year >= thisYear + 50)
        year -= 100;
    return year;
}

void TDateTimePicker::showDate(int year, int month, int day) {
    QDateTimeEdit::setDate(QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())));
}

bool TDateTimePicker::completeYear() {
    const int year = typedYear();
    if (year == 0) return false;
    const int part = partAtCaret();
    showDate(year, date().month(), date().day());
    selectPart(std::clamp(part, 0, sectionCount() - 1));
    return true;
}

bool TDateTimePicker::typeDayDigit(QKeyEvent* e) {
    const int pending = dayDigit_;
    dayDigit_ = -1;
    const int digit = typedDigit(e);
    if (digit < 0 || currentSection() != DaySection) return false;
    QLineEdit* edit = lineEdit();
    const QDate shown = date();
    const auto setDay = [&](int day) { showDate(shown.year(), shown.month(), day); };
    if (secondDayDigitDue(pending)) {
        // The second digit: a day no month has is refused, as the date edit refuses it.
        const int day = pending * 10 + digit;
        if (day > 31) {
            dayDigit_ = pending;
            return true;
        }
        setDay(day);
        // The day is complete: the next part is selected, or the caret put after the day when
        // it is the last, as after any complete part.
        const int next = currentSectionIndex() + 1;
        if (next < sectionCount()) {
            selectPart(next);
        } else {
            selectPart(next - 1);
            edit->setCursorPosition(edit->selectionStart() + edit->selectedText().size());
        }
        return true;
    }
    // The date edit takes a first digit that no day of the month shown starts with for the
    // whole day, and the next digit for the next part: 3 in February. Here a second digit
    // still follows, and a day past the month's end gives its last day.
    bool number = false;
    const QString day = sectionText(DaySection);
    day.toInt(&number);
    const bool whole = number && edit->hasSelectedText() && edit->selectedText() == day;
    if (!whole || digit * 10 > 31 || digit * 10 <= shown.daysInMonth()) return false;
    setDay(digit);
    // The day is shown with the caret after it, waiting for its second digit.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    edit->setCursorPosition(start + static_cast<int>(sectionText(DaySection).size()));
    dayDigit_ = digit;
    dayText_ = edit->text();
    dayCaret_ = edit->cursorPosition();
    return true;
}

bool TDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return selectClickedPart(static_cast<QMouseEvent*>(event));
            case QEvent::MouseMove:
                // Dragging selects no text: the clicked part stays selected.
                return (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) != 0;
            default:
                break;
        }
    }
    if (calendarWatched_ && watched == calendarWidget()->window()) {
        if (event->type() == QEvent::Show) fire(OnDropDown, this);
        if (event->type() == QEvent::Hide) fire(OnCloseUp, this);
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void TDateTimePicker::wheelEvent(QWheelEvent* e) {
    if (!Focused()) {
        e->ignore();
        return;
    }
    typedDay_ = 0;
    QDateTimeEdit::wheelEvent(e);
}

void TDateTimePicker::dropDown() {
    watchCalendar();
    if (auto* cal = calendarWidget()) {
        cal->setSelectedDate(date());
        QWidget* popup = cal->window();
        popup->move(mapToGlobal(QPoint(0, height())));
        popup->show();
    }
}

void TDateTimePicker::closeUp() {
    if (calendarWatched_) calendarWidget()->window()->hide();
}

void TDateTimePicker::applyColor() {
    showPaletteColor(this, {QPalette::Base}, toQColor(effectiveColor()));
}

void TDateTimePicker::loaded() {
    TControl::loaded();
    show_();
}

const ClassInfo& TDateTimePicker::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TDateTimePicker>(QStringLiteral("TDateTimePicker"));
        c.properties.push_back(tag());
        props::append(c.properties, bounds());
        c.properties.push_back(hint());
        c.properties.push_back(colorOf(clWindow));
        // Not written into images: it has no counterpart there.
        c.properties.push_back(props::text<TDateTimePicker>(
            QStringLiteral("DateTime"), &TDateTimePicker::isoDateTime,
            &TDateTimePicker::setIsoDateTime, [](QObject*) { return false; }));
        c.properties.push_back(enumeration<TDateTimePicker, TDateTimePicker::DateFormat>(
            QStringLiteral("DateFormat"), {QStringLiteral("dfShort"), QStringLiteral("dfLong")},
            &TDateTimePicker::dateFormat, &TDateTimePicker::setDateFormat));
        c.properties.push_back(enabled());
        c.properties.push_back(props::font());
        c.properties.push_back(props::text<TDateTimePicker>(
            QStringLiteral("Format"), &TDateTimePicker::Format, &TDateTimePicker::setFormat));
        c.properties.push_back(enumeration<TDateTimePicker, TDateTimePicker::Kind>(
            QStringLiteral("Kind"), {QStringLiteral("dtkDate"), QStringLiteral("dtkTime")},
            &TDateTimePicker::kind, &TDateTimePicker::setKind));
        c.properties.push_back(parentColor(false));
        c.properties.push_back(parentFont());
        c.properties.push_back(parentShowHint());
        c.properties.push_back(showHint());
        c.properties.push_back(tabOrder());
        c.properties.push_back(tabStop(true));
        c.properties.push_back(visible());
        c.events = controlEvents();
        c.events.push_back(props::event(QStringLiteral("OnChange"), &TDateTimePicker::OnChange));
        c.events.push_back(props::event(QStringLiteral("OnCloseUp"), &TDateTimePicker::OnCloseUp));
        c.events.push_back(
            props::event(QStringLiteral("OnDropDown"), &TDateTimePicker::OnDropDown));
        return c;
    }();
    return info;
}

// ---------------------------------------------------------------- TMaskEdit

QString qtInputMask(const QString& platformMask) {
    const QStringList parts = platformMask.split(u';');
    const QString mask = parts.value(0);
    const QString blank =
        parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral("_");
    QString out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
            case '!':
                break;  // blanks trimmed from the data: Qt's text() does that
            case '0':
                out += u'9';
                break;
            case '9':
                out += u'0';
                break;
            case '#':
                out += u'#';
                break;
            case 'L':
                out += u'A';
                break;
            case 'l':
                out += u'a';
                break;
            case 'A':
                out += u'N';
                break;
            case 'a':
                out += u'n';
                break;
            case 'C':
                out += u'X';
                break;
            case 'c':
                out += u'x';
                break;
            case '>':
            case '<':
                out += c;
                break;
            case '\\':
                if (i + 1 < mask.size()) {
                    out += u'\\';
                    out += mask[++i];
                }
                break;
            default: {
                // ":" and "/" stand for the locale's time and date separators; Qt's own mask
                // letters must be escaped when they are literals here.
                const QChar literal = c == u':'   ? rt::locale().timeSeparator
                                      : c == u'/' ? rt::locale().dateSeparator
                                                  : c;
                if (QStringLiteral("AaNnXx9D0dHhBb#><!\\").contains(literal)) out += u'\\';
                out += literal;
                break;
            }
        }
    }
    if (out.isEmpty()) return {};
    return out + u';' + blank;
}

TMaskEdit::TMaskEdit(QWidget* parent) : TEdit(parent) {}

void TMaskEdit::setEditMask(const QString& mask) {
    editMask_ = mask;
    setInputMask(qtInputMask(mask));
}

QString TMaskEdit::Text() const {
    return text();
}

void TMaskEdit::setText(const QString& t) {
    TEdit::setText(t);
}

const ClassInfo& TMaskEdit::classInfo() {
    static const ClassInfo info = [] {
        ClassInfo c = makeClass<TMaskEdit>(QStringLiteral("TMaskEdit"));
        c.properties = TEdit::classInfo().properties;
        // The mask before the text, so the text is read through it.
        auto text =
            std::find_if(c.properties.begin(), c.properties.end(),
                         [](const PropertyInfo& p) { return p.name == QStringLiteral("Text"); });
        c.properties.insert(text,
                            props::text<TMaskEdit>(QStringLiteral("EditMask"), &TMaskEdit::EditMask,
                                                   &TMaskEdit::setEditMask));
        c.events = TEdit::classInfo().events;
        c.type = &typeid(TMaskEdit);
        c.create = [](QWidget* parent) -> QObject* { return new TMaskEdit(parent); };
        return c;
    }();
    return info;
}

}  // namespace ui
