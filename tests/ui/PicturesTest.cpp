#include "TestSupport.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"

namespace {

class PictureWindow : public qvtest::JsonWindow {
public:
    PictureWindow()
        : qvtest::JsonWindow(QStringLiteral("TPictureProbe"), QStringLiteral("PictureProbe")) {
        load(R"({
  "class": "TPictureProbe", "name": "PictureProbe", "ClientWidth": 300, "ClientHeight": 300,
  "controls": [
    {"class": "TBitBtn", "name": "bA", "Left": 0, "Top": 0, "Width": 80, "Height": 70,
     "Glyph": "resources/launcher/tires.png"},
    {"class": "TBitBtn", "name": "bB", "Left": 80, "Top": 0, "Width": 80, "Height": 70,
     "Glyph": ":/resources/launcher/tires.png"},
    {"class": "TSpeedButton", "name": "sbA", "Left": 160, "Top": 0, "Width": 80, "Height": 70,
     "Glyph": "resources/launcher/tires.png"},
    {"class": "TBitBtn", "name": "bNone", "Left": 0, "Top": 80, "Width": 80, "Height": 25,
     "Glyph": "resources/launcher/nothing.png"},
    {"class": "TImage", "name": "iA", "Left": 0, "Top": 110, "Width": 64, "Height": 64,
     "Picture": "resources/hub/bDim.png"},
    {"class": "TImage", "name": "iB", "Left": 70, "Top": 110, "Width": 64, "Height": 64,
     "Picture": "resources/hub/bDim.png"}
  ]
})");
    }
    ui::TBitBtn* bA = nullptr;
    ui::TBitBtn* bB = nullptr;
    ui::TSpeedButton* sbA = nullptr;
    ui::TBitBtn* bNone = nullptr;
    ui::TImage* iA = nullptr;
    ui::TImage* iB = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, bA);
        QV_CONTROL(b, bB);
        QV_CONTROL(b, sbA);
        QV_CONTROL(b, bNone);
        QV_CONTROL(b, iA);
        QV_CONTROL(b, iB);
    }
};

class PicturesTest : public qvtest::WindowTest {};

TEST_F(PicturesTest, ControlsShowingOnePictureShareItsDecodedImage) {
    PictureWindow w;
    EXPECT_FALSE(w.iA->pixmap().isNull());
    EXPECT_EQ(w.iA->pixmap().size(), QSize(48, 48));
    EXPECT_EQ(w.iA->pixmap().cacheKey(), w.iB->pixmap().cacheKey());
    // Glyphs: one icon for every button with that picture, at the picture's size.
    struct Row {
        const char* name;
        QAbstractButton* button;
    } rows[] = {{"the same name with its prefix", w.bB}, {"a speed button", w.sbA}};
    ASSERT_FALSE(w.bA->icon().isNull());
    for (const Row& row : rows) {
        EXPECT_EQ(row.button->icon().cacheKey(), w.bA->icon().cacheKey()) << row.name;
        EXPECT_EQ(row.button->iconSize(), QSize(64, 64)) << row.name;
    }
    // A picture that is not there shows nothing, at the default glyph size.
    EXPECT_TRUE(w.bNone->icon().availableSizes().isEmpty());
    EXPECT_EQ(w.bNone->iconSize(), QSize(16, 16));
}

}  // namespace
