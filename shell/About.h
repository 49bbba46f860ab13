#pragma once

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Shown once at start-up; gone for good after 25 seconds, on a click, or when another window
// of the program becomes active. The mouse entering it stops the countdown.
class TAboutF : public ui::Window {
public:
    explicit TAboutF(QWidget* owner);

    ui::TPageControl* AboutT;
    ui::TTabSheet* AboutS;
    ui::TMemo* Abt;
    ui::TImage* M5i;
    ui::TTimer* AboutTimer;

    void AbtClick(QObject* Sender);
    void M5iClick(QObject* Sender);
    void FormClick(QObject* Sender);
    void FormDeactivate(QObject* Sender);
    void AboutTimerTimer(QObject* Sender);
    void FormMouseEnter(QObject* Sender);
    void AboutTMouseEnter(QObject* Sender);
    void AbtMouseEnter(QObject* Sender);
    void M5iMouseEnter(QObject* Sender);

protected:
    void bindComponents(ui::Binder& b) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every handler stops the timer; some set the caption, some close the window.
    void react(bool setCaption, bool close);
    // The memo fills the page above the picture, which runs along the page's bottom.
    void layOutPage();
};

extern TAboutF* AboutF;
