#pragma once

#include <QString>
#include <array>
#include <vector>

#include "tools/MmsiDecoder.h"
#include "ui/ComboBox.h"
#include "ui/ExtCtrls.h"
#include "ui/StatusBar.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// The equivalent values of the capitals A to Z in a container code (ISO 6346): from A = 10
// upward, skipping the multiples of 11.
extern const std::array<int, 26> ContainerLetterValues;
// The value of one owner-code character; anything but A to Z raises a conversion error.
int containerLetterValue(QChar letter);

// Splits a list item, trimmed first, into pieces at a separator: each piece ends where the
// separator's cut character stands and the next begins after it, so the blanks of a " - "
// stay with the pieces beside it. A missing separator leaves that piece empty and the rest
// whole; the last piece is what remains.
std::vector<QString> splitListItem(const QString& item, const QString& separator, QChar cut,
                                   int pieces);

// Check digits of freight-container (ISO 6346) and ship (IMO) numbers, and the decoding of
// maritime radio identities (MMSI) with the ITU's country codes and the CIRM manufacturer IDs.
class TfMaritime : public ui::Window {
public:
    explicit TfMaritime(QWidget* owner);

    ui::TImage* iMartimeBgImage;
    ui::TGroupBox* GroupBox1;
    ui::TBitBtn* bbCNCheck;
    ui::TLabeledEdit* leContainerLtr;
    ui::TLabeledEdit* leContainerNum;
    ui::TLabeledEdit* leCheckDigit;
    ui::TShape* ResultColor;
    ui::TGroupBox* GroupBox2;
    ui::TBitBtn* bbIMOCheck;
    ui::TLabeledEdit* leIMO;
    ui::TLabeledEdit* leIMOCheckDigit;
    ui::TShape* IMOResultColor;
    ui::TGroupBox* GroupBox3;
    ui::TBitBtn* bbMMSI;
    ui::TLabeledEdit* leMMSI;
    ui::TShape* Shape2;
    ui::TShape* MMSIResultColor;
    ui::TGroupBox* GroupBox4;
    ui::TMemo* InfoMemo2;
    ui::TComboBox* cbMaritimeIDDigits;
    ui::TComboBox* cbCIRM_ID;
    ui::TStatusBar* SBar1;

    void bbCNCheckClick(QObject* Sender);
    void leContainerLtrChange(QObject* Sender);
    void leContainerLtrKeyUp(QObject* Sender, quint16& Key, ui::ShiftState Shift);
    void leContainerNumKeyUp(QObject* Sender, quint16& Key, ui::ShiftState Shift);
    void bbIMOCheckClick(QObject* Sender);
    void leIMOKeyUp(QObject* Sender, quint16& Key, ui::ShiftState Shift);
    void leIMOCheckDigitDblClick(QObject* Sender);
    void bbMMSIClick(QObject* Sender);
    void leMMSIKeyUp(QObject* Sender, quint16& Key, ui::ShiftState Shift);

    void DecodeMmsi(const QString& mmsi);
    void ParseMidTable();
    void ParseCirmTable();
    void FindMidCountry(const QString& mid);
    bool FindCirmManufacturer(const QString& code, CirmRow& found);

    // The parsed item lists of cbMaritimeIDDigits and cbCIRM_ID, in list order.
    std::vector<MidRow> MidTable;
    std::vector<CirmRow> CirmTable;
    // The weighted digit sum of the last IMO check that got past its input test.
    int ImoWeightedSum = 0;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void setPanel(int index, const QString& text);
    void clearPanels();
    void addLines(const QStringList& lines);
    // The light, and the field too when nothing was found, after a table lookup.
    void showLookup(bool found);
};

extern TfMaritime* fMaritime;
