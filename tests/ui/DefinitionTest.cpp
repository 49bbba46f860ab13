/*
 * Tests loading window definitions written in JSON. Probe loads its definition in its constructor
 * and binds one control and two handlers by name, so each broken definition in the first test
 * makes that constructor throw an rt::Exception, and errorOf turns that into the message to
 * compare. The other tests build every shipped window at start-up and count them, and check that
 * loaded properties reach a TEdit and that a TLabeledEdit's label is placed beside its edit.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "shell/WindowTable.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

class Probe : public qvtest::JsonWindow {
public:
    // errorOf relies on a definition that does not resolve making this constructor throw
    // rt::Exception from load.
    explicit Probe(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TProbe"), QStringLiteral("Probe")) {
        load(json);
    }
    // Filled by the binding from the control named eA. The "member missing" and "member of another
    // class" rows check the errors when no control of that name and class exists.
    ui::TEdit* eA = nullptr;
    void eAChange(QObject*) {}
    // Its signature differs from eAChange's, so naming it for OnChange must give "does not fit the
    // event".
    void eAKeyDown(QObject*, quint16&, ui::ShiftState) {}

protected:
    // Only the names registered here can be resolved by a definition. Any other handler name, such
    // as eBChange, is reported as not found.
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eA);
        QV_HANDLER(b, eAChange);
        QV_HANDLER(b, eAKeyDown);
    }
};

// A definition that loads gives "(no error)", which matches no expected message, so that row fails
// with its name.
QString errorOf(const QByteArray& json) {
    try {
        Probe p(json);
    } catch (const rt::Exception& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

TEST(Definition, BrokenDefinitionsNameWhatDoesNotResolve) {
    struct Row {
        const char* name;
        QByteArray json;
        QString error;
    } rows[] = {
        {"unknown class",
         R"({"class":"TProbe","name":"Probe","controls":[{"class":"TEditt","name":"eA"}]})",
         "Class TEditt not found"},
        {"unknown property",
         R"({"class":"TProbe","name":"Probe","controls":[{"class":"TEdit","name":"eA","Colour":"clRed"}]})",
         "Error reading eA.Colour: Property Colour does not exist"},
        {"bad value",
         R"({"class":"TProbe","name":"Probe","controls":[{"class":"TEdit","name":"eA","Color":"clPinkish"}]})",
         "Error reading eA.Color: Invalid property value"},
        {"unknown handler",
         R"({"class":"TProbe","name":"Probe","controls":[{"class":"TEdit","name":"eA","OnChange":"eBChange"}]})",
         "Error reading eA.OnChange: Handler eBChange not found"},
        {"handler of another shape",
         R"({"class":"TProbe","name":"Probe","controls":[{"class":"TEdit","name":"eA","OnChange":"eAKeyDown"}]})",
         "Error reading eA.OnChange: Handler eAKeyDown does not fit the event"},
        {"member missing",
         R"({"class":"TProbe","name":"Probe","controls":[{"class":"TEdit","name":"eB"}]})",
         "Probe has no control named eA"},
        {"member of another class",
         R"({"class":"TProbe","name":"Probe","controls":[{"class":"TLabel","name":"eA"}]})",
         "Control eA of Probe is a TLabel, not what the window expects"},
        {"wrong window", R"({"class":"TOther","name":"Probe","controls":[]})",
         "Definition Probe is for class TOther, not TProbe"},
        {"bad sub-property",
         R"({"class":"TProbe","name":"Probe","Font":{"Hieght":-11},"controls":[{"class":"TEdit","name":"eA"}]})",
         "Error reading Probe.Font.Hieght: Property Font.Hieght does not exist"},
    };
    ui::DialogRecorder quiet;
    // Each row builds a fresh Probe, so one failing row does not affect the next.
    for (const Row& row : rows) EXPECT_EQ(errorOf(row.json), row.error) << row.name;
}

TEST(Definition, EveryShippedDefinitionLoads) {
    // Start-up builds each window from its own definition; any that does not resolve fails.
    ui::DialogRecorder quiet;
    QStringList failures;
    try {
        // A single throw ends CreateAllWindows, so only the first failing definition is reported.
        CreateAllWindows();
    } catch (const rt::Exception& e) {
        failures << e.message();
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
    EXPECT_EQ(ui::application().windows().size(), 34);
    // Removes the windows created here so they do not outlive this test.
    ui::application().destroyWindows();
}

TEST(Definition, PropertiesApplyAndLabelsFollowTheirEdit) {
    ui::DialogRecorder quiet;
    Probe p(R"({"class":"TProbe","name":"Probe","ClientWidth":300,"ClientHeight":100,
        "Font":{"Name":"MS Sans Serif","Height":-11},
        "controls":[{"class":"TEdit","name":"eA","Left":100,"Top":40,"Width":80,"Height":21,
                     "Text":"6000","Color":"clInfoBk","ReadOnly":true,"Hint":["one","two"]},
                    {"class":"TLabeledEdit","name":"leB","Left":100,"Top":70,"Width":80,"Height":21,
                     "EditLabel.Caption":"RPM:","LabelPosition":"lpLeft"}]})");
    EXPECT_EQ(p.eA->Text(), QStringLiteral("6000"));
    EXPECT_EQ(p.eA->Color(), ui::clInfoBk);
    EXPECT_TRUE(p.eA->ReadOnly());
    // A Hint given as a JSON array is joined with CR LF: ["one","two"] becomes "one\r\ntwo".
    EXPECT_EQ(p.eA->Hint(), QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(p.eA->Font()->Name(), QStringLiteral("MS Sans Serif"));
    // eA gives no Font of its own, so it follows the window's and reports the window's Name.
    EXPECT_TRUE(p.eA->ParentFont());
    auto* le = p.findChild<ui::TLabeledEdit*>(QStringLiteral("leB"));
    ASSERT_TRUE(le);
    ui::TBoundLabel* label = le->EditLabel();
    EXPECT_EQ(label->Caption(), QStringLiteral("RPM:"));
    // With lpLeft the label ends 3 pixels before the edit's Left of 100.
    EXPECT_EQ(label->x() + label->width() + 3, 100);
}

}  // namespace
