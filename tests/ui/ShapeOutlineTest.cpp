/*
 * Checks that a hatched shape draws its whole outline at several display scales. The window is
 * rendered into an image whose device pixel ratio is the scale, and the image is filled with
 * magenta beforehand so that unpainted pixels stand out. pixelsInside turns each shape's logical
 * edges into the first and last device pixel inside it. Every pixel on that ring must be dark, and
 * every miss is counted and reported with the columns and rows checked. One panel lies on the
 * window's edges and one lies a pixel inside them, so both clipped and interior edges are covered.
 */
#include <QImage>
#include <cmath>

#include "TestSupport.h"
#include "ui/ExtCtrls.h"

namespace {

// Two hatched panels: one on the window's edges, one a pixel inside them.
class PanelWindow : public qvtest::JsonWindow {
public:
    PanelWindow() : qvtest::JsonWindow(QStringLiteral("TPanelWindow"), QStringLiteral("Panels")) {
        load(R"({"class": "TPanelWindow", "name": "Panels", "ClientWidth": 120, "ClientHeight": 80,
          "controls": [
          {"class": "TShape", "name": "sEdge", "Left": 0, "Top": 0, "Width": 120, "Height": 40,
           "Brush.Style": "bsDiagCross"},
          {"class": "TShape", "name": "sInside", "Left": 1, "Top": 41, "Width": 118, "Height": 38,
           "Brush.Style": "bsDiagCross"}]})");
    }
    ui::TShape* sEdge = nullptr;
    ui::TShape* sInside = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, sEdge);
        QV_CONTROL(b, sInside);
    }
};

// The device pixels whose centres lie inside a control drawn at a scale: the first and last
// column and row.
struct PixelSpan {
    int first;
    int last;
};
// Device pixel i has its centre at i + 0.5, and it counts when that centre lies strictly inside
// the scaled span. Example: at 1.25 sInside runs from 1.25 to 149.75, so first = floor(0.75) + 1 =
// 1 and last = ceil(149.25) - 1 = 149. At scale 1, sEdge gives columns 0 to 119.
PixelSpan pixelsInside(int start, int length, qreal scale) {
    const qreal from = start * scale;
    const qreal to = (start + length) * scale;
    return {static_cast<int>(std::floor(from - 0.5)) + 1,
            static_cast<int>(std::ceil(to - 0.5)) - 1};
}

bool black(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    // The threshold of 64 on each channel accepts dark, softened edge pixels and rejects the
    // magenta fill.
    return c.red() < 64 && c.green() < 64 && c.blue() < 64;
}

struct ScaleRow {
    const char* name;
    qreal scale;
};
QVTEST_PRINTS_NAME(ScaleRow);

class ShapeOutlineTest : public qvtest::WindowTest,
                         public ::testing::WithParamInterface<ScaleRow> {};

TEST_P(ShapeOutlineTest, AHatchedPanelShowsItsWholeOutline) {
    const qreal scale = GetParam().scale;
    PanelWindow w;
    w.Show();
    qvtest::processEvents();
    // The size rounds up so a fractional last row or column still exists in the image.
    QImage image(QSize(std::ceil(w.width() * scale), std::ceil(w.height() * scale)),
                 QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    w.render(&image);
    for (ui::TShape* shape : {w.sEdge, w.sInside}) {
        const std::string name = shape->objectName().toStdString();
        const PixelSpan across = pixelsInside(shape->Left(), shape->Width(), scale);
        const PixelSpan down = pixelsInside(shape->Top(), shape->Height(), scale);
        // Corner pixels are checked twice, once on a column and once on a row, so a missing corner
        // counts as two gaps.
        int gaps = 0;
        for (int y = down.first; y <= down.last; ++y) {
            gaps += !black(image, across.first, y);
            gaps += !black(image, across.last, y);
        }
        for (int x = across.first; x <= across.last; ++x) {
            gaps += !black(image, x, down.first);
            gaps += !black(image, x, down.last);
        }
        EXPECT_EQ(gaps, 0) << name << " outline at columns " << across.first << " and "
                           << across.last << ", rows " << down.first << " and " << down.last;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ShapeOutlineTest,
                         ::testing::Values(ScaleRow{"100 %", 1}, ScaleRow{"125 %", 1.25},
                                           ScaleRow{"150 %", 1.5}, ScaleRow{"200 %", 2},
                                           ScaleRow{"300 %", 3}),
                         qvtest::RowName{});

}  // namespace
