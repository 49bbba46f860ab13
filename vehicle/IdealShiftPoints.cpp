/*
 * Computes the engine speed after each gear change and the road speed for the shift-points window,
 * and keeps cars for it, both built-in and saved. bindComponents ties the form's named controls to
 * the members; the table's rows are found by names built from a prefix and the row number, such as
 * eG3. Choosing a car in GRL fills the gear and rpm edits either from builtInCars, by list
 * position, or from a .csp file in dataFolder, and then clicks bCalc, which recomputes every row
 * from the edits' texts. Car files are component images of presetEdits in one fixed sequence;
 * fileText and shownText translate numbers between the locale's decimal separator and '.'. The
 * list of names is read from ShiftPoints.csp when the window is shown and written back when it
 * closes.
 */
#include "vehicle/IdealShiftPoints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Locale.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"
#include "shell/QuilvaneMain.h"
#include "ui/ComponentImage.h"
#include "ui/Dialogs.h"

TSP* SP = nullptr;

namespace {

// The combo box's placeholder item: selecting it does nothing, and saving under it is refused.
const QString CarSelection = QStringLiteral("Car Selection");
const QString DataSubFolder = QStringLiteral("Data");
// The list file shares its folder and extension with the car files, so isPlainFileName keeps a car
// from being called ShiftPoints.
const QString ListFileName = QStringLiteral("ShiftPoints.csp");
const QString CarFileExtension = QStringLiteral(".csp");

// "Zero" is the text "0" exactly; "0.0" is a number like any other here.
bool emptyOrZero(const ui::TEdit* e) {
    return e->Text().isEmpty() || e->Text() == QStringLiteral("0");
}

// Road speed in km/h, one decimal, at engine speed rpm in a gear of ratio gear.
QString roadSpeed(int rpm, long double gear, long double tireDiameter, long double rearGear,
                  long double factor) {
    // Miles per hour is rpm × tyre diameter / (rear gear × gear × 336); multiplying by 1.609344
    // gives km/h, and factor scales the result. Example: 3360 rpm, diameter 25, rear gear 2.5,
    // gear 1 and factor 1 give 84000 / 840 = 100 mph, shown as 160.9.
    const rt::Ext speed = rt::Ext(rpm) * tireDiameter / (rt::Ext(rearGear) * gear * 336) *
                          rt::Ext(1.609344L) * factor;
    return rt::floatText(rt::roundTo(speed.value(), 1));
}

// Strips every character at or below U+0020 (space and control characters) from both ends; a
// string made only of such characters gives an empty result.
QString trimmedBlanks(const QString& s) {
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s[first].unicode() <= 0x20) ++first;
    while (last > first && s[last - 1].unicode() <= 0x20) --last;
    return s.mid(first, last - first);
}

// A car file keeps its numbers with ".", whatever the locale they were typed in, so that it
// loads anywhere; texts that are no number are kept as typed.
QString fileText(const QString& path, const QString& shown) {
    // Only values under the path "Text" are rewritten; every other property in the image passes
    // through unchanged.
    if (path != QLatin1String("Text")) return shown;
    return rt::withDecimalSeparator(shown, rt::locale().decimalSeparator, u'.');
}

// A loaded number is shown with the locale's decimal separator: files written with "." and
// those an earlier version wrote under a decimal comma alike.
QString shownText(const QString& path, const QString& stored) {
    if (path != QLatin1String("Text")) return stored;
    // The stored text goes through rt::localNumber first, and then any ',' in that result becomes
    // the locale's separator.
    return rt::withDecimalSeparator(rt::localNumber(stored), u',', rt::locale().decimalSeparator);
}

// Errors of the file operations end the handler in the error dialog.
void reportingErrors(const std::function<void()>& f) {
    // Once a fault occurs inside f, the rest of f is skipped. Code that must know whether f
    // finished sets a flag as its last step, as ReadShiftPreset does.
    ui::application().guard(f);
}

}  // namespace

// Every car lists one more ratio than it has rpms. ApplyBuiltInCarPreset depends on this, and also
// on rpms.size() + 1 staying within Rows; the longest car here has 8 rpms and fills rows 1 to 9.
// The vector is built once, on the first call.
const std::vector<BuiltInCar>& TSP::builtInCars() {
    // Index = position of the car's item in GRL.
    static const std::vector<BuiltInCar> cars = {
        {{"4.23", "2.53", "1.67", "1.23", "1", "0.83", "0.83"},
         {"7000", "7000", "7000", "6600", "6600", "6600"},
         "3.15",
         "25.5787401574803"},
        {{"3.99", "2.65", "1.81", "1.39", "1.16", "1.0", "0.83", "0.83"},
         {"8250", "8250", "8250", "8250", "8250", "8250", "8250"},
         "3.62",
         "26.8543307086614"},
        {{"4.06", "2.40", "1.58", "1.19", "1.00", "0.87", "0.87"},
         {"8250", "8250", "8250", "8250", "8250", "8250"},
         "3.62",
         "26.8543307086614"},
        {{"3.059", "1.625", "1", "0.696", "0.696"},
         {"5900", "5800", "5700", "5000"},
         "3.08",
         "25.744094488189"},
        {{"2.66", "1.78", "1.30", "1", "0.74", "0.50", "0.50"},
         {"5900", "5500", "5500", "5500", "5500", "4800"},
         "3.08",
         "25.744094488189"},
        {{"2.97", "2.07", "1.43", "1", "0.80", "0.62", "0.62"},
         {"6250", "6250", "6250", "6250", "6250", "5500"},
         "3.55",
         "26.346"},
        {{"2.66", "1.78", "1.30", "1", "0.80", "0.63", "0.63"},
         {"6200", "6200", "6200", "6200", "6200", "5500"},
         "3.73",
         "26.854"},
        {{"2.29", "1.61", "1.21", "1", "0.81", "0.67", "0.67"},
         {"6500", "6500", "6500", "6500", "6500", "6500"},
         "3.42",
         "26.594"},
        {{"3.59", "2.19", "1.41", "1", "0.83", "0.83"},
         {"6200", "6200", "6200", "6200", "5500"},
         "3.06",
         "28.681"},
        {{"4.596", "2.724", "1.863", "1.464", "1.231", "1.0", "0.824", "0.685", "0.685"},
         {"6800", "6800", "6800", "6800", "6800", "6800", "6500", "5500"},
         "2.937",
         "26.028"},
        {{"3.66", "2.43", "1.69", "1.32", "1", "0.65", "0.65"},
         {"7000", "7000", "7000", "7000", "7000", "5000"},
         "3.31",
         "27.252"},
    };
    return cars;
}

TSP::TSP(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TSP"), QStringLiteral("IdealShiftPoints")) {
    loadDefinition();
}

void TSP::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, eGRSI);
    QV_CONTROL(b, eGRSF);
    QV_CONTROL(b, eRBS);
    QV_CONTROL(b, eRAS);
    QV_CONTROL(b, eRADS);
    QV_CONTROL(b, bSPC);
    for (int i = 1; i <= Rows; ++i) {
        b.control(QStringLiteral("eG%1").arg(i), eG[i]);
        b.control(QStringLiteral("eR%1").arg(i), eR[i]);
        b.control(QStringLiteral("eRR%1").arg(i), eRR[i]);
        b.control(QStringLiteral("eD%1").arg(i), eD[i]);
        b.control(QStringLiteral("eS%1").arg(i), eS[i]);
    }
    // Slot 0 has no form control. Setting it to null means no pointer member is left unset.
    eG[0] = nullptr;
    eR[0] = eRR[0] = eD[0] = eS[0] = nullptr;
    QV_CONTROL(b, eTD);
    QV_CONTROL(b, eRG);
    QV_CONTROL(b, eF);
    QV_CONTROL(b, bCalc);
    QV_CONTROL(b, GRL);
    QV_CONTROL(b, bbSave);
    QV_CONTROL(b, bbLoad);
    QV_CONTROL(b, bbDelete);
    QV_HANDLER(b, bSPCClick);
    QV_HANDLER(b, bCalcClick);
    QV_HANDLER(b, GRLSelect);
    QV_HANDLER(b, bbSaveClick);
    QV_HANDLER(b, bbLoadClick);
    QV_HANDLER(b, bbDeleteClick);
    QV_HANDLER(b, FormShow);
    QV_HANDLER(b, FormClose);
}

// ---------------------------------------------------------------- single shift

void TSP::bSPCClick(QObject*) {
    // Both results are cleared and repainted first, so an early return below leaves them empty and
    // neutral.
    eRAS->Clear();
    eRADS->Clear();
    eRAS->setColor(ui::clInfoBk);
    eRADS->setColor(ui::clInfoBk);
    // An empty input, or one that is exactly "0", stops here. This also keeps a "0" in eGRSF out
    // of the divisor below.
    if (emptyOrZero(eGRSI) || emptyOrZero(eGRSF) || emptyOrZero(eRBS)) return;
    rt::tryParseFloat(eGRSI->Text(), shiftInto_);
    rt::tryParseFloat(eGRSF->Text(), shiftFrom_);
    rpmBeforeShift_ = rt::parseIntLenient(eRBS->Text());
    // The engine speed scales by the ratio of the two gears and is truncated. Example: shifting
    // from 1.67 into 1.23 at 7000 rpm gives 1.23 / 1.67 × 7000 ≈ 5155.7, shown as 5155.
    rpmAfterShift_ = rt::truncToInt((rt::Ext(shiftInto_) / shiftFrom_ * rpmBeforeShift_).value());
    // A smaller ratio to shift into means the rpm falls, and that result goes to eRAS. An equal or
    // larger ratio sends it to eRADS; only the field that shows the result turns yellow.
    ui::TLabeledEdit* shown = shiftInto_ < shiftFrom_ ? eRAS : eRADS;
    ui::TLabeledEdit* other = shown == eRAS ? eRADS : eRAS;
    shown->setColor(ui::clYellow);
    shown->setText(rt::intText(rpmAfterShift_));
    other->setColor(ui::clInfoBk);
}

// ---------------------------------------------------------------- shift table

void TSP::ResetShiftTable() {
    // Returns the inputs to the window colour and empties the three result columns. bCalcClick
    // then repaints any row that still lacks data.
    for (int i = 1; i <= Rows; ++i) {
        eG[i]->setColor(ui::clWindow);
        eR[i]->setColor(ui::clWindow);
        eRR[i]->Clear();
        eD[i]->Clear();
        eS[i]->Clear();
    }
}

void TSP::bCalcClick(QObject*) {
    // The table's numbers live only during the click, in extended precision.
    long double factor = 1.0L;
    // An empty or "0" factor leaves it at 1, so the speeds are not scaled.
    if (!emptyOrZero(eF)) rt::tryParseFloat(eF->Text(), factor);
    ResetShiftTable();

    // A ratio or diameter that is not a number counts as missing, as an empty one does.
    long double tireDiameter = 0;
    long double rearGear = 0;
    // Without both values the speed column stays empty, but the rpm columns are still filled.
    const bool withSpeed = !emptyOrZero(eTD) && !emptyOrZero(eRG) &&
                           rt::tryParseFloat(eTD->Text(), tireDiameter) &&
                           rt::tryParseFloat(eRG->Text(), rearGear);

    // Each pass pairs row i with row i + 1, so the loop stops at Rows - 1 and the last row is only
    // ever the next gear of a pair.
    for (int i = 1; i < Rows; ++i) {
        long double gear = 0;
        long double next = 0;
        // A pair needs the row's own ratio, its rpm and the next row's ratio; the next row's rpm
        // is not needed.
        const bool ready = !emptyOrZero(eG[i]) && !emptyOrZero(eG[i + 1]) && !emptyOrZero(eR[i]) &&
                           rt::tryParseFloat(eG[i]->Text(), gear) &&
                           rt::tryParseFloat(eG[i + 1]->Text(), next);
        if (!ready) {
            // Every incomplete pair is painted, including the empty rows after the last gear. A
            // six-speed car that fills ratios up to row 7 leaves rows 7 to 10 yellow.
            eG[i]->setColor(ui::clYellow);
            eG[i + 1]->setColor(ui::clYellow);
            eR[i]->setColor(ui::clYellow);
            // eR[Rows] is never a row's own rpm within a pair, so it is painted together with the
            // last pair.
            if (i + 1 == Rows) eR[Rows]->setColor(ui::clYellow);
            continue;
        }
        const int rpm = rt::parseIntLenient(eR[i]->Text());
        // Example: shifting from gear 4.23 into 2.53 at 7000 rpm gives 2.53 / 4.23 × 7000 ≈
        // 4186.8, which truncates to 4186, and the drop shown is 2814.
        const int after = rt::truncToInt((rt::Ext(next) / gear * rpm).value());
        eRR[i]->setText(rt::intText(after));
        // The subtraction is done in 64 bits, so the difference of two int values cannot overflow.
        eD[i]->setText(rt::intText(static_cast<qint64>(rpm) - after));
        if (!withSpeed) continue;
        eS[i]->setText(roadSpeed(rpm, gear, tireDiameter, rearGear, factor));
        // The upper gears also show the next gear's road speed, so that a top gear typed in
        // without its ratio repeated still shows one.
        if (i >= 6 && !eR[i + 1]->Text().isEmpty()) {
            // Row Rows is never the first row of a pair, so this is the only place its speed is
            // set. For rows 7 to 9, a later pass that has data overwrites the value written here.
            const int nextRpm = rt::parseIntLenient(eR[i + 1]->Text());
            eS[i + 1]->setText(roadSpeed(nextRpm, next, tireDiameter, rearGear, factor));
        }
    }
}

// ---------------------------------------------------------------- built-in cars

void TSP::ApplyBuiltInCarPreset(int index) {
    const auto& cars = builtInCars();
    // An index outside builtInCars does nothing.
    if (index < 0 || index >= static_cast<int>(cars.size())) return;
    const BuiltInCar& car = cars[static_cast<size_t>(index)];
    // The built-in ratio, rear-gear and diameter texts go through rt::localDecimals before they
    // are shown. The rpms are whole numbers and are shown as written.
    const auto number = [](const char* text) {
        return rt::localDecimals(QString::fromLatin1(text));
    };
    // The car's rpm count decides how many rows, 1 to gears, get a gear and an rpm.
    const int gears = static_cast<int>(car.rpms.size());
    for (int i = 1; i <= gears; ++i) {
        eG[i]->setText(number(car.ratios[static_cast<size_t>(i - 1)]));
        eR[i]->setText(QString::fromLatin1(car.rpms[static_cast<size_t>(i - 1)]));
    }
    // Row gears + 1 gets the repeated top ratio and no rpm, which gives the top gear's row a pair.
    // That pair shows an after-shift rpm equal to its own rpm, a drop of 0, and the top gear's
    // speed.
    eG[gears + 1]->setText(number(car.ratios.back()));
    eR[gears + 1]->Clear();
    // Rows left over from a longer car are emptied. eF keeps its value.
    for (int i = gears + 2; i <= Rows; ++i) {
        eG[i]->Clear();
        eR[i]->Clear();
    }
    eRG->setText(number(car.rearGear));
    eTD->setText(number(car.tireDiameter));
    // Recomputes the table with the new values, just as after a file is loaded.
    bCalc->Click();
}

void TSP::GRLSelect(QObject*) {
    const QString text = GRL->Text();
    if (text == CarSelection || text.isEmpty()) return;
    // By position: whatever item stands at a built-in car's place applies that car.
    const int index = GRL->ItemIndex();
    // Items beyond the built-in places are treated as names of saved cars.
    if (index >= 0 && index < static_cast<int>(builtInCars().size())) {
        ApplyBuiltInCarPreset(index);
        return;
    }
    LoadShiftPreset(text);
}

// ---------------------------------------------------------------- car files

QString TSP::dataFolder() {
    // ExeFolder is used as given. The result ends with the platform's separator, so a file name
    // can be appended directly.
    return ExeFolder + DataSubFolder + QDir::separator();
}

bool TSP::isPlainFileName(const QString& name) {
    // Refuses names that point to no ordinary file in the folder: empty, "." and "..", and any
    // name holding a path or drive separator.
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..")) return false;
    // The list's own file is no car file, in any letter case.
    if ((name + CarFileExtension).compare(ListFileName, Qt::CaseInsensitive) == 0) return false;
    return !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':');
}

// The order is eG1, eR1, eG2, eR2 and so on up to eG10, eR10, then eRG, eTD and eF, which makes 23
// edits. Saving writes in this sequence and ReadShiftPreset reads back in the same one.
std::vector<ui::TEdit*> TSP::presetEdits() const {
    std::vector<ui::TEdit*> edits;
    for (int i = 1; i <= Rows; ++i) {
        edits.push_back(eG[i]);
        edits.push_back(eR[i]);
    }
    edits.push_back(eRG);
    edits.push_back(eTD);
    edits.push_back(eF);
    return edits;
}

void TSP::bbSaveClick(QObject*) {
    const QString name = GRL->Text();
    // The placeholder, and any name isPlainFileName refuses, are turned back with a dialog before
    // anything is written.
    if (name == CarSelection || !isPlainFileName(name)) {
        ui::dialogs().messageDlg(QStringLiteral("Enter a Car Name: ") + name,
                                 ui::MsgDlgType::mtInformation, {ui::MsgDlgBtn::mbOK});
        return;
    }
    reportingErrors([&] {
        // mkdir leaves an existing folder alone. The write below needs the folder to exist.
        QDir().mkdir(dataFolder());
        // A name found anywhere in the list's text is not added again.
        QString listText;
        // Example: saving "GT" while "GTO" is listed adds nothing, because "GT" occurs in
        // "GTO\r\n".
        for (const QString& item : GRL->Items()) listText += item + QStringLiteral("\r\n");
        if (!listText.contains(name)) GRL->itemsAdd(name);
        QByteArray images;
        // Each edit's image goes into one buffer in presetEdits order, and its Text value passes
        // through fileText.
        for (ui::TEdit* e : presetEdits()) ui::writeComponentImage(images, e, fileText);
        // The new buffer replaces the whole file.
        ui::writeWholeFile(dataFolder() + name + CarFileExtension, images);
    });
}

void TSP::bbLoadClick(QObject*) {
    if (!GRL->Text().isEmpty()) LoadShiftPreset(GRL->Text());
}

void TSP::LoadShiftPreset(const QString& name) {
    // A name made only of blanks or control characters is ignored, with no dialog.
    if (trimmedBlanks(name).isEmpty()) return;
    const QString path = dataFolder() + name + CarFileExtension;
    if (isPlainFileName(name) && QFileInfo(path).isFile()) {
        // The table is recalculated only after the whole file has been read.
        if (ReadShiftPreset(path)) bCalc->Click();
        return;
    }
    // This is reached both for a missing file and for a name isPlainFileName refuses. Only the
    // list entry can be removed; no file is touched.
    const int answer = ui::dialogs().messageDlg(
        name + QStringLiteral(" Not found!\nRemove from list?"), ui::MsgDlgType::mtInformation,
        {ui::MsgDlgBtn::mbYes, ui::MsgDlgBtn::mbNo});
    if (answer != ui::mrYes) return;
    // The first item with that name is removed. If the name is not listed, nothing changes.
    const int index = GRL->itemsIndexOf(name);
    if (index >= 0) GRL->itemsDelete(index);
}

bool TSP::ReadShiftPreset(const QString& path) {
    // Stays false if any step inside the guard faults.
    bool read = false;
    reportingErrors([&] {
        QFile file(path);
        ui::openForReading(file);
        ui::ImageReader reader(file, shownText);
        // An edit that was empty when the car was saved has no text in the file: it is empty
        // in the loaded car too, whatever it showed before.
        for (ui::TEdit* e : presetEdits()) {
            if (!reader.readComponent(e).contains(QStringLiteral("Text"))) e->Clear();
        }
        // Set last, so it is true only after every edit has been read.
        read = true;
    });
    return read;
}

void TSP::bbDeleteClick(QObject*) {
    const QString name = GRL->Text();
    const int answer = ui::dialogs().messageDlg(
        QStringLiteral("Are you sure you want to remove ") + name +
            QStringLiteral(" from the list?\nThe actual file will not be deleted."),
        ui::MsgDlgType::mtWarning, {ui::MsgDlgBtn::mbYes, ui::MsgDlgBtn::mbNo});
    // Only the list item is removed and the .csp file stays in Data. The shortened list reaches
    // ShiftPoints.csp when the window closes.
    if (answer != ui::mrYes) return;
    const int index = GRL->itemsIndexOf(name);
    if (index >= 0) GRL->itemsDelete(index);
}

void TSP::FormShow(QObject*) {
    reportingErrors([&] {
        const QString path = dataFolder() + ListFileName;
        // Without a list file, GRL keeps whatever items it already has.
        if (!QFileInfo(path).isFile()) return;
        QFile file(path);
        ui::openForReading(file);
        // GRL is restored from the image that FormClose wrote.
        ui::ImageReader(file).readComponent(GRL);
    });
}

void TSP::FormClose(QObject*, ui::CloseAction&) {
    reportingErrors([&] {
        // The folder is created here too, because the window may close before any car was saved.
        // The list file is overwritten with GRL's full image.
        QDir().mkdir(dataFolder());
        ui::writeWholeFile(dataFolder() + ListFileName, ui::componentImage(GRL));
    });
}
