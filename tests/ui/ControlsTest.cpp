/*
 * Tests that an edit and a combo box built from a JSON definition raise OnChange, with ProbeWindow
 * recording each handler call in its lists. The JSON's OnChange values name handlers that
 * bindComponents registers under the same names.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/ComboBox.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

// A window built from a definition given in the test.
class ProbeWindow : public qvtest::JsonWindow {
public:
    explicit ProbeWindow(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TProbe"), QStringLiteral("Probe")) {
        load(json);
    }
    ui::TEdit* eA = nullptr;
    ui::TComboBox* cbA = nullptr;
    // Each entry is the control's text at the moment its OnChange ran, in call order.
    QStringList changes;
    QStringList selects;
    void eAChange(QObject*) { changes << eA->Text(); }
    void cbAChange(QObject*) { changes << cbA->Text(); }
    // The JSON names no OnSelect, so selects stays empty in these tests.
    void cbASelect(QObject*) { selects << cbA->Text(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eA);
        QV_CONTROL(b, cbA);
        QV_HANDLER(b, eAChange);
        QV_HANDLER(b, cbAChange);
        QV_HANDLER(b, cbASelect);
    }
};

const QByteArray probeJson = R"({
  "class": "TProbe", "name": "Probe", "ClientWidth": 300, "ClientHeight": 200,
  "BorderStyle": "bsSingle",
  "controls": [
    {"class": "TEdit", "name": "eA", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
     "TabOrder": 0, "OnChange": "eAChange"},
    {"class": "TComboBox", "name": "cbA", "Left": 5, "Top": 40, "Width": 100, "Height": 21,
     "TabOrder": 1, "Text": "pick", "Items": ["185", "195", "205", "Vx", "V"],
     "OnChange": "cbAChange"}
  ]
})";

class ControlsTest : public qvtest::WindowTest {};

TEST_F(ControlsTest, EditChangeFiresOnTypingAndProgramWrites) {
    ProbeWindow w(probeJson);
    qvtest::type(w.eA, QStringLiteral("12"));
    // One change per keystroke, carrying the text so far: "1", then "12".
    EXPECT_EQ(w.changes, (QStringList{QStringLiteral("1"), QStringLiteral("12")}));
    w.eA->setText(QStringLiteral("x"));
    w.eA->setText(QStringLiteral("x"));  // the same text is no change
    // The first "x" is the third change; the repeated write adds none.
    EXPECT_EQ(w.changes.size(), 3);
}

TEST_F(ControlsTest, ComboCompletesToFirstItemWithPrefix) {
    ProbeWindow w(probeJson);
    EXPECT_EQ(w.cbA->Text(), QStringLiteral("pick"));
    EXPECT_EQ(w.cbA->ItemIndex(), -1);
    qvtest::retype(w.cbA, QStringLiteral("2"));
    // "205" is the first of the Items starting with "2", at index 2.
    EXPECT_EQ(w.cbA->Text(), QStringLiteral("205"));
    EXPECT_EQ(w.cbA->ItemIndex(), 2);
    // The selection covers the completed tail "05": it starts after the typed "2" and is two
    // characters long.
    EXPECT_EQ(w.cbA->SelStart(), 1);
    EXPECT_EQ(w.cbA->SelLength(), 2);
    // Without OnSelect the completion raises OnChange.
    EXPECT_TRUE(w.changes.contains(QStringLiteral("205")));
}

}  // namespace
