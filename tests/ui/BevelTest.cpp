/*
 * Builds a window from JSON with an edit and a memo for each bevel setting, grabs each control's
 * image and compares chosen edge pixels with the control's palette Dark and Light colours. A flat
 * bevel must draw a dark line on all four sides, and no bevel must not. A soft bevel is dark at
 * the top and light at the bottom on its outer line. Its inner line follows BevelInner, and
 * mRaised, which sets none, must report bvRaised.
 */
#include <QImage>
#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

// The control pointers stay null until load builds the controls and bindComponents binds them by
// name.
class BevelProbe : public qvtest::JsonWindow {
public:
    BevelProbe() : qvtest::JsonWindow(QStringLiteral("TBevelProbe"), QStringLiteral("BevelProbe")) {
        load(json);
    }
    ui::TEdit* eFlat = nullptr;
    ui::TEdit* ePlain = nullptr;
    ui::TMemo* mSoft = nullptr;
    ui::TMemo* mRaised = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eFlat);
        QV_CONTROL(b, ePlain);
        QV_CONTROL(b, mSoft);
        QV_CONTROL(b, mRaised);
    }

private:
    static constexpr const char* json = R"({
      "class": "TBevelProbe", "name": "BevelProbe", "ClientWidth": 300, "ClientHeight": 200,
      "controls": [
        {"class": "TEdit", "name": "eFlat", "BevelKind": "bkFlat", "ReadOnly": true,
         "Left": 5, "Top": 5, "Width": 100, "Height": 21},
        {"class": "TEdit", "name": "ePlain", "Left": 5, "Top": 40, "Width": 100, "Height": 21},
        {"class": "TMemo", "name": "mSoft", "BevelKind": "bkSoft", "BevelInner": "bvLowered",
         "Left": 150, "Top": 5, "Width": 100, "Height": 60},
        {"class": "TMemo", "name": "mRaised", "BevelKind": "bkSoft",
         "Left": 150, "Top": 100, "Width": 100, "Height": 60}
      ]
    })";
};

class BevelTest : public qvtest::WindowTest {};

// Reads the control's own palette, so the expected colour follows whatever palette the control
// ends up with.
QRgb dark(QWidget* w) {
    return w->palette().color(QPalette::Dark).rgb();
}
QRgb light(QWidget* w) {
    return w->palette().color(QPalette::Light).rgb();
}

TEST_F(BevelTest, FlatBevelIsOneShadowLineRound) {
    BevelProbe w;
    w.show();
    ASSERT_EQ(w.eFlat->bevelKind(), ui::BevelKind::bkFlat);
    EXPECT_EQ(w.ePlain->bevelKind(), ui::BevelKind::bkNone);
    const QImage flat = w.eFlat->grab().toImage();
    // One point on each side of the 100 by 21 edit: top, left, right at x 99 and bottom at y 20.
    for (const QPoint p : {QPoint(50, 0), QPoint(0, 10), QPoint(99, 10), QPoint(50, 20)})
        EXPECT_EQ(flat.pixel(p), dark(w.eFlat)) << p.x() << "," << p.y();
    // Without a bevel, the top row at the same point must not be the shadow colour.
    EXPECT_NE(w.ePlain->grab().toImage().pixel(50, 0), dark(w.ePlain));
}

TEST_F(BevelTest, SoftBevelIsLoweredOutsideAndItsInnerEdgeAsSet) {
    BevelProbe w;
    w.show();
    EXPECT_EQ(w.mSoft->bevelInner(), ui::BevelCut::bvLowered);
    EXPECT_EQ(w.mRaised->bevelInner(), ui::BevelCut::bvRaised);
    const QImage lowered = w.mSoft->grab().toImage();
    // The memo is 60 high, so rows 0 and 59 are the outer line and rows 1 and 58 the inner one;
    // lowered keeps dark above and light below on both.
    EXPECT_EQ(lowered.pixel(50, 0), dark(w.mSoft));
    EXPECT_EQ(lowered.pixel(50, 59), light(w.mSoft));
    EXPECT_EQ(lowered.pixel(50, 1), dark(w.mSoft));
    EXPECT_EQ(lowered.pixel(50, 58), light(w.mSoft));
    const QImage raised = w.mRaised->grab().toImage();
    EXPECT_EQ(raised.pixel(50, 0), dark(w.mRaised));
    // Raised flips the inner line: light at row 1 and dark at row 58, under the same dark outer
    // top.
    EXPECT_EQ(raised.pixel(50, 1), light(w.mRaised));
    EXPECT_EQ(raised.pixel(50, 58), dark(w.mRaised));
}

}  // namespace
