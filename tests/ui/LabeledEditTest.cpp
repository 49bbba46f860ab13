#include <QJsonDocument>
#include <climits>

#include "TestSupport.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

class LabelProbe : public qvtest::JsonWindow {
public:
    explicit LabelProbe(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TLabelProbe"), QStringLiteral("LabelProbe")) {
        load(json);
    }
    ui::TLabeledEdit* leA = nullptr;
    ui::TLabeledEdit* leB = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, leA);
        QV_CONTROL(b, leB);
    }
};

const QByteArray probeJson = R"({
  "class": "TLabelProbe", "name": "LabelProbe", "ClientWidth": 300, "ClientHeight": 100,
  "Font": {"Name": "MS Sans Serif", "Height": -11, "Style": ["fsBold"]},
  "controls": [
    {"class": "TLabeledEdit", "name": "leA", "Left": 120, "Top": 5, "Width": 100, "Height": 21,
     "EditLabel.Caption": "Follows:", "LabelPosition": "lpLeft"},
    {"class": "TLabeledEdit", "name": "leB", "Left": 120, "Top": 40, "Width": 100, "Height": 21,
     "EditLabel.Caption": "Own:", "EditLabel.Font.Color": "clRed", "LabelPosition": "lpLeft"}
  ]
})";

class LabeledEditTest : public qvtest::WindowTest {};

TEST_F(LabeledEditTest, LabelTakesTheWindowFontUnlessItHasItsOwn) {
    LabelProbe w(probeJson);
    EXPECT_EQ(w.leA->EditLabel()->Font()->Style(), QStringList{QStringLiteral("fsBold")});
    EXPECT_TRUE(w.leA->EditLabel()->font().bold());
    EXPECT_TRUE(w.leA->EditLabel()->ParentFont());
    EXPECT_FALSE(w.leB->EditLabel()->ParentFont());
    EXPECT_EQ(w.leB->EditLabel()->Font()->Color(), ui::clRed);
    // The label sits left of its edit, ending before it.
    EXPECT_EQ(w.leA->EditLabel()->Left() + w.leA->EditLabel()->Width() + w.leA->LabelSpacing(),
              120);
}

// Whether a widget's right and bottom edges are where its position and size put them: no
// edge wrapped around the int range.
::testing::AssertionResult edgesHold(const QWidget* w) {
    const QRect g = w->geometry();
    if (qint64{g.x()} + g.width() - 1 == g.right() && qint64{g.y()} + g.height() - 1 == g.bottom())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << w->objectName().toStdString() << " at " << g.x() << "," << g.y() << " size "
           << g.width() << "x" << g.height() << " ends at " << g.right() << "," << g.bottom();
}

TEST_F(LabeledEditTest, CraftedBoundsKeepEveryEdge) {
    LabelProbe w(probeJson);
    const struct {
        int left, top, width, height;
    } cases[] = {
        {INT_MAX - 5, 0, 100, 21},
        {0, INT_MAX - 5, 100, 21},
        {INT_MIN, INT_MIN, 100, 21},
        {0, 0, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const auto& r : cases) {
        SCOPED_TRACE(::testing::Message() << r.left << "," << r.top);
        w.leA->setBounds(r.left, r.top, r.width, r.height);
        EXPECT_TRUE(edgesHold(w.leA));
        EXPECT_TRUE(edgesHold(w.leA->EditLabel()));
        w.leA->EditLabel()->setBounds(r.left, r.top, r.width, r.height);
        EXPECT_TRUE(edgesHold(w.leA->EditLabel()));
    }
}

// However large the spacing, the label stays on the side it is put: a negative spacing moves
// it across its edit, a positive one away from it.
TEST_F(LabeledEditTest, ExtremeLabelSpacingKeepsTheLabelsSide) {
    LabelProbe w(probeJson);
    using ui::LabelPosition;
    const struct {
        const char* name;
        LabelPosition position;
        int spacing;
        bool afterTheEdit;  // right of it (lpLeft, lpRight) or below it (lpAbove, lpBelow)
    } cases[] = {
        {"left, lowest", LabelPosition::lpLeft, INT_MIN, true},
        {"left, highest", LabelPosition::lpLeft, INT_MAX, false},
        {"right, highest", LabelPosition::lpRight, INT_MAX, true},
        {"above, lowest", LabelPosition::lpAbove, INT_MIN, true},
        {"below, highest", LabelPosition::lpBelow, INT_MAX, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.leA->setLabelPosition(c.position);
        w.leA->setLabelSpacing(c.spacing);
        const ui::TBoundLabel* label = w.leA->EditLabel();
        const bool across =
            c.position == LabelPosition::lpLeft || c.position == LabelPosition::lpRight;
        const int labelAt = across ? label->Left() : label->Top();
        const int editAt = across ? w.leA->Left() : w.leA->Top();
        EXPECT_EQ(labelAt > editAt, c.afterTheEdit) << labelAt << " against " << editAt;
        EXPECT_TRUE(edgesHold(label));
    }
}

// Font heights at the ends of the int range: a negative height is a tall font whatever its
// size, the size in points keeps its sign, and a huge size is the tallest height.
TEST_F(LabeledEditTest, ExtremeFontHeightsStayTallFonts) {
    LabelProbe w(probeJson);
    ui::TFont* font = w.leB->Font();
    font->setHeight(INT_MIN);
    EXPECT_EQ(font->Size(), 1610612736);
    EXPECT_EQ(w.leB->font().pixelSize(), 32767);
    font->setHeight(INT_MAX);
    EXPECT_EQ(font->Size(), -1610612735);
    EXPECT_EQ(w.leB->font().pixelSize(), 32767);
    font->setSize(INT_MAX);
    EXPECT_EQ(font->Height(), -32767);
    font->setSize(INT_MIN);
    EXPECT_EQ(font->Height(), 32767);
    font->setSize(8);
    EXPECT_EQ(font->Height(), -11);
    EXPECT_EQ(w.leB->font().pixelSize(), 11);
}

}  // namespace
