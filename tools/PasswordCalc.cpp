#include "tools/PasswordCalc.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

TfPasswordCalc* fPasswordCalc = nullptr;

namespace {

// Reads a non-empty field into its value, or shows the value in the emptied field.
void readOrShow(ui::TLabeledEdit* field, double& value) {
    if (field->Text().isEmpty())
        field->setText(rt::floatText(value));
    else
        value = rt::Ext(rt::parseFloat(field->Text())).toDouble();
}

// The unit ladder: each rung divides the time by its factor and keeps it when it is below
// the limit. A month counts 30 days and a year 12 such months.
struct Rung {
    double factor;
    double limit;
    const char* unit;
};
constexpr Rung ladder[] = {
    {1, 60, " Seconds"}, {60, 180, " Minutes"}, {60, 72, " Hours"},        {24, 90, " Days"},
    {30, 36, " Months"}, {12, 100, " Years"},   {100, 1000, " Centuries"},
};

}  // namespace

TfPasswordCalc::TfPasswordCalc(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfPasswordCalc"), QStringLiteral("PasswordCalc")) {
    loadDefinition();
}

void TfPasswordCalc::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, gbSearch);
    QV_CONTROL(b, lePassLength);
    QV_CONTROL(b, lePassPerSec);
    QV_CONTROL(b, lePCn);
    QV_CONTROL(b, gbChars);
    QV_CONTROL(b, cbCharsLC);
    QV_CONTROL(b, cbCharsUC);
    QV_CONTROL(b, cbDigits);
    QV_CONTROL(b, cbSymbols);
    QV_CONTROL(b, cbAll);
    QV_CONTROL(b, leNOfChars);
    QV_CONTROL(b, bCalcPass);
    QV_CONTROL(b, mResults);
    QV_HANDLER(b, bCalcPassClick);
}

void TfPasswordCalc::bCalcPassClick(QObject*) {
    readOrShow(lePassLength, length_);
    readOrShow(lePassPerSec, speed_);
    readOrShow(lePCn, computers_);

    if (!cbCharsLC->Checked() && !cbCharsUC->Checked() && !cbDigits->Checked() &&
        !cbSymbols->Checked() && !cbAll->Checked() && leNOfChars->Text().isEmpty())
        cbAll->setChecked(true);
    chars_ = 0;
    if (cbCharsLC->Checked()) chars_ += 26;
    if (cbCharsUC->Checked()) chars_ += 26;
    if (cbDigits->Checked()) chars_ += 10;
    if (cbSymbols->Checked()) chars_ += 33;
    if (cbAll->Checked()) chars_ = 95;
    if (!leNOfChars->Text().isEmpty()) chars_ = rt::parseInt(leNOfChars->Text());

    // Seconds; a zero speed or count, or a time beyond the double range, is the run time's
    // floating-point error.
    time_ = (rt::power(chars_, length_) / speed_ / computers_).toDouble();
    unit_ = QStringLiteral(" Millennia");
    bool placed = false;
    for (const Rung& rung : ladder) {
        time_ = (rt::Ext(time_) / rung.factor).toDouble();
        if (time_ < rung.limit) {
            unit_ = QString::fromLatin1(rung.unit);
            placed = true;
            break;
        }
    }
    if (!placed) time_ = (rt::Ext(time_) / 10).toDouble();

    mResults->linesClear();
    mResults->linesAdd(rt::floatText(computers_) +
                       QStringLiteral(" Computer(s) with a processing power of ") +
                       rt::floatText(speed_) + QStringLiteral(" passwords per second"));
    mResults->linesAdd(QStringLiteral("Would take a Brute Force Attack around ") +
                       rt::floatText(rt::roundTo(time_, 0)) + u' ' + unit_ +
                       QStringLiteral(" to complete"));
}
