#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "TestSupport.h"
#include "converters/FlowMass.h"
#include "converters/Speed.h"
#include "tools/LocationCard.h"
#include "ui/Font.h"

namespace {

struct TitleRow {
    const char* name;
    std::function<ui::Window*()> window;
    std::function<QWidget*()> title;
};
QVTEST_PRINTS_NAME(TitleRow);

class DecorativeTitleTest : public qvtest::WindowTest,
                            public ::testing::WithParamInterface<TitleRow> {};

// The titles' face is a script, installed by the set-up, not the serif that stands in for
// faces the system lacks.
TEST_P(DecorativeTitleTest, TitleIsDrawnInTheInstalledScriptFace) {
    createAllWindows();
    const TitleRow& row = GetParam();
    qvtest::showAndActivate(row.window());
    const QFontInfo shown(row.title()->font());
    EXPECT_EQ(shown.family(), QStringLiteral("Dancing Script"));
    EXPECT_EQ(shown.pixelSize(), 21);
}

INSTANTIATE_TEST_SUITE_P(Windows, DecorativeTitleTest,
                         ::testing::Values(TitleRow{"speed", [] { return VelocityF; },
                                                    [] { return VelocityF->StaticText1; }},
                                           TitleRow{"mass flow", [] { return FlowM; },
                                                    [] { return FlowM->StaticText1; }}),
                         qvtest::RowName{});

class FlagEmojiTest : public qvtest::WindowTest {};

TEST_F(FlagEmojiTest, LocationCardDrawsTheFlagInColour) {
    create(fLC);
    qvtest::showAndActivate(fLC);
    ui::TLabeledEdit* field = fLC->eCountryFlagEmoji;
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");  // Germany
    field->setText(flag);

    // Every glyph of the text comes from a face that has it.
    QTextLayout layout(flag, field->font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun& run : runs) {
        EXPECT_EQ(run.rawFont().familyName(), ui::emojiFontFamily());
        for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << "a missing glyph";
    }

    // And the field shows colour: an empty box would be drawn in the text's black.
    const QImage drawn = field->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            coloured += drawn.pixelColor(x, y).hsvSaturation() > 128;
    }
    EXPECT_GT(coloured, 10);
}

}  // namespace
