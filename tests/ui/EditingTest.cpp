#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

class EditingProbe : public ui::Window {
public:
    EditingProbe()
        : ui::Window(nullptr, QStringLiteral("TEditingProbe"), QStringLiteral("EditingProbe")) {
        ui::Binder b;
        bindComponents(b);
        ui::loadWindowDefinition(this, b,
                                 QJsonDocument::fromJson(R"({
          "class": "TEditingProbe", "name": "EditingProbe", "ClientWidth": 300, "ClientHeight": 100,
          "controls": [
            {"class": "TEdit", "name": "eDigits", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
             "NumbersOnly": true, "TabOrder": 0, "Text": "7000"}
          ]})")
                                     .object());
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
    qvtest::retype(w.eDigits, QStringLiteral("12a3"));
    EXPECT_EQ(w.eDigits->Text(), QStringLiteral("123"));
}

}  // namespace
