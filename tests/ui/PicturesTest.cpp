#include <QWindow>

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

// A window with a picture as its icon (not the launcher, so the icon is its own).
class IconWindow : public qvtest::JsonWindow {
public:
    IconWindow() : qvtest::JsonWindow(QStringLiteral("TIconProbe"), QStringLiteral("IconProbe")) {
        load(R"({
  "class": "TIconProbe", "name": "IconProbe", "ClientWidth": 100, "ClientHeight": 100,
  "Icon": "resources/icons/hub.png"
})");
    }

protected:
    void bindComponents(ui::Binder&) override {}
};

// The picture as decoding its file gives it.
QImage decodedPicture(const char* resource) {
    return QImage(QString::fromLatin1(resource))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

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

// Glyphs decode when a button first draws them, window icons when the platform asks for their
// pixels: shown, they are the pictures, and a disabled button draws its glyph as Qt's own icon of
// that picture draws it.
TEST_F(PicturesTest, GlyphsAndWindowIconsShowTheirPicturesWhenShown) {
    PictureWindow w;
    IconWindow iconWindow;
    w.Show();
    iconWindow.Show();
    qvtest::processEvents();
    struct Row {
        const char* name;
        QAbstractButton* button;
        bool enabled;
    } rows[] = {{"a button", w.bA, true},
                {"a disabled button", w.bB, false},
                {"a speed button", w.sbA, true}};
    const QString tires = QStringLiteral(":/resources/launcher/tires.png");
    for (const Row& row : rows) {
        row.button->setEnabled(row.enabled);
        const QImage shown = row.button->grab().toImage();
        const QIcon glyph = row.button->icon();
        row.button->setIcon(QIcon(QPixmap(tires)));
        const QImage expected = row.button->grab().toImage();
        row.button->setIcon(glyph);
        EXPECT_TRUE(shown == expected) << row.name;
    }
    EXPECT_EQ(w.bA->icon()
                  .pixmap(QSize(64, 64))
                  .toImage()
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied),
              decodedPicture(":/resources/launcher/tires.png"));
    ASSERT_TRUE(iconWindow.windowHandle());
    const QIcon icon = iconWindow.windowHandle()->icon();
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    EXPECT_EQ(
        icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        decodedPicture(":/resources/icons/hub.png"));
}

}  // namespace
