/*
 * Drives the centre-of-gravity window from one table in which each row names a button handler, the
 * inputs it needs, a formula over their parsed numbers, an optional field that receives the bare
 * result, and a unit suffix. bindComponents binds every input edit by its name string and hooks
 * each row's handler to calculate. calculate checks the row's fields, parses them into inputs,
 * evaluates the formula in Ext and writes AResult. Copy targets let rows chain: cgHeight fills
 * eCGH and bDWT fills eDWT. bWTH turns eDWT into eWT, bGF turns eWT into eGF, and bWT, bCnt and
 * bLWT read eGF, which bLA also writes.
 */
#include "vehicle/CenterOfGravity.h"

#include <array>

#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "shell/QuilvaneMain.h"

TCOG* COG = nullptr;

namespace {

using rt::Ext;
using In = TCOG::Inputs;
using F = TCOG::Field;

// An input: its edit and the variable its text is parsed into.
#define FIELD(name) constexpr F name = {#name, &TCOG::name, &In::name}

// The macro stringifies one token into the lookup name and also uses it as both the TCOG member
// and the Inputs member, so each name keeps the edit, its binding string and its variable in step.
FIELD(RWW);
FIELD(eOW);
FIELD(eWB);
FIELD(WOLS);
FIELD(LWB);
FIELD(RWB);
FIELD(AW);
FIELD(DR);
FIELD(eFWT);
FIELD(eFG);
FIELD(eFD);
FIELD(eRSI);
FIELD(eRSF);
FIELD(eRBS);
FIELD(eWT);
FIELD(eRR);
FIELD(eDWT);
FIELD(eCGH);
FIELD(eGF);
FIELD(eR);
FIELD(eTR);
FIELD(eWTr);

// The colour reset's order.
constexpr std::array allInputs{RWW,  eOW,  eWB,  WOLS, LWB, RWB,  AW,   DR,  eFWT, eFG, eFD,
                               eRSI, eRSF, eRBS, eWT,  eRR, eDWT, eCGH, eGF, eR,   eTR, eWTr};

// A field may sit in several lists; eOW is in seven of the twelve, so filling it once serves most
// buttons.
constexpr std::array cgLBFWLFields{RWW, eOW, eWB};
constexpr std::array cgLOCHSLFields{eWTr, WOLS, eOW};
constexpr std::array cgHeightFields{LWB, RWB, AW, DR, eOW};
constexpr std::array bDWTFields{eFWT, eFG, eFD};
constexpr std::array bDTFields{eFWT, eFG};
constexpr std::array bRASFields{eRSI, eRSF, eRBS};
constexpr std::array bGFFields{eWT, eOW};
constexpr std::array bWTHFields{eDWT, eRR};
constexpr std::array bWTFields{eOW, eCGH, eWB, eGF};
constexpr std::array bCntFields{eOW, eGF};
constexpr std::array bLAFields{eR, eTR};
constexpr std::array bLWTFields{eOW, eCGH, eWTr, eGF};

// 2 and 12 are single constants, 0.85 and 1.227 double ones.
const TCOG::Calculation table[] = {
    {"cgLBFWLClick", cgLBFWLFields, [](const In& v) { return Ext(v.RWW) / v.eOW * v.eWB; }, nullptr,
     " Inches", false},
    {"cgLOCHSLClick", cgLOCHSLFields,
     [](const In& v) { return Ext(v.eWTr) / 2.0f - (Ext(v.WOLS) / v.eOW * v.eWTr); }, nullptr,
     " Inches", false},
    {"cgHeightClick", cgHeightFields,
     [](const In& v) { return (Ext(v.LWB) * v.RWB * v.AW) / (Ext(v.DR) * v.eOW); }, &TCOG::eCGH,
     " Inches", false},
    {"bDWTClick", bDWTFields, [](const In& v) { return Ext(v.eFWT) * v.eFG * v.eFD * 0.85; },
     &TCOG::eDWT, " pounds-feet", false},
    {"bDTClick", bDTFields, [](const In& v) { return Ext(v.eFWT) * v.eFG; }, nullptr,
     " pounds-feet", false},
    {"bRASClick", bRASFields, [](const In& v) { return Ext(v.eRSI) / v.eRSF * v.eRBS; }, nullptr,
     " RPM", false},
    {"bGFClick", bGFFields, [](const In& v) { return Ext(v.eWT) / v.eOW; }, &TCOG::eGF, " g",
     false},
    {"bWTHClick", bWTHFields, [](const In& v) { return Ext(v.eDWT) / (Ext(v.eRR) / 2.0f / 12.0f); },
     &TCOG::eWT, " pounds", false},
    {"bWTClick", bWTFields, [](const In& v) { return Ext(v.eOW) * v.eCGH / v.eWB * v.eGF; },
     nullptr, " pounds", false},
    {"bCntClick", bCntFields, [](const In& v) { return Ext(v.eOW) * v.eGF; }, nullptr, " pounds",
     false},
    {"bLAClick", bLAFields, [](const In& v) { return Ext(v.eR) / (Ext(v.eTR) * v.eTR) * 1.227; },
     &TCOG::eGF, " g", true},
    {"bLWTClick", bLWTFields, [](const In& v) { return Ext(v.eOW) * v.eCGH / v.eWTr * v.eGF; },
     nullptr, " pounds", false},
};

}  // namespace

// The table has static storage, so the references to its rows held by the bound handlers stay
// valid for the life of the program.
std::span<const TCOG::Calculation> TCOG::calculations() {
    return table;
}

void ResetCOGFieldColors() {
    // It goes through the global COG rather than an object, so COG must point at the window before
    // any call.
    for (const F& f : allInputs) (COG->*f.edit)->setColor(ui::clWindow);
}

TCOG::TCOG(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TCOG"), QStringLiteral("CenterOfGravity")) {
    loadDefinition();
}

void TCOG::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    for (const F& f : allInputs) b.control(QString::fromLatin1(f.name), this->*f.edit);
    QV_CONTROL(b, AResult);
    QV_CONTROL(b, RWWL);
    QV_CONTROL(b, OWL);
    QV_CONTROL(b, WOLSL);
    QV_CONTROL(b, LWL);
    QV_CONTROL(b, RWL);
    QV_CONTROL(b, WBL);
    QV_CONTROL(b, TL);
    QV_CONTROL(b, AWL);
    QV_CONTROL(b, DRL);
    QV_CONTROL(b, cgHL);
    QV_CONTROL(b, FTL);
    QV_CONTROL(b, FGL);
    QV_CONTROL(b, DWTL);
    QV_CONTROL(b, gFL);
    QV_CONTROL(b, RSIL);
    QV_CONTROL(b, RSFL);
    QV_CONTROL(b, FDL);
    QV_CONTROL(b, WTL);
    QV_CONTROL(b, RRL);
    QV_CONTROL(b, TRL);
    QV_CONTROL(b, RL);
    QV_CONTROL(b, RBSL);
    QV_CONTROL(b, Warn);
    QV_CONTROL(b, cgLBFWL);
    QV_CONTROL(b, cgLOCHSL);
    QV_CONTROL(b, cgHeight);
    QV_CONTROL(b, bGF);
    QV_CONTROL(b, bWT);
    QV_CONTROL(b, bWTH);
    QV_CONTROL(b, bCnt);
    QV_CONTROL(b, bDWT);
    QV_CONTROL(b, bLA);
    QV_CONTROL(b, bLWT);
    QV_CONTROL(b, bRAS);
    QV_CONTROL(b, bDT);
    QV_HANDLER(b, WarnMouseMove);
    for (const Calculation& c : calculations()) {
        // c refers into the static table, which outlives the window, so the lambda may keep it by
        // reference.
        b.handler(QString::fromLatin1(c.handler), [this, &c](QObject*) { calculate(c); });
    }
}

void TCOG::calculate(const Calculation& c) {
    // Clears the yellow left on any input by an earlier refused click before this row is checked.
    ResetCOGFieldColors();
    // One empty field is enough: the message is shown, every required field of the row turns
    // yellow, filled or not, and nothing is parsed or changed.
    for (const Field& f : c.required) {
        if (!(this->*f.edit)->Text().isEmpty()) continue;
        AResult->setText(QStringLiteral("Fill the Yellow field(s)"));
        for (const Field& g : c.required) (this->*g.edit)->setColor(ui::clYellow);
        return;
    }
    // Parsing waits until every required field is non-empty, so a refused click leaves inputs as
    // it was.
    for (const Field& f : c.required) rt::tryParseFloat((this->*f.edit)->Text(), inputs.*f.value);
    // For cgLBFWL, RWW 1800, eOW 3600 and eWB 100 give 1800 / 3600 × 100 = 50, shown as 50 Inches.
    // For bWTH, eRR 24 makes the divisor 24 / 2 / 12 = 1, so eDWT 500 gives 500, which is copied
    // into eWT.
    const Ext result = c.formula(inputs);
    long double value;
    // Only bLA's row is single: its result is narrowed to float and kept in LateralAcceleration
    // before display, while the other rows are shown at double precision.
    if (c.single) {
        LateralAcceleration = result.toFloat();
        value = LateralAcceleration;
    } else {
        value = result.toDouble();
    }
    AResult->setText(rt::floatText(value));
    // The copy is taken before the suffix is appended, so the target gets a bare number that later
    // rows can parse.
    if (c.copyTarget) (this->*c.copyTarget)->setText(AResult->Text());
    AResult->setText(AResult->Text() + QString::fromLatin1(c.suffix));
}

void TCOG::WarnMouseMove(QObject*, ui::ShiftState, int, int) {
    if (Warn->Caption() != CopyrightCaption) Warn->setCaption(CopyrightCaption);
}
