#include "tools/PrayerTimes.h"

#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <array>

#include "runtime/Errors.h"
#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Locale.h"
#include "runtime/Parse.h"
#include "tools/PrayerTimeCalculator.h"
#include "tools/PrayerTimesSettings.h"
#include "ui/Dialogs.h"

TfMPT* fMPT = nullptr;

namespace {

const QString DbErrorMessage = QStringLiteral("DB Error (0)\nUnable to read data from DB!\n");
const QString TimeSeparator = QStringLiteral("\t: \t\t");
const QString DayRule(56, u'-');
const QString TableRule(131, u'-');

// The throwing parse of the user's locale, as a double. A table reads the same three texts for
// every day; the last ones read are kept with their values.
double parseNumber(const QString& text) {
    struct Parsed {
        QString text;
        QChar decimalSeparator;
        double value = 0;
    };
    static std::array<Parsed, 3> parsed;
    static size_t next = 0;
    const QChar separator = rt::locale().decimalSeparator;
    for (const Parsed& p : parsed) {
        if (!p.text.isNull() && p.decimalSeparator == separator && p.text == text) return p.value;
    }
    const double value = rt::Ext(rt::parseFloat(text)).toDouble();
    parsed[next] = {text, separator, value};
    next = (next + 1) % parsed.size();
    return value;
}

// A change of the memo's lines or font and of the table's tab stops in one edit: the memo lays
// a new text out bit by bit while it is shown, but a change of every line's tab stops on its
// own at once (seconds for a table of a century). The memo's lines stay as they were set: its
// text change signal, which would read them back from the screen, stays quiet.
class MemoChange {
public:
    explicit MemoChange(ui::TMemo* memo) : quiet_(memo), change_(memo->document()) {
        change_.beginEditBlock();
    }
    ~MemoChange() { change_.endEditBlock(); }
    MemoChange(const MemoChange&) = delete;
    MemoChange& operator=(const MemoChange&) = delete;

private:
    const QSignalBlocker quiet_;
    QTextCursor change_;
};

TfSettings& settings() {
    if (!fSettings) throw rt::Exception(QStringLiteral("The prayer settings are not available"));
    return *fSettings;
}

}  // namespace

TfMPT::TfMPT(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfMPT"), QStringLiteral("PrayerTimes")) {
    loadDefinition();
    lastDate = rt::now();
    setCaption(Caption() + QStringLiteral(" - V") + QLatin1String(VersionText));
    setMinimumSize(std::max(0, 400 - frameWidth()), std::max(0, 300 - frameHeight()));
    setMemoTabs();
    layOut();
}

void TfMPT::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, deDate);
    QV_CONTROL(b, mPTimes);
    QV_CONTROL(b, eDayCount);
    QV_CONTROL(b, bCalcPTimes);
    QV_CONTROL(b, bPrayerSettings);
    QV_CONTROL(b, PMenuFontSize);
    QV_CONTROL(b, Font1);
    QV_CONTROL(b, Font2);
    QV_CONTROL(b, Default1);
    QV_HANDLER(b, FormShow);
    QV_HANDLER(b, bCalcPTimesClick);
    QV_HANDLER(b, bPrayerSettingsClick);
    QV_HANDLER(b, Font1Click);
    QV_HANDLER(b, Font2Click);
    QV_HANDLER(b, Default1Click);
}

// The picker along the top, the edit and the two buttons along the bottom, the memo between.
void TfMPT::layOut() {
    if (!deDate) return;
    const int w = width();
    int bottom = height();
    for (ui::TControl* c :
         std::initializer_list<ui::TControl*>{bPrayerSettings, bCalcPTimes, eDayCount}) {
        bottom -= c->Height();
        c->setBounds(0, bottom, w, c->Height());
    }
    deDate->setBounds(0, 0, w, deDate->Height());
    mPTimes->setBounds(0, deDate->Height(), w, std::max(0, bottom - deDate->Height()));
}

void TfMPT::resizeEvent(QResizeEvent* event) {
    ui::Window::resizeEvent(event);
    layOut();
}

void TfMPT::FormShow(QObject*) {
    deDate->setDate(rt::today());
}

void TfMPT::bPrayerSettingsClick(QObject*) {
    TfSettings& s = settings();
    s.pcSettings->setActivePage(s.tsPrayerSettings);
    s.Show();
    s.BringToFront();
}

void TfMPT::Font1Click(QObject*) {
    setMemoFontSize(mPTimes->Font()->Size() + 1);
}

void TfMPT::Font2Click(QObject*) {
    setMemoFontSize(std::max(1, mPTimes->Font()->Size() - 1));
}

void TfMPT::Default1Click(QObject*) {
    setMemoFontSize(DefaultMemoFontSize);
}

void TfMPT::setMemoFontSize(int size) {
    const MemoChange change(mPTimes);
    mPTimes->Font()->setSize(size);
    setMemoTabs();
}

// Tab stops every eight characters, as a memo has them, so that the columns of the table
// stand under their titles. A table's dates may end before the first of them ("1/5/2026") or
// after the second: there the first stop lies between "Date " and the narrowest date and the
// second after the widest, so that every row's first time stands under "Fajr", as its heading
// does after two TABs; the other columns follow eight characters apart.
void TfMPT::setMemoTabs() {
    const QFontMetricsF metrics(mPTimes->Font()->toQFont());
    const qreal column = 8 * metrics.horizontalAdvance(u'x');
    QTextDocument* document = mPTimes->document();
    // The document's own stops, and left to right for every line, also where a row's first
    // letter is of a script written right to left (the Arabic PM text of its Midnight). A new
    // option lays the whole document out again: it is set only when it changes.
    QTextOption option = document->defaultTextOption();
    if (option.tabStopDistance() != column || option.textDirection() != Qt::LeftToRight) {
        option.setTabStopDistance(column);
        option.setTextDirection(Qt::LeftToRight);
        document->setDefaultTextOption(option);
    }
    QList<QTextOption::Tab> tabs;
    if (!narrowestDate_.isNull()) {
        const qreal heading = metrics.horizontalAdvance(QStringLiteral("Date "));
        const qreal narrowest = metrics.horizontalAdvance(narrowestDate_);
        const qreal widest = metrics.horizontalAdvance(widestDate_);
        const qreal first =
            narrowest > column || narrowest <= heading ? column : (heading + narrowest) / 2;
        const qreal second = std::max(2 * column, widest + metrics.horizontalAdvance(u' '));
        // Only the stops that differ from the document's, as a line's own stops cost its
        // layout more: past them the document's serve.
        if (first != column || second != 2 * column) {
            tabs.append(QTextOption::Tab(first, QTextOption::LeftTab));
            tabs.append(QTextOption::Tab(second, QTextOption::LeftTab));
        }
        if (second != 2 * column) {
            for (int i = 1; i <= MidnightNameEntry / 2; ++i)
                tabs.append(QTextOption::Tab(second + i * column, QTextOption::LeftTab));
        }
    }
    // Stops other than the document's go into the lines' format (the memo's layout takes a
    // line's stops from there alone); new lines come without them. The lines share one format,
    // the first line's: set as a whole, it is not merged into each line's again.
    QTextBlockFormat format = document->firstBlock().blockFormat();
    if (tabs.isEmpty() && format.tabPositions().isEmpty()) return;
    format.setTabPositions(tabs);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.setBlockFormat(format);
    document->setUndoRedoEnabled(undo);
}

// The dates of a table have the same separators, and a font's digits are equally wide: of dates
// of one length none is wider than another. The narrowest and the widest are the first of the
// shortest and of the longest, measured when the tab stops are set.
void TfMPT::noteTableDate(const QString& date) {
    if (narrowestDate_.isNull() || date.size() < narrowestDate_.size()) narrowestDate_ = date;
    if (widestDate_.isNull() || date.size() > widestDate_.size()) widestDate_ = date;
}

void TfMPT::clearMemo() {
    pending_.clear();
    narrowestDate_ = widestDate_ = QString();
    mPTimes->linesClear();
}

void TfMPT::flushLines() {
    if (pending_.isEmpty()) return;
    const MemoChange change(mPTimes);
    mPTimes->setLines(mPTimes->Lines() + pending_);
    pending_.clear();
    setMemoTabs();
}

QString TfMPT::locationText() const {
    return QStringLiteral(" using timezone ") + rt::floatText(lastTimeZone) +
           QStringLiteral(" and Latitude ") + rt::floatText(lastLatitude) +
           QStringLiteral(" and Longitude ") + rt::floatText(lastLongitude) +
           QStringLiteral(" for the city of ") + settings().cbCity->Text() +
           QStringLiteral(" in the country of ") + settings().cbCountry->Text();
}

QString TfMPT::methodLines(const QString& rule) const {
    TfSettings& s = settings();
    return rule + u'\r' + QStringLiteral("High Lat. method: ") +
           TfSettings::selectedItem(s.cbHighLatsMethod) + u'\r' + QStringLiteral("Asr method: ") +
           TfSettings::selectedItem(s.cbAsrJuristicMethod) + u'\r' +
           QStringLiteral("Calculation method: ") + TfSettings::selectedItem(s.cbCalcMethod) +
           u'\r' + rule;
}

int TfMPT::dayCount(rt::TDateTime start) const {
    static const rt::TDateTime lastCalendarDay = rt::encodeDate(9999, 12, 31);
    const int daysLeft = static_cast<int>(lastCalendarDay - rt::dateOf(start)) + 1;
    return std::min({rt::parseInt(eDayCount->Text()), MaxDayCount, daysLeft});
}

void TfMPT::ComputePrayerTimesForDay() {
    computeDay(deDate->DateTime());
}

bool TfMPT::computeDay(rt::TDateTime date) {
    try {
        // A failed day must not show the times of the day before.
        PrayerTimeCalculator.ResetPrayerResultTable();
        if (oneDayMode()) clearMemo();
        TfSettings& s = settings();
        lastLatitude = parseNumber(s.eLatitude->Text());
        lastLongitude = parseNumber(s.eLongitude->Text());
        lastDate = date;
        lastTimeZone = parseNumber(s.eTimeZone->Text());
        PrayerTimeCalculator.SelectAsrJuristicMethod(
            TfSettings::selectedItem(s.cbAsrJuristicMethod));
        PrayerTimeCalculator.SelectHighLatitudeMethod(TfSettings::selectedItem(s.cbHighLatsMethod));
        PrayerTimeCalculator.SelectCalculationMethod(TfSettings::selectedItem(s.cbCalcMethod));
        PrayerResultTable[MidnightNameEntry] = QStringLiteral("Midnight");
        if (oneDayMode()) {
            addLine(QStringLiteral("Prayer times for date ") + rt::dateToText(rt::dateOf(date)) +
                    locationText());
            for (const QString& line : methodLines(DayRule).split(u'\r')) addLine(line);
        }
        PrayerTimeCalculator.FillPrayerResultTable(lastDate, lastLatitude, lastLongitude,
                                                   lastTimeZone);
        if (oneDayMode()) {
            for (int i = 0; i < PrayerTimeCount; ++i)
                addLine(PrayerResultTable[2 * i] + TimeSeparator + PrayerResultTable[2 * i + 1]);
        }
        PrayerTimeCalculator.ComputeMidnightText();
        if (oneDayMode()) {
            addLine(PrayerResultTable[MidnightNameEntry] + TimeSeparator +
                    PrayerResultTable[MidnightTextEntry]);
            addLine(DayRule);
        }
        if (oneDayMode()) flushLines();
        return true;
    } catch (const std::exception&) {
        // What was written before the failure stays.
        if (oneDayMode()) {
            flushLines();
            ui::dialogs().showMessage(DbErrorMessage);
        }
        return false;
    }
}

void TfMPT::bCalcPTimesClick(QObject*) {
    mPTimes->hide();
    bool failed = false;  // a day of a table
    if (oneDayMode()) {
        ComputePrayerTimesForDay();
    } else {
        const rt::TDateTime start = deDate->Date();
        try {
            clearMemo();
            PrayerResultTable[MidnightNameEntry] = QStringLiteral("Midnight");
            failed = !computeDay(deDate->DateTime());
            const int days = dayCount(start);
            addLine(QStringLiteral("Prayer times for dates from ") + rt::dateToText(start) +
                    QStringLiteral(" to ") + rt::dateToText(start + days - 1) + locationText());
            for (const QString& line : methodLines(TableRule).split(u'\r')) addLine(line);
            QString columns = QStringLiteral("Date \t\t") + PrayerResultTable[0];
            for (int e = 2; e <= MidnightNameEntry; e += 2) columns += u'\t' + PrayerResultTable[e];
            addLine(columns);
            addLine(TableRule);
            // The rows step a date of their own; the picker, which shows the start date again
            // after the table, is not redrawn for every row.
            rt::TDateTime day = deDate->Date();
            for (int i = 1; i <= dayCount(start); ++i) {
                if (!computeDay(day)) failed = true;
                QString row = rt::dateToText(rt::dateOf(day));
                noteTableDate(row);
                row.reserve(row.size() + 8 * 9);
                for (int e = 1; e <= MidnightTextEntry; e += 2) {
                    row += u'\t';
                    row += PrayerResultTable[e];
                }
                addLine(row);
                day += 1;
            }
            addLine(TableRule);
            addLine(QString());
        } catch (const std::exception&) {
            // The table ends here, silently.
        }
        deDate->setDate(start);
        flushLines();
    }
    mPTimes->show();
    // One message for the whole table, however many of its days failed.
    if (failed) ui::dialogs().showMessage(DbErrorMessage);
}
