#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/ComboBox.h"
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
             "NumbersOnly": true, "TabOrder": 0, "Text": "7000"},
            {"class": "TComboBox", "name": "cbList", "Left": 5, "Top": 40, "Width": 100, "Height": 21,
             "TabOrder": 1, "Items": ["Alpha", "Beta"], "OnChange": "cbListChange"}
          ]})")
                                     .object());
    }
    ui::TEdit* eDigits = nullptr;
    ui::TComboBox* cbList = nullptr;
    QStringList changes;
    void cbListChange(QObject*) { changes << cbList->Text(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eDigits);
        QV_CONTROL(b, cbList);
        QV_HANDLER(b, cbListChange);
    }
};

class EditingTest : public qvtest::WindowTest {
protected:
    EditingProbe w;
};

TEST_F(EditingTest, DigitsOnlyFieldTakesShortcutsButNoLetters) {
    qvtest::retype(w.eDigits, QStringLiteral("12a3"));
    EXPECT_EQ(w.eDigits->Text(), QStringLiteral("123"));
}

TEST_F(EditingTest, ComboEditedByHandSelectsNoItem) {
    qvtest::retype(w.cbList, QStringLiteral("B"));
    ASSERT_EQ(w.cbList->ItemIndex(), 1);
    ASSERT_EQ(w.cbList->Text(), QStringLiteral("Beta"));
    w.changes.clear();
    qvtest::pressKey(w.cbList, Qt::Key_Delete);  // the completed part
    EXPECT_EQ(w.cbList->Text(), QStringLiteral("B"));
    EXPECT_EQ(w.cbList->ItemIndex(), -1);
    EXPECT_EQ(w.changes, QStringList{QStringLiteral("B")});
    qvtest::type(w.cbList, QStringLiteral("x"));
    EXPECT_EQ(w.cbList->Text(), QStringLiteral("Bx"));
    EXPECT_EQ(w.cbList->ItemIndex(), -1);
}

}  // namespace
