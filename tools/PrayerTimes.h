#pragma once

#include <QStringList>

#include "runtime/DateTime.h"
#include "ui/ComCtrls.h"
#include "ui/Menus.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Prayer times of one day in detail, or a table of consecutive days, for the date of the
// picker and the location, time zone and methods of the settings window.
class TfMPT : public ui::Window {
public:
    explicit TfMPT(QWidget* owner);

    ui::TDateTimePicker* deDate;
    ui::TMemo* mPTimes;
    ui::TEdit* eDayCount;
    ui::TButton* bCalcPTimes;
    ui::TButton* bPrayerSettings;
    ui::TPopupMenu* PMenuFontSize;
    ui::TMenuItem* Font1;
    ui::TMenuItem* Font2;
    ui::TMenuItem* Default1;

    void FormShow(QObject* Sender);
    void bCalcPTimesClick(QObject* Sender);
    void bPrayerSettingsClick(QObject* Sender);
    void Font1Click(QObject* Sender);
    void Font2Click(QObject* Sender);
    void Default1Click(QObject* Sender);
    void ComputePrayerTimesForDay();

    // The inputs of the last computation, shown in the report headers.
    double lastLatitude = 29.3420559;
    double lastLongitude = 47.9191549;
    double lastTimeZone = 3;
    rt::TDateTime lastDate;

    static constexpr const char* VersionText = "1.3.1.49";
    // The table is computed in the click handler; beyond a century it would keep the
    // window busy for minutes.
    static constexpr int MaxDayCount = 36600;
    static constexpr int DefaultMemoFontSize = 11;

protected:
    void bindComponents(ui::Binder& b) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool oneDayMode() const { return eDayCount->Text().isEmpty(); }
    // One day's computation for that date and time; false when it failed. A failed day is
    // reported at once in one-day mode; a table reports its failed days once, at its end.
    bool computeDay(rt::TDateTime date);
    // The day count of a table from that start date: no more than MaxDayCount and no day
    // past the last one the calendar holds (31 December 9999).
    int dayCount(rt::TDateTime start) const;
    QString locationText() const;
    QString methodLines(const QString& rule) const;
    // Lines go to the hidden memo in one piece, so that it is laid out once.
    void addLine(const QString& line) { pending_ << line; }
    void clearMemo();
    void flushLines();
    void layOut();
    void setMemoFontSize(int size);
    void setMemoTabs();
    // Notes the date of a table's row for the table's tab stops.
    void noteTableDate(const QString& date);

    QStringList pending_;
    // The narrowest and the widest date of the table shown; null in a one-day report.
    QString narrowestDate_;
    QString widestDate_;
};

extern TfMPT* fMPT;
