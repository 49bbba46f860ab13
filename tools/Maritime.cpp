/*
 * Three checks for shipping identifiers share one window: a container code of four letters and six
 * digits with an optional check digit, a seven-digit IMO ship number, and a nine-character MMSI
 * decoded against two tables. Each check shows its verdict in a colored shape and in the two
 * status bar panels: lime for a match, red for a rejected or wrong number, and yellow for a
 * warning. The constructor parses both tables once from the items of two combo boxes, and the MMSI
 * lookups read only those parsed rows. Return in the entry fields starts the same checks as the
 * buttons.
 */
#include "tools/Maritime.h"

#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Text.h"
#include "ui/Dialogs.h"

TfMaritime* fMaritime = nullptr;

namespace {

void beep() {
    ui::dialogs().beep(ui::BeepKind::Information);
}

}  // namespace

// Letter values run upward from 10, skipping every multiple of 11: A is 10, B is 12 (11 skipped),
// K is 21, L is 23, U is 32, V is 34 and Z is 38.
constexpr std::array<int, 26> ContainerLetterValues = [] {
    std::array<int, 26> values{};
    int value = 10;
    for (int& v : values) {
        if (value % 11 == 0) ++value;
        v = value++;
    }
    return values;
}();

int containerLetterValue(QChar letter) {
    const char16_t c = letter.unicode();
    // Only A to Z are mapped; anything else, such as a digit in the owner code, throws.
    if (c < u'A' || c > u'Z')
        throw rt::EConvertError(QString::fromLatin1(rt::msg::InvalidInteger).arg(letter));
    return ContainerLetterValues[c - u'A'];
}

// Always returns exactly pieces strings, so callers can index every position. cut is the separator
// character at which a piece ends, so the text before it stays with the left piece: with " - " and
// '-', "201 - X - Y" splits into "201 ", " X " and " Y". A missing separator adds an empty piece
// and leaves the rest for the last one; e.g. "A;B" split into four gives "A", "", "", "B".
std::vector<QString> splitListItem(const QString& item, const QString& separator, QChar cut,
                                   int pieces) {
    const qsizetype cutAt = separator.indexOf(cut);
    QString rest = rt::trim(item);
    std::vector<QString> out;
    for (int i = 0; i + 1 < pieces; ++i) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0) {
            out.emplace_back();
            continue;
        }
        out.push_back(rest.left(at + cutAt));
        rest = rest.mid(at + cutAt + 1);
    }
    out.push_back(rest);
    return out;
}

TfMaritime::TfMaritime(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfMaritime"), QStringLiteral("Maritime")) {
    loadDefinition();
    // The lights only show; they take no mouse input.
    for (ui::TShape* light : {ResultColor, IMOResultColor, MMSIResultColor})
        light->setEnabledProperty(false);
    // Parsing runs after loadDefinition, because both tables are read from combo box items held in
    // the definition.
    ParseMidTable();
    ParseCirmTable();
}

void TfMaritime::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, iMartimeBgImage);
    QV_CONTROL(b, GroupBox1);
    QV_CONTROL(b, bbCNCheck);
    QV_CONTROL(b, leContainerLtr);
    QV_CONTROL(b, leContainerNum);
    QV_CONTROL(b, leCheckDigit);
    QV_CONTROL(b, ResultColor);
    QV_CONTROL(b, GroupBox2);
    QV_CONTROL(b, bbIMOCheck);
    QV_CONTROL(b, leIMO);
    QV_CONTROL(b, leIMOCheckDigit);
    QV_CONTROL(b, IMOResultColor);
    QV_CONTROL(b, GroupBox3);
    QV_CONTROL(b, bbMMSI);
    QV_CONTROL(b, leMMSI);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, MMSIResultColor);
    QV_CONTROL(b, GroupBox4);
    QV_CONTROL(b, InfoMemo2);
    QV_CONTROL(b, cbMaritimeIDDigits);
    QV_CONTROL(b, cbCIRM_ID);
    QV_CONTROL(b, SBar1);
    QV_HANDLER(b, bbCNCheckClick);
    QV_HANDLER(b, leContainerLtrChange);
    QV_HANDLER(b, leContainerLtrKeyUp);
    QV_HANDLER(b, leContainerNumKeyUp);
    QV_HANDLER(b, bbIMOCheckClick);
    QV_HANDLER(b, leIMOKeyUp);
    QV_HANDLER(b, leIMOCheckDigitDblClick);
    QV_HANDLER(b, bbMMSIClick);
    QV_HANDLER(b, leMMSIKeyUp);
}

void TfMaritime::setPanel(int index, const QString& text) {
    // Nothing is written when the bar gives no panel at that index.
    if (ui::TStatusPanel* panel = SBar1->Panels()->Items(index)) panel->setText(text);
}

void TfMaritime::clearPanels() {
    setPanel(0, QString());
    setPanel(1, QString());
}

void TfMaritime::addLines(const QStringList& lines) {
    for (const QString& line : lines) InfoMemo2->linesAdd(line);
}

// ---------------------------------------------------------------- container numbers

void TfMaritime::bbCNCheckClick(QObject*) {
    ResultColor->Brush()->setColor(ui::clBtnFace);
    leContainerLtr->setColor(ui::clWindow);
    clearPanels();
    try {
        const QString ownerText = leContainerLtr->Text();
        const QString numberText = leContainerNum->Text();
        // The owner code must be exactly four characters and the number at least six; characters
        // after the seventh are ignored.
        if (numberText.isEmpty() || ownerText.isEmpty() || numberText.size() < 6 ||
            ownerText.size() != 4) {
            beep();
            setPanel(0, QStringLiteral("Please fill in the correct container number"));
            ResultColor->Brush()->setColor(ui::clRed);
            return;
        }
        const QString owner = rt::upperCase(ownerText);
        const bool hasCheckDigit = numberText.size() > 6;

        // The fourth letter names the equipment category. An unknown letter only marks the field
        // yellow and the check goes on, and a later message for panel 1 can replace this one.
        switch (owner.at(3).unicode()) {
            case u'U':
                setPanel(1, QStringLiteral("Freight Containers"));
                break;
            case u'J':
                setPanel(1, QStringLiteral("Detachable Freight container-related equipment"));
                break;
            case u'Z':
                setPanel(1, QStringLiteral("Trailers and Chassis"));
                break;
            case u'R':
                setPanel(1, QStringLiteral("Reefer Containers (Own Refrigeration System)"));
                break;
            default:
                setPanel(1, QStringLiteral("Product Group Code is wrong!"));
                leContainerLtr->setColor(ui::clYellow);
                break;
        }

        int digits[6] = {};
        for (int i = 0; i < 6; ++i) digits[i] = digitAt(numberText, i);
        const int given = hasCheckDigit ? digitAt(numberText, 6) : 0;

        // The n-th of the ten characters weighs 2^(n-1).
        int sum = 0;
        int weight = 1;
        // e.g. ABCU 123456: the letters give 10 + 24 + 52 + 256 = 342 and the digits give 5136,
        // for 5478 in all.
        for (int i = 0; i < 4; ++i, weight *= 2) sum += weight * containerLetterValue(owner.at(i));
        for (int i = 0; i < 6; ++i, weight *= 2) sum += weight * digits[i];

        // 5478 % 11 is 0, so ABCU 123456 takes check digit 0. A remainder of 10 also shows 0, but
        // with a yellow warning.
        int checkDigit = sum % 11;
        if (checkDigit == 10) {
            checkDigit = 0;
            setPanel(1, QStringLiteral("The Check Digit = 10"));
            ResultColor->Brush()->setColor(ui::clYellow);
        }
        leCheckDigit->setText(rt::intText(checkDigit));

        // When a check digit is given, the comparison sets lime or red and replaces any yellow set
        // above.
        if (hasCheckDigit) {
            if (checkDigit == given) {
                ResultColor->Brush()->setColor(ui::clLime);
                setPanel(0, QStringLiteral("The Container number is correct!"));
            } else {
                ResultColor->Brush()->setColor(ui::clRed);
                setPanel(0, QStringLiteral("The Container number is wrong!"));
            }
            return;
        }
        setPanel(1, QStringLiteral("The Check Digit is missing"));
        ResultColor->Brush()->setColor(ui::clYellow);
    } catch (const rt::Exception&) {
        beep();
        ui::dialogs().showMessage(
            QStringLiteral("Maritime\nError in the Letters part of the Container number!! \n"
                           " Four letters only expected in this field"));
    }
}

void TfMaritime::leContainerLtrChange(QObject*) {
    const QString text = leContainerLtr->Text();
    // Reacts only to a full code of 10 or 11 characters typed into the owner field, e.g.
    // ABCU1234560 splits into ABCU and 1234560.
    if (text.size() != 10 && text.size() != 11) return;
    // Focus is read before the texts change. Once the owner field holds four characters, this
    // handler returns at the size test if it fires again.
    const bool typing = leContainerLtr->Focused();
    leContainerNum->setText(text.mid(4, 7));
    leContainerLtr->setText(text.left(4));
    // A code typed in full goes on in the number field: the next key is its check digit.
    if (typing) {
        leContainerNum->SetFocus();
        leContainerNum->setSelStart(static_cast<int>(leContainerNum->Text().size()));
    }
}

void TfMaritime::leContainerLtrKeyUp(QObject*, quint16& Key, ui::ShiftState) {
    if (Key != ui::vk::Return) return;
    const QString number = leContainerNum->Text();
    // A number of six or more characters runs the check; otherwise focus moves to the number
    // field.
    if (!number.isEmpty() && number != QStringLiteral(" ") && number.size() >= 6)
        bbCNCheck->Click();
    else
        leContainerNum->SetFocus();
}

void TfMaritime::leContainerNumKeyUp(QObject*, quint16& Key, ui::ShiftState) {
    if (Key == ui::vk::Return) bbCNCheck->Click();
}

// ---------------------------------------------------------------- IMO numbers

void TfMaritime::bbIMOCheckClick(QObject*) {
    IMOResultColor->Brush()->setColor(ui::clBtnFace);
    clearPanels();
    const QString number = leIMO->Text();
    if (number.isEmpty() || number.size() < 6) {
        beep();
        setPanel(0, QStringLiteral("Please fill in the complete IMO number"));
        IMOResultColor->Brush()->setColor(ui::clRed);
        return;
    }
    ImoWeightedSum = 0;
    const bool hasCheckDigit = number.size() >= 7;
    if (!hasCheckDigit) {
        setPanel(1, QStringLiteral("The Check Digit is missing"));
        IMOResultColor->Brush()->setColor(ui::clYellow);
    }
    int digits[6] = {};
    for (int i = 0; i < 6; ++i) digits[i] = digitAt(number, i);
    const int given = hasCheckDigit ? digitAt(number, 6) : 0;

    int sum = 0;
    // The weights run from 7 down to 2; e.g. 123456 sums 7 + 12 + 15 + 16 + 15 + 12 = 77, so the
    // check digit is 7 and 1234567 is correct.
    for (int i = 0; i < 6; ++i) sum += (7 - i) * digits[i];
    ImoWeightedSum = sum;

    // The check digit is the last digit of the weighted sum.
    const QString sumText = rt::intText(sum);
    // The field holds the whole sum only until the last digit replaces it; ImoWeightedSum keeps
    // the whole sum for the double-click.
    leIMOCheckDigit->setText(sumText);
    const int checkDigit = rt::parseInt(sumText.right(1));
    leIMOCheckDigit->setText(rt::intText(checkDigit));

    if (!hasCheckDigit) return;
    if (checkDigit == given) {
        IMOResultColor->Brush()->setColor(ui::clLime);
        setPanel(0, QStringLiteral("The IMO number is correct!"));
    } else {
        IMOResultColor->Brush()->setColor(ui::clRed);
        setPanel(0, QStringLiteral("The IMO number is wrong!"));
    }
}

void TfMaritime::leIMOKeyUp(QObject*, quint16& Key, ui::ShiftState) {
    if (Key == ui::vk::Return) bbIMOCheck->Click();
}

void TfMaritime::leIMOCheckDigitDblClick(QObject*) {
    // The sum is shown only after a check has produced a positive sum; all-zero digits give 0 and
    // nothing is shown.
    if (ImoWeightedSum <= 0) return;
    leIMOCheckDigit->setText(rt::intText(ImoWeightedSum));
    setPanel(1, QStringLiteral("Check Digit complete sum"));
}

// ---------------------------------------------------------------- MMSI

// The MID rows follow the ITU's table of Maritime Identification Digits (ITU-R M.585, as
// published in the ITU's MARS database); the manufacturer rows follow the CIRM list of
// manufacturer IDs for AIS-SART, MOB and EPIRB-AIS devices. Both lists are kept in the
// window's definition.
void TfMaritime::ParseMidTable() {
    MidTable.clear();
    for (const QString& item : cbMaritimeIDDigits->Items()) {
        // Split at " - " rather than at every hyphen, so that a hyphenated country name
        // (Guinea-Bissau, Timor-Leste) stays whole.
        const std::vector<QString> p = splitListItem(item, QStringLiteral(" - "), u'-', 3);
        // splitListItem always returns three pieces, so p[2] exists even when an item has fewer
        // separators; the pieces keep the spaces beside the hyphens.
        MidTable.push_back({p[0], p[1], p[2]});
    }
}

void TfMaritime::ParseCirmTable() {
    CirmTable.clear();
    for (const QString& item : cbCIRM_ID->Items()) {
        const std::vector<QString> p = splitListItem(item, QStringLiteral(";"), u';', 4);
        CirmTable.push_back({p[0], p[1], p[2], p[3]});
    }
}

void TfMaritime::bbMMSIClick(QObject*) {
    const QString text = leMMSI->Text();
    if (text.isEmpty() || text == QStringLiteral(" ")) {
        beep();
        setPanel(0, QStringLiteral("Please fill in the complete MMSI number"));
        MMSIResultColor->Brush()->setColor(ui::clRed);
        return;
    }
    DecodeMmsi(text);
}

void TfMaritime::leMMSIKeyUp(QObject*, quint16& Key, ui::ShiftState) {
    if (Key != ui::vk::Return) return;
    const QString text = leMMSI->Text();
    // Unlike the button, Return on an empty field or a single space does nothing and reports
    // nothing.
    if (text.isEmpty() || text == QStringLiteral(" ")) return;
    DecodeMmsi(text);
}

void TfMaritime::DecodeMmsi(const QString& mmsi) {
    MMSIResultColor->Brush()->setColor(ui::clBtnFace);
    leMMSI->setColor(ui::clWindow);
    clearPanels();
    InfoMemo2->linesClear();
    GroupBox4->setCaption(QStringLiteral("MMSI Decoding"));

    const QString text = rt::trim(mmsi);
    // The only test here is nine characters after trimming; what those characters hold is left to
    // identifyMmsi.
    if (text.size() != 9) {
        beep();
        setPanel(0, QStringLiteral("Please fill in the complete MMSI number"));
        MMSIResultColor->Brush()->setColor(ui::clRed);
        leMMSI->setColor(ui::clRed);
        return;
    }
    const MmsiIdentity identity = identifyMmsi(text);

    InfoMemo2->linesClear();
    InfoMemo2->setVisible(true);
    InfoMemo2->raise();
    addLines(identity.lines);
    CirmRow maker;
    // identifyMmsi decides which table, if any, is searched with its code; its own lines are added
    // before any lookup lines.
    switch (identity.lookup) {
        case MmsiIdentity::Lookup::Country:
            FindMidCountry(identity.code);
            break;
        case MmsiIdentity::Lookup::Manufacturer:
            // maker is filled only when a row matches, and its lines are added only then.
            if (FindCirmManufacturer(identity.code, maker)) addLines(cirmManufacturerLines(maker));
            break;
        case MmsiIdentity::Lookup::None:
            break;
    }
}

void TfMaritime::FindMidCountry(const QString& mid) {
    const MidRow* row = findMidRow(MidTable, mid);
    // The lines are added whether or not a row matched; midCountryLines receives null when there
    // is no match.
    addLines(midCountryLines(row));
    showLookup(row != nullptr);
}

bool TfMaritime::FindCirmManufacturer(const QString& code, CirmRow& found) {
    const CirmRow* row = findCirmRow(CirmTable, code);
    if (row) found = *row;
    showLookup(row != nullptr);
    return row != nullptr;
}

void TfMaritime::showLookup(bool found) {
    // A missed lookup turns both the MMSI field and the light yellow; a hit turns the light lime.
    if (!found) leMMSI->setColor(ui::clYellow);
    MMSIResultColor->Brush()->setColor(found ? ui::clLime : ui::clYellow);
}
