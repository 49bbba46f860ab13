/*
 * Tests an edit loaded with NumbersOnly set and the starting text "1860". Typed characters other
 * than digits are dropped, while text pasted with Ctrl+V goes in unfiltered.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/Clipboard.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

class DigitsWindow : public qvtest::JsonWindow {
public:
    DigitsWindow() : qvtest::JsonWindow(QStringLiteral("TDigits"), QStringLiteral("Digits")) {
        load(R"({
          "class": "TDigits", "name": "Digits", "ClientWidth": 200, "ClientHeight": 60,
          "controls": [
            {"class": "TEdit", "name": "eN", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
             "NumbersOnly": true, "Text": "1860"}]})");
    }
    ui::TEdit* eN = nullptr;

protected:
    void bindComponents(ui::Binder& b) override { QV_CONTROL(b, eN); }
};

class DigitsOnlyTest : public qvtest::WindowTest {};

TEST_F(DigitsOnlyTest, TypingKeepsOnlyDigits) {
    DigitsWindow w;
    // Typing adds to "1860" and keeps only 5 and 6, giving "186056".
    qvtest::type(w.eN, QStringLiteral("5a.-6"));
    EXPECT_EQ(w.eN->Text(), QStringLiteral("186056"));
}

TEST_F(DigitsOnlyTest, ShortcutsStillWork) {
    DigitsWindow w;
    qvtest::retype(w.eN, QStringLiteral("42"));
    EXPECT_EQ(w.eN->Text(), QStringLiteral("42"));
    w.eN->selectAll();
    ui::clipboard::setText(QStringLiteral("-1.5"));
    // The pasted "-1.5" replaces the whole selection, with its minus sign and point kept.
    qvtest::pressKey(w.eN, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.eN->Text(), QStringLiteral("-1.5"));
}

}  // namespace
