/*
 * Works out how the room on the inner side of a wheel and the reach of its outer edge change when
 * one wheel is swapped for another. calcClick reads both widths in inches and converts them to mm.
 * It then takes half the width plus the offset as the inside figure and half the width minus the
 * offset as the outside figure, and writes the two differences to CR. The step buttons change one
 * field and then click calc, so the result is recomputed after each step.
 */
#include "vehicle/offset.h"

#include <algorithm>
#include <limits>

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

// Null until a window is created and assigned.
TOC* OC = nullptr;

// The control layout is loaded here, before any handler can run.
TOC::TOC(QWidget* owner) : ui::Window(owner, QStringLiteral("TOC"), QStringLiteral("offset")) {
    loadDefinition();
}

void TOC::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, CWWt);
    QV_CONTROL(b, CWWidth);
    QV_CONTROL(b, Label1);
    QV_CONTROL(b, S3);
    QV_CONTROL(b, A3);
    QV_CONTROL(b, CWOt);
    QV_CONTROL(b, CWOffset);
    QV_CONTROL(b, Label4);
    QV_CONTROL(b, S);
    QV_CONTROL(b, A);
    QV_CONTROL(b, NWWt);
    QV_CONTROL(b, NWWidth);
    QV_CONTROL(b, Label2);
    QV_CONTROL(b, S4);
    QV_CONTROL(b, A4);
    QV_CONTROL(b, NWOt);
    QV_CONTROL(b, NWOffset);
    QV_CONTROL(b, Label3);
    QV_CONTROL(b, S2);
    QV_CONTROL(b, A2);
    QV_CONTROL(b, CR);
    QV_CONTROL(b, calc);
    QV_HANDLER(b, calcClick);
    QV_HANDLER(b, AClick);
    QV_HANDLER(b, SClick);
    QV_HANDLER(b, A2Click);
    QV_HANDLER(b, S2Click);
    QV_HANDLER(b, A3Click);
    QV_HANDLER(b, S3Click);
    QV_HANDLER(b, A4Click);
    QV_HANDLER(b, S4Click);
}

void TOC::calcClick(QObject*) {
    // A single empty field stops the calculation before any stored value is overwritten.
    for (ui::TEdit* field : {CWWidth, CWOffset, NWWidth, NWOffset}) {
        if (field->Text().isEmpty()) {
            CR->setText(QStringLiteral("Error: Empty Field: "));
            return;
        }
    }

    rt::tryParseFloat(CWWidth->Text(), CurrentWidthIn);
    CurrentWidthMm = (rt::Ext(CurrentWidthIn) * 25.4L).toDouble();
    rt::tryParseFloat(CWOffset->Text(), CurrentOffsetMm);
    rt::tryParseFloat(NWWidth->Text(), NewWidthIn);
    NewWidthMm = (rt::Ext(NewWidthIn) * 25.4L).toDouble();
    rt::tryParseFloat(NWOffset->Text(), NewOffsetMm);

    // Example: an 8 in width (203.2 mm) with a 35 mm offset gives 136.6 mm inside and 66.6 mm
    // outside.
    CurrentInsideMm = (rt::Ext(CurrentWidthMm) / 2 + CurrentOffsetMm).toDouble();
    CurrentOutsideMm = (rt::Ext(CurrentWidthMm) / 2 - CurrentOffsetMm).toDouble();
    NewInsideMm = (rt::Ext(NewWidthMm) / 2 + NewOffsetMm).toDouble();
    NewOutsideMm = (rt::Ext(NewWidthMm) / 2 - NewOffsetMm).toDouble();

    // The prefix and suffixes are reset because the zero branch below sets no OutsidePrefix, which
    // would otherwise keep the previous run's text.
    CR->Clear();
    InsideChangeMm = 0;
    OutsideChangeMm = 0;
    InsideSuffix.clear();
    OutsidePrefix.clear();
    OutsideSuffix.clear();

    // Current minus new. With a new wheel of 9 in and 35 mm (149.3 inside) against the example,
    // this gives -12.7, so "LESS" is shown. Rounding happens before the zero test.
    InsideChangeMm =
        rt::Ext(rt::roundTo((rt::Ext(CurrentInsideMm) - NewInsideMm).value(), 3)).toDouble();
    if (InsideChangeMm < 0)
        InsideSuffix = QStringLiteral("mm LESS ");
    else if (InsideChangeMm > 0)
        InsideSuffix = QStringLiteral("mm MORE ");
    else
        InsideSuffix = QStringLiteral(" THE SAME ");
    // The number is left out when it is zero, so only " THE SAME " is shown.
    CR->setText(QStringLiteral("The inside clearance will be ") +
                (InsideChangeMm != 0 ? rt::floatText(InsideChangeMm) : QString()) + InsideSuffix);
    CR->linesAdd(QString());

    // New minus current, the reverse of the inside sign. In the example 79.3 - 66.6 = 12.7 gives
    // "EXTEND an Extra 12.7mm".
    OutsideChangeMm =
        rt::Ext(rt::roundTo((rt::Ext(NewOutsideMm) - CurrentOutsideMm).value(), 3)).toDouble();
    if (OutsideChangeMm > 0) {
        OutsidePrefix = QStringLiteral("EXTEND an Extra ");
        OutsideSuffix = QStringLiteral("mm ");
    } else if (OutsideChangeMm < 0) {
        OutsidePrefix = QStringLiteral("RETRACT ");
        OutsideSuffix = QStringLiteral("mm ");
    } else {
        OutsideSuffix = QStringLiteral("THE SAME");
    }
    // Appends to the inside line and the empty line already in CR.
    CR->setText(CR->Text() + QStringLiteral("The outside clearance will ") + OutsidePrefix +
                (OutsideChangeMm != 0 ? rt::floatText(OutsideChangeMm) : QString()) +
                OutsideSuffix);
}

void TOC::stepOffset(ui::TEdit* field, int step) {
    // Offsets step as whole millimetres, so any fraction typed is lost on a step.
    OffsetStepScratch = rt::parseIntLenient(field->Text());
    // Stepping past the ends of the range stays at the end instead of wrapping round.
    const qint64 stepped =
        std::clamp<qint64>(qint64(OffsetStepScratch) + step, std::numeric_limits<int>::min(),
                           std::numeric_limits<int>::max());
    field->setText(rt::intText(stepped));
    OffsetStepScratch = 0;
    calc->Click();
}

// The callers pass steps of half an inch.
void TOC::stepWidth(ui::TEdit* field, double& widthIn, long double step) {
    rt::tryParseFloat(field->Text(), widthIn);
    field->setText(rt::floatText((rt::Ext(widthIn) + step).value()));
    // The field's last good value is what it now shows, even if the calculation stops early.
    rt::tryParseFloat(field->Text(), widthIn);
    calc->Click();
}

// A and S step the current offset, and A2 and S2 step the new one. A3/S3 and A4/S4 step the
// current and new widths.
void TOC::AClick(QObject*) {
    stepOffset(CWOffset, +1);
}
void TOC::SClick(QObject*) {
    stepOffset(CWOffset, -1);
}
void TOC::A2Click(QObject*) {
    stepOffset(NWOffset, +1);
}
void TOC::S2Click(QObject*) {
    stepOffset(NWOffset, -1);
}
void TOC::A3Click(QObject*) {
    stepWidth(CWWidth, CurrentWidthIn, +0.5L);
}
void TOC::S3Click(QObject*) {
    stepWidth(CWWidth, CurrentWidthIn, -0.5L);
}
void TOC::A4Click(QObject*) {
    stepWidth(NWWidth, NewWidthIn, +0.5L);
}
void TOC::S4Click(QObject*) {
    stepWidth(NWWidth, NewWidthIn, -0.5L);
}
