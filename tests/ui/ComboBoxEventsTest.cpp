/*
 * Two combo boxes with the same items, whose handlers append "change" or "select" and the box's
 * text to events, so a test can compare the exact order of events. The first box binds only
 * OnChange and the second binds OnSelect as well. They show that when completion lands on an item,
 * the second box reports select where the first reports change. Both show that an edit that
 * matches no item is still reported as a change.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/ComboBox.h"
#include "ui/Definition.h"

namespace {

// One box with only OnChange bound, one with OnSelect as well.
class ComboProbe : public qvtest::JsonWindow {
public:
    ComboProbe() : qvtest::JsonWindow(QStringLiteral("TComboProbe"), QStringLiteral("ComboProbe")) {
        load(json());
    }
    ui::TComboBox* cbChange = nullptr;
    ui::TComboBox* cbSelect = nullptr;
    QStringList events;
    void cbChangeChange(QObject*) { events << "change " + cbChange->Text(); }
    void cbSelectChange(QObject*) { events << "change " + cbSelect->Text(); }
    void cbSelectSelect(QObject*) { events << "select " + cbSelect->Text(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, cbChange);
        QV_CONTROL(b, cbSelect);
        QV_HANDLER(b, cbChangeChange);
        QV_HANDLER(b, cbSelectChange);
        QV_HANDLER(b, cbSelectSelect);
    }

private:
    static QByteArray json() {
        return R"({
  "class": "TComboProbe", "name": "ComboProbe", "ClientWidth": 300, "ClientHeight": 100,
  "BorderStyle": "bsSingle",
  "controls": [
    {"class": "TComboBox", "name": "cbChange", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
     "TabOrder": 0, "Items": ["185", "195", "205"], "OnChange": "cbChangeChange"},
    {"class": "TComboBox", "name": "cbSelect", "Left": 5, "Top": 40, "Width": 100, "Height": 21,
     "TabOrder": 1, "Items": ["185", "195", "205"], "OnChange": "cbSelectChange",
     "OnSelect": "cbSelectSelect"}
  ]
})";
    }
};

class ComboBoxEventsTest : public qvtest::WindowTest {};

TEST_F(ComboBoxEventsTest, CompletionToTheSelectedItemStillReportsTheChangedText) {
    ComboProbe w;
    // Traced: "2" completes to item "205" (change 205), Backspace deletes the completed "05"
    // leaving "2" (change 2), and "0" completes to "205" again (change 205).
    qvtest::retype(w.cbChange, QStringLiteral("2"));
    qvtest::pressKey(w.cbChange, Qt::Key_Backspace);
    QTest::keyClicks(w.cbChange, QStringLiteral("0"));
    EXPECT_EQ(w.cbChange->Text(), QStringLiteral("205"));
    EXPECT_EQ(w.events, (QStringList{"change 205", "change 2", "change 205"}));
}

TEST_F(ComboBoxEventsTest, SelectOnlyWhenTheItemChanges) {
    ComboProbe w;
    // The same keys as above, but each completion to an item raises select instead of change,
    // while the edit back to "2" is still a change.
    qvtest::retype(w.cbSelect, QStringLiteral("2"));
    qvtest::pressKey(w.cbSelect, Qt::Key_Backspace);
    // The edit dropped the selection, so completing to the same item selects it again.
    EXPECT_EQ(w.cbSelect->ItemIndex(), -1);
    QTest::keyClicks(w.cbSelect, QStringLiteral("0"));
    // Typing on within the completed item changes no text and raises nothing.
    QTest::keyClicks(w.cbSelect, QStringLiteral("5"));
    EXPECT_EQ(w.events, (QStringList{"select 205", "change 2", "select 205"}));
}

}  // namespace
