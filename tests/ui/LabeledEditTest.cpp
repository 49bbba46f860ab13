#include <QJsonDocument>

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

}  // namespace
