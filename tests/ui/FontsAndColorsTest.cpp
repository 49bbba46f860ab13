/*
 * Tests which controls take up a window's font and colour when they change after loading.
 * StyleWindow sets the window's font, and gives some controls a Font or Color of their own that
 * equals the window's value at load. The test then changes the window's font height, font colour
 * and background, and expects only the controls without an own value to change.
 */
#include "TestSupport.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"

namespace {

// Controls that follow the window's font and colour beside controls with a font or colour of
// their own that is the same as the window's when the definition loads.
class StyleWindow : public qvtest::JsonWindow {
public:
    StyleWindow()
        : qvtest::JsonWindow(QStringLiteral("TStyleProbe"), QStringLiteral("StyleProbe")) {
        load(R"({
  "class": "TStyleProbe", "name": "StyleProbe", "ClientWidth": 300, "ClientHeight": 300,
  "Font": {"Name": "MS Sans Serif", "Height": -11},
  "controls": [
    {"class": "TLabel", "name": "lFollows", "Left": 0, "Top": 0, "Caption": "follows"},
    {"class": "TLabel", "name": "lOwn", "Left": 0, "Top": 20, "Caption": "own",
     "Font": {"Name": "MS Sans Serif", "Height": -11}},
    {"class": "TEdit", "name": "eOwn", "Left": 0, "Top": 40, "Width": 80, "Height": 21,
     "Font": {"Name": "MS Sans Serif", "Height": -11}},
    {"class": "TGroupBox", "name": "gFollows", "Left": 100, "Top": 0, "Width": 90, "Height": 90},
    {"class": "TPanel", "name": "pOwn", "Left": 200, "Top": 0, "Width": 90, "Height": 90,
     "Color": "clBtnFace",
     "controls": [{"class": "TLabel", "name": "lInPanel", "Left": 5, "Top": 5, "Caption": "in"}]}
  ]
})");
    }
    ui::TLabel* lFollows = nullptr;
    ui::TLabel* lOwn = nullptr;
    ui::TEdit* eOwn = nullptr;
    ui::TGroupBox* gFollows = nullptr;
    ui::TPanel* pOwn = nullptr;
    ui::TLabel* lInPanel = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, lFollows);
        QV_CONTROL(b, lOwn);
        QV_CONTROL(b, eOwn);
        QV_CONTROL(b, gFollows);
        QV_CONTROL(b, pOwn);
        QV_CONTROL(b, lInPanel);
    }
};

class FontsAndColorsTest : public qvtest::WindowTest {};

TEST_F(FontsAndColorsTest, WindowChangesReachOnlyTheControlsThatFollowIt) {
    StyleWindow w;
    // A Height of -16 is read back as a pixel size of 16, while the controls that keep the loaded
    // -11 report 11.
    w.Font()->setHeight(-16);
    w.Font()->setColor(ui::clMaroon);
    w.setColor(ui::clSkyBlue);
    const QColor maroon = ui::toQColor(ui::clMaroon);
    const QColor black = ui::toQColor(ui::clWindowText);
    const QColor sky = ui::toQColor(ui::clSkyBlue);
    const QColor face = ui::toQColor(ui::clBtnFace);
    // Each row gives the pixel size, text colour and background a widget should have after the
    // changes.
    struct Row {
        const char* name;
        QWidget* widget;
        int pixelSize;
        QColor text;
        QColor background;
    } rows[] = {
        {"label that follows", w.lFollows, 16, maroon, sky},
        {"label with its own font", w.lOwn, 11, black, sky},
        {"edit with its own font", w.eOwn, 11, black, sky},
        {"group box that follows", w.gFollows, 16, maroon, sky},
        {"panel with its own colour", w.pOwn, 16, maroon, face},
        {"label in that panel", w.lInPanel, 16, maroon, face},
    };
    for (const Row& row : rows) {
        // Each failing expectation is tagged with the row's name.
        EXPECT_EQ(row.widget->font().pixelSize(), row.pixelSize) << row.name;
        EXPECT_EQ(row.widget->palette().color(QPalette::WindowText), row.text) << row.name;
        EXPECT_EQ(row.widget->palette().color(QPalette::Window), row.background) << row.name;
    }
}

}  // namespace
