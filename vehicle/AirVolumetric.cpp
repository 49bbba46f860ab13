/*
 * An engine calculator window built from two static tables. Each calculation row names a button,
 * the variables its formula needs, the formula, an optional field for the bare result and the text
 * that follows it. Each conversion row names a double-click handler and the factors that rescale
 * one field in place. bindComponents wires every row to a handler. calculate parses the required
 * fields into the shared v_ and evaluates the row. Because v_ persists between clicks, values one
 * formula stores there, such as ExtraChamberVolume or Displacement, are read by later formulas.
 */
#include "vehicle/AirVolumetric.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "shell/QuilvaneMain.h"

TAirVol* AirVol = nullptr;

using rt::Ext;
using V = TAirVol::Vars;

// One button's calculation. Every member listed in required must have a field in inputs_, because
// calculate looks each one up there. The fields are parsed in this order.
struct TAirVol::Calculation {
    const char* button;  // its click handler is the name with "Click" appended
    std::vector<float V::*> required;
    // Evaluated in extended precision; may raise the floating-point errors, and may keep
    // intermediate results in the variables.
    Ext (*formula)(V& v);
    // The target field gets only the number, while AResult gets the number with suffix and more. A
    // target may be another row's input, so results can feed later clicks.
    ui::TEdit* TAirVol::*target;  // receives the bare number; nullptr for none
    const char* suffix;           // follows the number in the result field
    // Text after the suffix, for results that show a second figure.
    QString (*more)(const V& v, Ext value) = nullptr;
};

// One double-click conversion, bound under handler exactly as written. For example, 100 mm times
// 0.3937007874015748 is 39.37007874015748, and that divided by 10 gives 3.937007874015748 inches.
struct TAirVol::Conversion {
    const char* handler;
    ui::TEdit* TAirVol::*field;
    double factor;
    double divisor = 1;  // a second step, rounded to double on its own
};

namespace {

// Held in single precision on purpose: every displacement figure the window shows carries it.
constexpr float Pi4 = 0.7853982f;

// Narrows the extended-precision value to double before formatting, so every shown figure is
// rounded at this point.
QString n(Ext x) {
    return rt::floatText(x.toDouble());
}

// The swept volume of one cylinder in cubic inches.
Ext sweptVolume(const V& v) {
    // For example, bore 4 and stroke 3 give 16 × 0.7853982 × 3, about 37.699 cubic inches.
    return Ext(v.Bore) * v.Bore * Pi4 * v.Stroke;
}

// Built on first call and kept for the program's life. The handlers bound in bindComponents hold
// references to these rows, which stay valid for that reason.
const std::vector<TAirVol::Calculation>& calculations() {
    using T = TAirVol;
    static const std::vector<T::Calculation> rows{
        {"TC",
         {&V::RPM, &V::DispF},
         [](V& v) { return Ext(v.RPM) * v.DispF / 3456; },
         &T::TCFM,
         " Cubic Feet Meter"},
        {"VE",
         {&V::ACFM, &V::TCFM},
         [](V& v) { return Ext(v.ACFM) / v.TCFM * 100; },
         nullptr,
         " %"},
        {"SC",
         {&V::RPM, &V::DispF},
         [](V& v) { return Ext(v.RPM) * v.DispF / 3456 * 0.85; },
         nullptr,
         " Cubic Feet Meter"},
        {"RC",
         {&V::RPM, &V::DispF},
         [](V& v) { return Ext(v.RPM) * v.DispF / 3456 * 1.1; },
         nullptr,
         " Cubic Feet Meter"},
        {"TH",
         {&V::Bore, &V::Cylinders},
         [](V& v) { return Ext(v.Bore) * v.Bore * v.Cylinders / 2.5; },
         nullptr,
         ""},
        {"iHPB",
         {&V::MEP, &V::DispF, &V::RPM},
         [](V& v) { return Ext(v.MEP) * v.DispF * v.RPM / 792000; },
         &T::HP,
         " indicated horsepower"},
        {"TrqB",
         {&V::MEP, &V::DispF},
         [](V& v) { return Ext(v.MEP) * v.DispF / 150.79645; },
         &T::Torque,
         " pounds-feet"},
        {"mep2B",
         {&V::HP, &V::DispF, &V::RPM},
         [](V& v) { return Ext(v.HP) * 792000 / (Ext(v.DispF) * v.RPM); },
         &T::MEP,
         " psi"},
        {"mepB",
         {&V::Torque, &V::DispF},
         [](V& v) { return Ext(v.Torque) * 150.79645 / v.DispF; },
         &T::MEP,
         " psi"},
        {"BoreB",
         {&V::DispF, &V::Stroke, &V::Cylinders},
         [](V& v) {
             // The quotient is cut to float before the square root, so the bore is the root of a
             // single-precision value.
             return rt::sqrt((Ext(v.DispF) / (Ext(Pi4) * v.Stroke * v.Cylinders)).toFloat());
         },
         &T::Bore,
         " Inches"},
        {"StrokeB",
         {&V::DispF, &V::Bore, &V::Cylinders},
         [](V& v) { return Ext(v.DispF) / (Ext(v.Bore) * v.Bore * Pi4 * v.Cylinders); },
         &T::Stroke,
         " Inches"},
        {"DispB",
         {&V::Bore, &V::Stroke, &V::Cylinders},
         [](V& v) {
             // Displacement is stored as a float in v_, and the CC text reads that rounded value.
             // For example, bore 4, stroke 3 and 8 cylinders give about 301.59 cubic inches, or
             // about 4942 CC.
             v.Displacement = (sweptVolume(v) * v.Cylinders).toFloat();
             return Ext(v.Displacement);
         },
         &T::DispF,
         " Cubic Inches , ",
         [](const V& v, Ext) {
             return n(Ext(v.Displacement) * 16.387064) + QStringLiteral(" CC");
         }},
        {"CylVolB",
         {&V::Bore, &V::Stroke},
         [](V& v) { return sweptVolume(v) * 16.387064; },
         &T::CylVol,
         " cc"},
        {"CompRB",
         {&V::CylVol, &V::ChamVol, &V::HGThick, &V::HGBore, &V::DHieghtC, &V::DomeV, &V::Bore},
         [](V& v) {
             // Deck and gasket volumes are in cc, from the bore and deck height and from the
             // gasket bore and thickness. The dome volume is subtracted from them. The sum is kept
             // in ExtraChamberVolume for ChamVB.
             v.Deck = (Ext(v.Bore) * v.Bore * Pi4 * v.DHieghtC * 16.387064).toFloat();
             v.Gasket = (Ext(v.HGBore) * v.HGBore * Pi4 * v.HGThick * 16.387064).toFloat();
             v.ExtraChamberVolume = (Ext(v.Deck) + v.Gasket - v.DomeV).toFloat();
             // The chamber's own variable takes the whole volume until the field parses again.
             v.ChamVol = (Ext(v.ChamVol) + v.ExtraChamberVolume).toFloat();
             // For example, CylVol 600 with a total chamber of 60 gives 660 / 60, shown as "11
             // :1".
             v.Ratio = ((Ext(v.CylVol) + v.ChamVol) / v.ChamVol).toFloat();
             return Ext(v.Ratio);
         },
         &T::CompR,
         " :1"},
        {"ChamVB",
         {&V::CylVol, &V::CompR},
         [](V& v) {
             // Total is the whole clearance volume that ratio CompR needs. For example, CylVol 600
             // at 11:1 gives 600 / 10 = 60. Chamber takes away the ExtraChamberVolume left in v_
             // by the latest CompRB click.
             v.Total = (Ext(v.CylVol) / (Ext(v.CompR) - 1)).toFloat();
             v.Chamber = (Ext(v.CylVol) / (Ext(v.CompR) - 1) - v.ExtraChamberVolume).toFloat();
             return Ext(v.Chamber);
         },
         &T::ChamVol,
         " cc , Dynamic: ",
         [](const V& v, Ext) { return n(v.Total) + QStringLiteral(" cc"); }},
        {"DispRB",
         {&V::CylVol, &V::ChamVol},
         [](V& v) { return Ext(v.CylVol) / v.ChamVol; },
         &T::DispR,
         " :1"},
        {"AToMB",
         {&V::NewDispR, &V::OldDispR, &V::Stroke},
         [](V& v) {
             // This equals 1/OldDispR − 1/NewDispR, scaled by the stroke. For example, ratios 10
             // and 9 with a stroke of 3.5 give 0.0389 inches, or about 0.99 mm.
             const Ext x =
                 (Ext(v.NewDispR) - v.OldDispR) / (Ext(v.NewDispR) * v.OldDispR) * v.Stroke;
             v.Millimetres = (x * 25.4).toFloat();
             return x;
         },
         nullptr,
         " Inches  ",
         [](const V& v, Ext) { return n(v.Millimetres) + QStringLiteral(" mm"); }},
        {"PSB",
         {&V::Stroke, &V::RPM},
         [](V& v) { return Ext(v.Stroke) * v.RPM / 6; },
         &T::PSpeed,
         " FPM"},
        {"RPMB",
         {&V::Stroke, &V::PSpeed},
         [](V& v) { return Ext(v.PSpeed) * 6 / v.Stroke; },
         &T::RPM,
         " RPM"},
        {"BHPB",
         {&V::ElevF, &V::HP},
         [](V& v) { return Ext(v.ElevF) / 1000 * 0.03 * v.HP; },
         nullptr,
         " HP"},
        {"HPB",
         {&V::RPM, &V::Torque},
         [](V& v) { return Ext(v.RPM) * v.Torque / 5252; },
         &T::HP,
         " brake horsepower - ",
         [](const V&, Ext h) { return n(h * 0.73549875) + QStringLiteral(" KW"); }},
        {"bTrq",
         {&V::RPM, &V::HP},
         [](V& v) { return Ext(v.HP) / v.RPM * 5252; },
         &T::Torque,
         " pounds-feet"},
    };
    return rows;
}

const std::vector<TAirVol::Conversion>& conversions() {
    using T = TAirVol;
    static const std::vector<T::Conversion> rows{
        {"BoreDblClick", &T::Bore, 0.3937007874015748, 10},      // millimetres to inches
        {"StrokeDblClick", &T::Stroke, 0.3937007874015748, 10},  // millimetres to inches
        {"ElevFDblClick", &T::ElevF, 3.2808398950131235},        // metres to feet
        {"DispFDblClick", &T::DispF, 61.02374409473229},         // litres to cubic inches
        {"ACFMDblClick", &T::ACFM, 35.31466672148859},           // m³/min to CFM
        {"TCFMDblClick", &T::TCFM, 35.31466672148859},           // m³/min to CFM
    };
    return rows;
}

// The launcher's option, read when the double click happens.
bool doubleClickConverts() {
    // With no launcher window this gives false, so every conversion and the NewDispR copy do
    // nothing.
    return Main && Main->DBL->Checked();
}

}  // namespace

// loadDefinition must run first: it fills the control members through bindComponents, and inputs_
// pairs those pointers with variables.
TAirVol::TAirVol(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TAirVol"), QStringLiteral("AirVolumetric")) {
    loadDefinition();
    inputs_ = {
        {RPM, &V::RPM},
        {DispF, &V::DispF},
        {ACFM, &V::ACFM},
        {TCFM, &V::TCFM},
        {MEP, &V::MEP},
        {HP, &V::HP},
        {Torque, &V::Torque},
        {Bore, &V::Bore},
        {Cylinders, &V::Cylinders},
        {Stroke, &V::Stroke},
        {CylVol, &V::CylVol},
        {ChamVol, &V::ChamVol},
        {CompR, &V::CompR},
        {NewDispR, &V::NewDispR},
        {OldDispR, &V::OldDispR},
        {PSpeed, &V::PSpeed},
        {ElevF, &V::ElevF},
        {leHGThick, &V::HGThick},
        {leHGBore, &V::HGBore},
        {leDHieghtC, &V::DHieghtC},
        {leDomeV, &V::DomeV},
    };
}

// Calculation handlers are named button plus "Click". Each lambda captures its row by reference
// into the static table.
void TAirVol::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, RPM);
    QV_CONTROL(b, DispF);
    QV_CONTROL(b, ACFM);
    QV_CONTROL(b, TCFM);
    QV_CONTROL(b, AResult);
    QV_CONTROL(b, MEP);
    QV_CONTROL(b, HP);
    QV_CONTROL(b, Torque);
    QV_CONTROL(b, Bore);
    QV_CONTROL(b, Cylinders);
    QV_CONTROL(b, Stroke);
    QV_CONTROL(b, CylVol);
    QV_CONTROL(b, ChamVol);
    QV_CONTROL(b, CompR);
    QV_CONTROL(b, DispR);
    QV_CONTROL(b, NewDispR);
    QV_CONTROL(b, OldDispR);
    QV_CONTROL(b, PSpeed);
    QV_CONTROL(b, ElevF);
    QV_CONTROL(b, leHGThick);
    QV_CONTROL(b, leHGBore);
    QV_CONTROL(b, leDHieghtC);
    QV_CONTROL(b, leDomeV);
    QV_CONTROL(b, Warn);
    for (const Calculation& c : calculations()) {
        b.handler(QString::fromLatin1(c.button) + QStringLiteral("Click"),
                  [this, &c](QObject*) { calculate(c); });
    }
    for (const Conversion& c : conversions()) {
        b.handler(QString::fromLatin1(c.handler), [this, &c](QObject*) { convert(c); });
    }
    QV_HANDLER(b, NewDispRDblClick);
    QV_HANDLER(b, OldDispRDblClick);
    QV_HANDLER(b, WarnMouseMove);
}

void TAirVol::ResetAirVolFieldColors() {
    // DispR is reset as well: it is a result field that is not in inputs_.
    for (const auto& [edit, variable] : inputs_) edit->setColor(ui::clWindow);
    DispR->setColor(ui::clWindow);
}

// A linear search that returns nullptr for a variable with no field.
ui::TEdit* TAirVol::inputField(float Vars::*variable) const {
    for (const auto& [edit, v] : inputs_) {
        if (v == variable) return edit;
    }
    return nullptr;
}

void TAirVol::calculate(const Calculation& c) {
    ResetAirVolFieldColors();
    std::vector<ui::TEdit*> fields;
    for (float Vars::*variable : c.required) fields.push_back(inputField(variable));
    bool missing = false;
    // One empty field is enough to stop. Every required field is then marked yellow, not only the
    // empty ones.
    for (ui::TEdit* f : fields) missing = missing || f->Text().isEmpty();
    if (missing) {
        AResult->setText(QStringLiteral("Fill the Yellow field(s)"));
        for (ui::TEdit* f : fields) f->setColor(ui::clYellow);
        return;
    }
    // fields and required are index-aligned, so field i is parsed into the variable required[i]
    // names.
    for (std::size_t i = 0; i < fields.size(); ++i)
        rt::tryParseFloat(fields[i]->Text(), v_.*c.required[i]);

    // Everything is computed before anything is written, so an error leaves the fields as
    // they were.
    const Ext value = c.formula(v_);
    const QString number = n(value);
    QString text = number + QString::fromLatin1(c.suffix);
    if (c.more) text += c.more(v_, value);
    // The target gets the number without its suffix, so it can be parsed again as an input.
    if (c.target) (this->*c.target)->setText(number);
    AResult->setText(text);
}

void TAirVol::convert(const Conversion& c) {
    ui::TEdit* field = this->*c.field;
    // Does nothing when the launcher's option is off or the field is empty.
    if (!doubleClickConverts() || field->Text().isEmpty()) return;
    const double value = rt::variantToDouble(field->Text());
    // The product is rounded to double before the divisor step, as the Conversion row describes.
    const double scaled = (Ext(value) * c.factor).toDouble();
    field->setText(n((Ext(scaled) / c.divisor).toDouble()));
}

// Copies the latest displacement ratio into OldDispR, but only when the launcher's option is on.
void TAirVol::NewDispRDblClick(QObject*) {
    if (!DispR->Text().isEmpty() && doubleClickConverts()) OldDispR->setText(DispR->Text());
}

// Copies the latest displacement ratio into NewDispR whenever DispR has text.
void TAirVol::OldDispRDblClick(QObject*) {
    if (!DispR->Text().isEmpty()) NewDispR->setText(DispR->Text());
}

void TAirVol::WarnMouseMove(QObject*, ui::ShiftState, int, int) {
    // The caption is set only when it differs, so repeated mouse moves leave it untouched.
    if (Warn->Caption() != CopyrightCaption) Warn->setCaption(CopyrightCaption);
}
