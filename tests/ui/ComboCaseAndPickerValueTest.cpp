/*
 * Checks two behaviours of windows built from a JSON definition: a combo box whose CharCase is
 * ecUpperCase turns typed letters into capitals and selects the matching item, and a date-time
 * picker takes its value from the definition's DateTime text. Probe loads the definition in its
 * constructor, so a value that cannot be read makes construction itself throw. bindComponents
 * links the named controls and the select handler.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "runtime/DateTime.h"
#include "runtime/Errors.h"
#include "ui/ComCtrls.h"
#include "ui/ComboBox.h"
#include "ui/Definition.h"

namespace {

class Probe : public qvtest::JsonWindow {
public:
    explicit Probe(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TCaseProbe"), QStringLiteral("CaseProbe")) {
        load(json);
    }
    ui::TComboBox* cbDir = nullptr;
    ui::TComboBox* cbUnit = nullptr;
    ui::TDateTimePicker* dtp = nullptr;
    QStringList selects;
    // Records the text seen at each select event, so a test can check both how many selections
    // fired and what text each one saw.
    void cbDirSelect(QObject*) { selects << cbDir->Text(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, cbDir);
        QV_CONTROL(b, cbUnit);
        QV_CONTROL(b, dtp);
        QV_HANDLER(b, cbDirSelect);
    }
};

// The picker's DateTime is filled in with QString::arg, so each test can give a valid or a
// malformed value inside the same definition.
QByteArray definition(const QString& dateTime) {
    return QStringLiteral(R"({
  "class": "TCaseProbe", "name": "CaseProbe", "ClientWidth": 300, "ClientHeight": 120,
  "controls": [
    {"class": "TComboBox", "name": "cbDir", "Left": 5, "Top": 5, "Width": 50, "Height": 21,
     "CharCase": "ecUpperCase", "ItemIndex": 0, "Text": "N", "Items": ["N", "S"],
     "OnSelect": "cbDirSelect"},
    {"class": "TComboBox", "name": "cbUnit", "Left": 5, "Top": 35, "Width": 120, "Height": 21,
     "ItemIndex": 1, "Text": "Metres", "Items": ["Kilometres", "Metres"]},
    {"class": "TDateTimePicker", "name": "dtp", "Left": 5, "Top": 65, "Width": 120, "Height": 21,
     "DateTime": "%1"}
  ]
})")
        .arg(dateTime)
        .toUtf8();
}

class ComboCaseAndPickerValueTest : public qvtest::WindowTest {};

TEST_F(ComboCaseAndPickerValueTest, UpperCaseListShowsTypedLettersInUpperCase) {
    Probe w(definition(QStringLiteral("2020-10-28T09:23:25.903")));
    EXPECT_EQ(w.cbDir->charCase(), ui::TComboBox::CharCase::ecUpperCase);
    // Typing s into the upper-case list gives S, which matches item 1 and fires OnSelect exactly
    // once; x matches no item but is still upper-cased.
    qvtest::retype(w.cbDir, QStringLiteral("s"));
    EXPECT_EQ(w.cbDir->Text(), QStringLiteral("S"));
    EXPECT_EQ(w.cbDir->ItemIndex(), 1);
    EXPECT_EQ(w.selects, QStringList{QStringLiteral("S")});
    qvtest::retype(w.cbDir, QStringLiteral("x"));
    EXPECT_EQ(w.cbDir->Text(), QStringLiteral("X"));
    // A normal list keeps the letters as typed.
    qvtest::retype(w.cbUnit, QStringLiteral("k"));
    EXPECT_EQ(w.cbUnit->Text(), QStringLiteral("kilometres"));
}

TEST_F(ComboCaseAndPickerValueTest, TypedOverTextSelectsNoItemUntilAnItemIsWritten) {
    Probe w(definition(QStringLiteral("2020-10-28T09:23:25.903")));
    // Metresx begins with an item's text but equals none, so no item is selected while the typed
    // text stays as it is.
    qvtest::retype(w.cbUnit, QStringLiteral("Metresx"));
    EXPECT_EQ(w.cbUnit->ItemIndex(), -1);
    EXPECT_EQ(w.cbUnit->Text(), QStringLiteral("Metresx"));
    // Writing an index rewrites the text from that item, replacing the typed text.
    w.cbUnit->setItemIndex(1);
    EXPECT_EQ(w.cbUnit->Text(), QStringLiteral("Metres"));
    w.cbUnit->setItemIndex(0);
    EXPECT_EQ(w.cbUnit->Text(), QStringLiteral("Kilometres"));
}

TEST_F(ComboCaseAndPickerValueTest, DefinitionGivesThePickersValue) {
    Probe w(definition(QStringLiteral("2020-10-28T09:23:25.903")));
    // Compared as the sum of the encoded date and time with a tolerance of 1e-9, since the value
    // is a floating-point number and 903 milliseconds need not be exact.
    EXPECT_NEAR(w.dtp->DateTime(), rt::encodeDate(2020, 10, 28) + rt::encodeTime(9, 23, 25, 903),
                1e-9);
    EXPECT_EQ(w.dtp->isoDateTime(), QStringLiteral("2020-10-28T09:23:25.903"));
}

TEST_F(ComboCaseAndPickerValueTest, DefinitionWithABadValueFailsToLoad) {
    try {
        // A day/month/year text is rejected; the error leaves the Probe constructor because it
        // calls load, so reaching ADD_FAILURE means loading succeeded.
        Probe w(definition(QStringLiteral("28/10/2020")));
        ADD_FAILURE() << "loaded";
    } catch (const rt::Exception& e) {
        EXPECT_TRUE(
            e.message().contains(QStringLiteral("'28/10/2020' is not a valid date and time")))
            << e.message().toStdString();
    }
}

}  // namespace
