/*
 * A combo box whose OnSelect handler writes the current ItemIndex straight back through
 * setItemIndex. The tests check that this write neither replaces the typed text nor drops the
 * completion's selection. They also cover how setItemIndex(-1) treats the text before and after an
 * item has been chosen.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/ComboBox.h"
#include "ui/Definition.h"

namespace {

// A box whose OnSelect writes its own index back, as a window that moves several lists does.
class IndexProbe : public qvtest::JsonWindow {
public:
    IndexProbe() : qvtest::JsonWindow(QStringLiteral("TIndexProbe"), QStringLiteral("IndexProbe")) {
        load(json());
    }
    ui::TComboBox* cbSize = nullptr;
    int selects = 0;
    // Counts each OnSelect, then writes back the index that raised it, the case whose effect on
    // the text is under test.
    void cbSizeSelect(QObject*) {
        ++selects;
        cbSize->setItemIndex(cbSize->ItemIndex());
    }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, cbSize);
        QV_HANDLER(b, cbSizeSelect);
    }

private:
    static QByteArray json() {
        return R"({
  "class": "TIndexProbe", "name": "IndexProbe", "ClientWidth": 200, "ClientHeight": 60,
  "BorderStyle": "bsSingle",
  "controls": [
    {"class": "TComboBox", "name": "cbSize", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
     "TabOrder": 0, "Text": "Size", "Items": ["A", "A 1/2", "B", "B 1/2"],
     "OnSelect": "cbSizeSelect"}
  ]
})";
    }
};

class ComboBoxIndexWriteTest : public qvtest::WindowTest {};

TEST_F(ComboBoxIndexWriteTest, SelectedIndexWrittenAgainKeepsTheCompletion) {
    IndexProbe w;
    // Typed case is kept: "b" matches item "B" (first select) but the text stays "b".
    qvtest::retype(w.cbSize, QStringLiteral("b"));
    EXPECT_EQ(w.cbSize->Text(), QStringLiteral("b"));
    // The space completes to item 3 (second select), giving "b 1/2" with the completed "1/2"
    // selected from 2 for 3 characters.
    QTest::keyClicks(w.cbSize, QStringLiteral(" "));
    EXPECT_EQ(w.cbSize->Text(), QStringLiteral("b 1/2"));
    EXPECT_EQ(w.cbSize->SelStart(), 2);
    EXPECT_EQ(w.cbSize->SelLength(), 3);
    EXPECT_EQ(w.cbSize->ItemIndex(), 3);
    EXPECT_EQ(w.selects, 2);
}

TEST_F(ComboBoxIndexWriteTest, SelectedIndexWrittenAfterTypingShowsTheItem) {
    IndexProbe w;
    qvtest::retype(w.cbSize, QStringLiteral("a "));
    ASSERT_EQ(w.cbSize->ItemIndex(), 1);
    // "x" replaces the selected completion "1/2", leaving "a x" with no item text.
    QTest::keyClicks(w.cbSize, QStringLiteral("x"));
    EXPECT_EQ(w.cbSize->Text(), QStringLiteral("a x"));
    // Writing index 1 after that edit puts the item's own text back.
    w.cbSize->setItemIndex(1);
    EXPECT_EQ(w.cbSize->Text(), QStringLiteral("A 1/2"));
}

TEST_F(ComboBoxIndexWriteTest, NoSelectionWrittenAgainKeepsTheText) {
    IndexProbe w;
    // With no item chosen yet, -1 keeps the JSON's "Size"; once item 2 has been shown, -1 empties
    // the text.
    w.cbSize->setItemIndex(-1);
    EXPECT_EQ(w.cbSize->Text(), QStringLiteral("Size"));
    w.cbSize->setItemIndex(2);
    EXPECT_EQ(w.cbSize->Text(), QStringLiteral("B"));
    w.cbSize->setItemIndex(-1);
    EXPECT_EQ(w.cbSize->Text(), QString());
}

}  // namespace
