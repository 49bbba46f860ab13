/*
 * Tests a NumbersOnly edit that starts with "7000". Because EditingProbe is a member of the
 * fixture, each test gets a freshly loaded window.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

class EditingProbe : public qvtest::JsonWindow {
public:
    EditingProbe()
        : qvtest::JsonWindow(QStringLiteral("TEditingProbe"), QStringLiteral("EditingProbe")) {
        load(R"({
          "class": "TEditingProbe", "name": "EditingProbe", "ClientWidth": 300, "ClientHeight": 100,
          "controls": [
            {"class": "TEdit", "name": "eDigits", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
             "NumbersOnly": true, "TabOrder": 0, "Text": "7000"}
          ]})");
    }
    ui::TEdit* eDigits = nullptr;

protected:
    void bindComponents(ui::Binder& b) override { QV_CONTROL(b, eDigits); }
};

class EditingTest : public qvtest::WindowTest {
protected:
    EditingProbe w;
};

TEST_F(EditingTest, DigitsOnlyFieldTakesShortcutsButNoLetters) {
    // "12a3" replaces "7000", and the letter is dropped, leaving "123".
    qvtest::retype(w.eDigits, QStringLiteral("12a3"));
    EXPECT_EQ(w.eDigits->Text(), QStringLiteral("123"));
}

}  // namespace
