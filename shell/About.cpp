#include "shell/About.h"

#include <QEvent>

#include "shell/QuilvaneMain.h"

TAboutF* AboutF = nullptr;

TAboutF::TAboutF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TAboutF"), QStringLiteral("About")) {
    // Comes before the lines below, which use Abt, AboutS and M5i.
    loadDefinition();
    // The line feed stays inside the version line.
    Abt->linesInsert(1, QStringLiteral("Quilvane (Version ") + AppVersion + QStringLiteral(")\n"));
    Abt->linesInsert(2, CopyrightCaption);
    // The page's size comes from the style's tab metrics; the memo and the picture follow it.
    AboutS->installEventFilter(this);
    // The first layout is done here directly. Later ones come from Resize events on AboutS.
    layOutPage();
}

void TAboutF::layOutPage() {
    const int w = AboutS->width();
    const int h = AboutS->height();
    const int pictureHeight = M5i->Height();
    // With a 400x300 page and an 80-high picture, the picture spans y 220..300 and the memo
    // 0..220. A page shorter than the picture gives the memo height 0, not a negative height.
    M5i->setBounds(0, h - pictureHeight, w, pictureHeight);
    Abt->setBounds(0, 0, w, std::max(0, h - pictureHeight));
}

bool TAboutF::eventFilter(QObject* watched, QEvent* event) {
    // Every event still reaches the base filter, so the resize is not consumed here.
    if (watched == AboutS && event->type() == QEvent::Resize) layOutPage();
    return ui::Window::eventFilter(watched, event);
}

void TAboutF::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, AboutT);
    QV_CONTROL(b, AboutS);
    QV_CONTROL(b, Abt);
    QV_CONTROL(b, M5i);
    QV_CONTROL(b, AboutTimer);
    QV_HANDLER(b, AbtClick);
    QV_HANDLER(b, M5iClick);
    QV_HANDLER(b, FormClick);
    QV_HANDLER(b, FormDeactivate);
    QV_HANDLER(b, AboutTimerTimer);
    QV_HANDLER(b, FormMouseEnter);
    QV_HANDLER(b, AboutTMouseEnter);
    QV_HANDLER(b, AbtMouseEnter);
    QV_HANDLER(b, M5iMouseEnter);
}

void TAboutF::react(bool setCaptionToTitle, bool close) {
    AboutTimer->setEnabled(false);
    if (setCaptionToTitle) setCaption(QStringLiteral("Quilvane"));
    if (close) Close();
}

void TAboutF::AbtClick(QObject*) {
    react(false, true);
}
void TAboutF::M5iClick(QObject*) {
    react(false, true);
}
void TAboutF::FormClick(QObject*) {
    react(false, true);
}
void TAboutF::FormDeactivate(QObject*) {
    react(false, true);
}
void TAboutF::AboutTimerTimer(QObject*) {
    react(false, true);
}
// A mouse entering the form or the tab control only stops the countdown. Entering the memo or the
// picture also sets the caption.
void TAboutF::FormMouseEnter(QObject*) {
    react(false, false);
}
void TAboutF::AboutTMouseEnter(QObject*) {
    react(false, false);
}
void TAboutF::AbtMouseEnter(QObject*) {
    react(true, false);
}
void TAboutF::M5iMouseEnter(QObject*) {
    react(true, false);
}
