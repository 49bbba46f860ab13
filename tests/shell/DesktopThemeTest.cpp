#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QMessageBox>
#include <QToolTip>
#include <map>

#include "TestSupport.h"
#include "converters/Time.h"
#include "shell/About.h"
#include "shell/QuilvaneMain.h"
#include "shell/VariousCalculations.h"
#include "tools/IPConverter.h"
#include "tools/PrayerTimes.h"
#include "tools/PrayerTimesSettings.h"
#include "ui/ComCtrls.h"
#include "ui/ComboBox.h"
#include "ui/ExtCtrls.h"
#include "vehicle/IdealShiftPoints.h"
#include "vehicle/VEC.h"

namespace {

// A desktop theme's palette, role by role in QPalette's order (WindowText ... PlaceholderText),
// the same in every colour group but the disabled texts.
QPalette themePalette(const std::array<QRgb, 21>& roles, QRgb disabledText) {
    QPalette p;
    for (int role = 0; role < 21; ++role) {
        p.setBrush(QPalette::All, static_cast<QPalette::ColorRole>(role),
                   QColor::fromRgba(roles[role]));
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setBrush(QPalette::Disabled, role, QColor::fromRgba(disabledText));
    return p;
}

// The dark grey scheme of a desktop's theme tool: white texts on grey faces, white hints.
QPalette darkPalette() {
    return themePalette(
        {0xFFFFFFFF, 0xFF424245, 0xFF979797, 0xFF5E5C5B, 0xFF302F2E, 0xFF4A4947, 0xFFFFFFFF,
         0xFFFFFFFF, 0xFFFFFFFF, 0xFF3D3D3D, 0xFF222020, 0xFFE7E4E0, 0xFF12608A, 0xFFF9F9F9,
         0xFF0986D3, 0xFFA70B06, 0xFF5C5B5A, 0xFFFFFFFF, 0xFF3F3F36, 0xFFFFFFFF, 0x80FFFFFF},
        0xFF808080);
}

// High contrast: black windows, faces and fields, white texts, yellow captions and hints.
QPalette highContrastPalette() {
    return themePalette(
        {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFFC0C0C0, 0xFF808080, 0xFF606060, 0xFFFFFFFF,
         0xFFFFFF00, 0xFFFFFF00, 0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFFFFF00, 0xFF000000,
         0xFFFFFF00, 0xFF00FFFF, 0xFF101010, 0xFF000000, 0xFF000000, 0xFFFFFF00, 0xFFFFFF00},
        0xFF00FF00);
}

// What Qt does with a platform theme's palette: the application's palette, the palettes of the
// widget classes the theme is asked for, and the tool tips' palette.
void giveDesktopPalette(const QPalette& p) {
    QApplication::setPalette(p);
    for (const char* name :
         {"QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView",
          "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox", "QMenu",
          "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit"})
        QApplication::setPalette(p, name);
    QToolTip::setPalette(p);
}

// A theme changed while the program runs: Qt gives the new palettes, then tells every window.
void changeDesktopTheme(const QPalette& p) {
    giveDesktopPalette(p);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QEvent change(QEvent::ThemeChange);
        QCoreApplication::sendEvent(w, &change);
    }
    qvtest::processEvents();
}

using Shots = std::map<std::string, QImage>;

QImage shot(QWidget* w) {
    return w->grab().toImage();
}

// The window active, its first control focused, as when the user has just opened it.
QImage shownShot(ui::Window* w) {
    qvtest::showAndActivate(w);
    qvtest::processEvents();
    return shot(w);
}

// Every window a user meets first, and the pop-ups that open over them: the launcher, the
// hub's 26 buttons, Shift Points' coloured buttons and its car list, the settings window's
// tab page, the Time window's radio buttons and a date picker's calendar, the hints in empty
// fields, the About and VE tab pages, the prayer table's scroll bars, a message box.
Shots takeShots() {
    Shots s;
    s["launcher"] = shownShot(Main);
    s["hub"] = shownShot(VCalc);
    s["shift points"] = shownShot(SP);
    SP->GRL->showPopup();
    qvtest::processEvents();
    s["car list"] = shot(SP->GRL->view()->window());
    SP->GRL->hidePopup();
    fSettings->pcSettings->setActivePage(fSettings->tsPrayerSettings);
    s["settings"] = shownShot(fSettings);
    s["time"] = shownShot(TimeF);
    TimeF->FromThisTime->dropDown();
    qvtest::processEvents();
    s["calendar"] = shot(TimeF->FromThisTime->calendarWidget()->window());
    TimeF->FromThisTime->closeUp();
    s["ip converter"] = shownShot(fIPConverter);
    s["about"] = shownShot(AboutF);
    s["ve"] = shownShot(VEF);
    s["prayer times"] = shownShot(fMPT);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quilvane"),
                    QStringLiteral("Invalid floating point operation"));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.show();
    qvtest::processEvents();
    s["message box"] = shot(&box);
    return s;
}

void expectSameShots(const Shots& light, const Shots& themed, const char* theme) {
    ASSERT_EQ(light.size(), themed.size());
    for (const auto& [name, image] : light) {
        const QImage& other = themed.at(name);
        EXPECT_FALSE(image.isNull()) << name;
        EXPECT_TRUE(image == other)
            << name << " is not as under the light palette (" << theme << ")";
    }
}

void expectLightPalettes(const char* theme) {
    const QPalette light = ui::lightPalette();
    EXPECT_TRUE(QApplication::palette() == light) << theme;
    for (const char* name : {"QAbstractButton", "QRadioButton", "QTabBar", "QLineEdit"})
        EXPECT_TRUE(QApplication::palette(name) == light) << name << ", " << theme;
    EXPECT_TRUE(QToolTip::palette() == light) << "tool tips, " << theme;
}

struct ThemeRow {
    const char* name;
    QPalette (*palette)();
};

const ThemeRow themes[] = {
    {"dark", darkPalette},
    {"high contrast", highContrastPalette},
};

class DesktopThemeTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        // A steady text cursor, so that a focused field looks the same in every shot.
        flashTime_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
    }

    void TearDown() override {
        QApplication::setCursorFlashTime(flashTime_);
        WindowTest::TearDown();
        // Back to the program's own look for the tests that follow.
        ui::application().initialize(QStringLiteral("Quilvane"));
    }

    // The windows made under the program's own palette, shot, and destroyed again.
    Shots lightShots() {
        createAllWindows();
        Shots s = takeShots();
        ui::application().destroyWindows();
        return s;
    }

private:
    int flashTime_ = 0;
};

// The theme's palette is in place before the program starts, as a platform theme gives it.
TEST_F(DesktopThemeTest, WindowsMadeUnderADesktopPaletteLookAsUnderTheLightOne) {
    const Shots light = lightShots();
    for (const ThemeRow& theme : themes) {
        giveDesktopPalette(theme.palette());
        ui::application().initialize(QStringLiteral("Quilvane"));
        createAllWindows();
        expectLightPalettes(theme.name);
        expectSameShots(light, takeShots(), theme.name);
        ui::application().destroyWindows();
    }
}

// The theme changes, or re-applies its palette, while the windows are shown.
TEST_F(DesktopThemeTest, AThemeChangedLaterBringsNoDesktopColoursBack) {
    createAllWindows();
    // Every window opened once before, so that its fields come back as the user left them.
    takeShots();
    const Shots light = takeShots();
    for (const ThemeRow& theme : themes) {
        changeDesktopTheme(theme.palette());
        expectLightPalettes(theme.name);
        expectSameShots(light, takeShots(), theme.name);
    }
}

}  // namespace
