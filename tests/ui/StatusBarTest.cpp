/*
 * Tests the status bar read from a window definition: where it docks, its panels and their layout,
 * what it draws, and the messages for properties that do not resolve. barDefinition wraps a
 * fragment of bar properties into a whole window definition. BarWindow loads that definition and
 * binds SBar. errorOf builds such a window and returns the message of the rt::Exception thrown
 * while reading it, or a fixed marker when nothing is thrown. The last test checks that keys
 * starting with two slashes are skipped.
 */
#include <QImage>
#include <QJsonDocument>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "ui/Definition.h"
#include "ui/StatusBar.h"

namespace {

class BarWindow : public qvtest::JsonWindow {
public:
    explicit BarWindow(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TBarWindow"), QStringLiteral("BarWindow")) {
        load(json);
    }
    ui::TStatusBar* SBar = nullptr;

protected:
    void bindComponents(ui::Binder& b) override { QV_CONTROL(b, SBar); }
};

// The fragment is spliced in after the bar's name, so it must start with a key and have no leading
// comma. Example: "Height":19 yields ...,"name":"SBar","Height":19}]}.
QByteArray barDefinition(const QByteArray& bar) {
    return R"({"class":"TBarWindow","name":"BarWindow","ClientWidth":300,"ClientHeight":120,
               "controls":[{"class":"TStatusBar","name":"SBar",)" +
           bar + "}]}";
}

// The window lives only inside the try. The "(no error)" marker lets each test compare strings
// whether or not the definition failed.
QString errorOf(const QByteArray& bar) {
    try {
        BarWindow w(barDefinition(bar));
    } catch (const rt::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

TEST(StatusBar, DocksAtTheBottomAcrossTheWindow) {
    ui::DialogRecorder quiet;
    // The given Left, Top and Width are overridden. The bar keeps its height of 22 and sits at 120
    // - 22 = 98 across all 300 pixels.
    BarWindow w(barDefinition(R"("Left":20,"Top":5,"Width":40,"Height":22)"));
    EXPECT_EQ(w.SBar->geometry(), QRect(0, 98, 300, 22));
    w.Show();
    w.setClientWidth(360);
    w.setClientHeight(150);
    qvtest::processEvents();
    // After the resize it follows the window's bottom to 150 - 22 = 128 and widens to 360.
    EXPECT_EQ(w.SBar->geometry(), QRect(0, 128, 360, 22));
}

TEST(StatusBar, PanelsComeFromTheDefinition) {
    ui::DialogRecorder quiet;
    BarWindow w(barDefinition(
        R"("Height":19,"Panels":[{"Width":120,"Text":"ready"},{"Width":80,"Alignment":"taCenter"}])"));
    ui::TStatusPanels* panels = w.SBar->Panels();
    ASSERT_EQ(panels->Count(), 2);
    EXPECT_EQ(panels->Items(0)->Width(), 120);
    EXPECT_EQ(panels->Items(0)->Text(), QStringLiteral("ready"));
    EXPECT_EQ(panels->Items(1)->Width(), 80);
    EXPECT_EQ(panels->Items(1)->alignment(), ui::Alignment::taCenter);
    // Both operator[] and Items return null past either end rather than failing.
    EXPECT_EQ((*panels)[2], nullptr);
    EXPECT_EQ(panels->Items(-1), nullptr);
    // Each panel ends a small gap before the next; the last one reaches the right edge.
    EXPECT_EQ(w.SBar->panelRect(0), QRect(0, 0, 118, 19));
    EXPECT_EQ(w.SBar->panelRect(1), QRect(120, 0, 180, 19));
    EXPECT_EQ(w.SBar->panelRect(2), QRect());
}

TEST(StatusBar, SimplePanelSpansTheBar) {
    ui::DialogRecorder quiet;
    BarWindow w(barDefinition(
        R"("SimplePanel":true,"SimpleText":"one text","Panels":[{"Width":120},{"Width":80}])"));
    EXPECT_TRUE(w.SBar->SimplePanel());
    EXPECT_EQ(w.SBar->SimpleText(), QStringLiteral("one text"));
    // In simple mode the first panel covers the whole bar and the others have no area.
    EXPECT_EQ(w.SBar->panelRect(0), w.SBar->rect());
    EXPECT_EQ(w.SBar->panelRect(1), QRect());
}

TEST(StatusBar, PanelTextIsDrawn) {
    ui::DialogRecorder quiet;
    BarWindow w(barDefinition(R"("Panels":[{"Width":150},{"Width":50}])"));
    w.Show();
    const QImage empty = w.SBar->grab().toImage();
    w.SBar->Panels()->Items(1)->setText(QStringLiteral("Freight Containers"));
    // The text is longer than the 50-wide second panel, so the first panel's area checks that it
    // is clipped.
    const QImage second = w.SBar->grab().toImage();
    EXPECT_NE(second, empty);
    // Nothing of it reaches the first panel.
    const QRect first = w.SBar->panelRect(0);
    EXPECT_EQ(second.copy(first), empty.copy(first));
}

TEST(StatusBar, BrokenPanelsNameWhatDoesNotResolve) {
    ui::DialogRecorder quiet;
    // Each message has the form "Error reading <control>.<path>: <reason>", with the path down to
    // the panel index and key. An unknown key, an element that is not an object, and a Width of
    // the wrong type each give their own reason.
    EXPECT_EQ(errorOf(R"("Panels":[{"Width":120,"Colour":"clRed"}])"),
              QStringLiteral("Error reading SBar.Panels[0].Colour: Property Panels[0].Colour "
                             "does not exist"));
    EXPECT_EQ(errorOf(R"("Panels":[{"Width":120},7])"),
              QStringLiteral("Error reading SBar.Panels[1]: Invalid property value"));
    EXPECT_EQ(errorOf(R"("Panels":[{"Width":"wide"}])"),
              QStringLiteral("Error reading SBar.Panels[0].Width: Invalid property value"));
}

TEST(Definition, KeysBeginningWithTwoSlashesAreComments) {
    ui::DialogRecorder quiet;
    EXPECT_EQ(errorOf(R"("//":"panel 0 holds the verdict","Panels":[{"Width":120}])"),
              QStringLiteral("(no error)"));
    // A single slash is not enough to be skipped and is reported as an unknown property.
    EXPECT_EQ(errorOf(R"("/":"not a comment")"),
              QStringLiteral("Error reading SBar./: Property / does not exist"));
}

}  // namespace
