/*
 * Drives the GPS window, which has three groups: decimal degrees, degrees with decimal minutes
 * (the minute form) and degrees, minutes and seconds (the second form). Each group has a Convert
 * button that fills the other two groups, and a read-only summary field. The fixture creates and
 * activates the window. Helpers fill one group's fields, pick letters in the two direction boxes,
 * and join each group's texts into one string, so a whole group is checked in one expectation.
 * Parameterised rows cover each conversion direction and the range and empty-field messages. The
 * fixed tests cover the locale separator, direction boxes, and state left over between clicks.
 */
#include "TestSupport.h"
#include "runtime/Locale.h"
#include "tools/GPS.h"

namespace {

using qvtest::enter;
using qvtest::joined;
using qvtest::paste;
using ui::TLabeledEdit;

// Item index of a direction letter in the boxes' N, S, E, W order: 'S' gives 1. A letter outside
// these four gives -1.
int itemOf(QChar direction) {
    return QStringLiteral("NSEW").indexOf(direction);
}

class GPSTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        w = create(fGPS);
        qvtest::showAndActivate(w);
    }

    // Fields are filled with enter, so digit-only texts are typed and anything else, such as
    // "59.9999", is pasted.
    void fillDms(const QString& dd, const QString& mm, const QString& ss) {
        enter(w->leDMSDD, dd);
        enter(w->leDMSMM, mm);
        enter(w->leDMSSS, ss);
    }
    void fillGps(const QString& dd, const QString& mm, const QString& mmmm) {
        enter(w->leGPSDD, dd);
        enter(w->leGPSMM, mm);
        enter(w->leGPSMMMM, mmmm);
    }
    void fillDeg(const QString& dd, const QString& dddd) {
        enter(w->leDegDD, dd);
        enter(w->leDegDDDD, dddd);
    }
    // Picks are given as box and letter: "G" for the minute form's box, "D" for the second
    // form's, e.g. {"DN", "GS"}.
    void pickAll(const QStringList& picks) {
        // A first letter 'G' chooses in cbGPSDir, and any other first letter in cbDMSDir. Picks
        // are applied in list order, so {"DS", "GN"} leaves the second box last changed.
        for (const QString& p : picks)
            qvtest::choose(p.at(0) == u'G' ? w->cbGPSDir : w->cbDMSDir, itemOf(p.at(1)));
    }

    // Each list ends with the group's summary field. The message test relies on this when it
    // replaces expected.last().
    QStringList degreeTexts() const {
        return {w->leDegDD->Text(), w->leDegDDDD->Text(), w->leDD_DDDD->Text()};
    }
    QStringList minuteTexts() const {
        return {w->leGPSDD->Text(), w->leGPSMM->Text(), w->leGPSMMMM->Text(), w->cbGPSDir->Text(),
                w->leDD_MM_MMMM->Text()};
    }
    QStringList secondTexts() const {
        return {w->leDMSDD->Text(), w->leDMSMM->Text(), w->leDMSSS->Text(), w->cbDMSDir->Text(),
                w->leDD_MM_SS->Text()};
    }
    std::string degreeForm() const { return joined(degreeTexts()); }
    std::string minuteForm() const { return joined(minuteTexts()); }
    std::string secondForm() const { return joined(secondTexts()); }

    TfGPS* w = nullptr;
};

// Start texts of all three groups. Every summary starts empty.
TEST_F(GPSTest, StartTexts) {
    EXPECT_EQ(w->Caption(), QStringLiteral("GPS"));
    EXPECT_EQ(w->ClientWidth(), 466);
    EXPECT_EQ(w->ClientHeight(), 143);
    EXPECT_EQ(degreeForm(), joined({"29", "5056", ""}));
    EXPECT_EQ(minuteForm(), joined({"29", "30", "3360", "N", ""}));
    EXPECT_EQ(secondForm(), joined({"29", "30", "20", "N", ""}));
    // Both boxes list N twice, at index 0 and 4. Picks use indexOf, which always selects index 0
    // for N.
    EXPECT_EQ(w->cbGPSDir->Items(), (QStringList{"N", "S", "E", "W", "N"}));
    EXPECT_EQ(w->leDegDD->Hint(), QStringLiteral("Use negative number for S and W."));
    EXPECT_EQ(w->gbDMS->Caption(), QStringLiteral("Degree.Minute.Second:  "));
    for (TLabeledEdit* summary : {w->leDD_DDDD, w->leDD_MM_MMMM, w->leDD_MM_SS}) {
        EXPECT_TRUE(summary->ReadOnly()) << summary->Name().toStdString();
        EXPECT_EQ(summary->Color(), ui::clInfoBk) << summary->Name().toStdString();
    }
    // The seconds field is digit-only, yet decimals can still be pasted into it (see
    // FractionsCarry).
    EXPECT_TRUE(w->leDMSSS->NumbersOnly());
    EXPECT_TRUE(w->leDegDD->Font()->Style().contains(QStringLiteral("fsBold")));
}

TEST_F(GPSTest, LabelsAboveTheirFields) {
    QStringList labels;
    for (TLabeledEdit* e :
         {w->leDegDD, w->leDegDDDD, w->leDD_DDDD, w->leGPSDD, w->leGPSMM, w->leGPSMMMM,
          w->leDD_MM_MMMM, w->leDMSDD, w->leDMSMM, w->leDMSSS, w->leDD_MM_SS}) {
        labels << e->EditLabel()->Caption();
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpAbove) << e->Name().toStdString();
        EXPECT_TRUE(e->EditLabel()->Font()->Style().contains(QStringLiteral("fsBold")))
            << e->Name().toStdString();
    }
    EXPECT_EQ(joined(labels), joined({"DD", "DDDD", "DD.DDDD", "DD", "MM", "MMMM", "DD MM.MMMM",
                                      "DD", "MM", "SS", "DD MM SS"}));
    EXPECT_EQ(joined({w->gbDeg->Caption(), w->gbGPS->Caption(), w->BitBtn1->Caption(),
                      w->BitBtn2->Caption(), w->BitBtn3->Caption()}),
              joined({"Degree:", "GPS Coordinate:", "Convert", "Convert", "Convert"}));
    EXPECT_EQ(w->cbDMSDir->Items(), (QStringList{"N", "S", "E", "W", "N"}));
    EXPECT_EQ(w->cbGPSDir->ItemIndex(), 0);
    EXPECT_EQ(w->cbDMSDir->ItemIndex(), 0);
}

// The groups take the focus in the order minute form, degrees, second form.
TEST_F(GPSTest, TabOrder) {
    // Expected focus order for repeated Tab presses from the first minute-form field.
    const std::vector<QWidget*> order = {w->leGPSDD,      w->leGPSMM,  w->leGPSMMMM,  w->cbGPSDir,
                                         w->leDD_MM_MMMM, w->BitBtn2,  w->leDegDD,    w->leDegDDDD,
                                         w->leDD_DDDD,    w->BitBtn3,  w->leDMSDD,    w->leDMSMM,
                                         w->leDMSSS,      w->cbDMSDir, w->leDD_MM_SS, w->BitBtn1};
    qvtest::focus(order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // Focus may land on a child of the expected control, such as the edit inside a combo box.
        ASSERT_TRUE(now == order[i] || order[i]->isAncestorOf(now))
            << order[i]->objectName().toStdString();
    }
}

// Typing "-1.5e" into a digit-only field keeps just the digits "15". Signs and decimals reach
// these fields only by pasting.
TEST_F(GPSTest, InputFieldsTakeOnlyTypedDigits) {
    for (TLabeledEdit* field : {w->leDegDD, w->leDegDDDD, w->leGPSDD, w->leGPSMM, w->leGPSMMMM,
                                w->leDMSDD, w->leDMSMM, w->leDMSSS}) {
        qvtest::retype(field, QStringLiteral("-1.5e"));
        EXPECT_EQ(field->Text().toStdString(), "15") << field->Name().toStdString();
    }
}

// ---------------------------------------------------------------- from degrees, minutes, seconds

struct DmsRow {
    // Input for the second form, with the expected degree-form and minute-form texts. picks are
    // applied before the fields are filled.
    const char* name;
    QString dd, mm, ss;
    QStringList picks;
    QStringList degree;  // DD, DDDD, DD.DDDD
    QStringList minute;  // DD, MM, MMMM, direction, summary
};

QVTEST_PRINTS_NAME(DmsRow);

class GPSFromDms : public GPSTest, public ::testing::WithParamInterface<DmsRow> {};

// Start texts trace: 29° 30' 20" gives 29 + 30/60 + 20/3600 = 29.50556, shown as DDDD 5056 and
// 29.5055555556. Minutes 30 + 20/60 = 30.3333 give MMMM 3333.
TEST_P(GPSFromDms, WritesDegreeAndMinuteForms) {
    const DmsRow& row = GetParam();
    pickAll(row.picks);
    fillDms(row.dd, row.mm, row.ss);
    qvtest::click(w->BitBtn1);
    EXPECT_TRUE(dialogs.calls.empty());
    // After a successful conversion, the converting group is painted yellow.
    EXPECT_EQ(w->gbDMS->Color(), ui::clYellow);
    EXPECT_EQ(degreeForm(), joined(row.degree));
    EXPECT_EQ(minuteForm(), joined(row.minute));
    // The converting group's own summary is left as it was, which here is empty.
    EXPECT_EQ(w->leDD_MM_SS->Text(), QString());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, GPSFromDms,
    ::testing::Values(
        DmsRow{"StartTextsNorth", "29", "30", "20", {},
               {"29", "5056", "29.5055555556"},
               {"29", "30", "3333", "N", "N29.30.3333333333334"}},
        DmsRow{"SouthIsNegative", "29", "30", "0", {"DS"},
               {"-29", "5000", "-29.5"},
               {"29", "30", "0", "S", "S29.30"}},
        // The sign goes with the value, not with the letter picked last in either box.
        DmsRow{"NorthAfterSouthPickedInOtherBox", "29", "30", "0", {"DN", "GS"},
               {"29", "5000", "29.5"},
               {"29", "30", "0", "N", "N29.30"}},
        DmsRow{"SouthAfterNorthPickedInOtherBox", "29", "30", "0", {"DS", "GN"},
               {"-29", "5000", "-29.5"},
               {"29", "30", "0", "S", "S29.30"}},
        DmsRow{"WestBelowOneDegreeKeepsSign", "0", "30", "0", {"DW"},
               {"-0", "5000", "-0.5"},
               {"0", "30", "0", "W", "W0.30"}},
        DmsRow{"ZeroSouthIsNotNegative", "0", "0", "0", {"DS"},
               {"0", "0000", "0"},
               {"0", "0", "0", "S", "S0.0"}},
        DmsRow{"EastKeepsSign", "100", "15", "0", {"DE"},
               {"100", "2500", "100.25"},
               {"100", "15", "0", "E", "E100.15"}},
        DmsRow{"DecimalsWithLeadingZero", "10", "0", "45", {},
               {"10", "0125", "10.0125"},
               {"10", "0", "7500", "N", "N10.0.749999999999957"}},
        DmsRow{"LimitsPass", "180", "60", "60", {},
               {"181", "0167", "181.0166666667"},
               {"181", "1", "0", "N", "N181.1.0000000000008"}},
        // 29° 59' 59.9999": both fractions round up to a whole unit and carry.
        DmsRow{"FractionsCarry", "29", "59", "59.9999", {},
               {"30", "0000", "29.9999999722"},
               {"30", "0", "0", "N", "N29.59.9999983333334"}}),
    qvtest::RowName{});
// clang-format on

// ---------------------------------------------------------------- from degrees and decimal minutes

struct GpsRow {
    // Input for the minute form, with the expected second-form and degree-form texts.
    const char* name;
    QString dd, mm, mmmm;
    QStringList picks;
    QStringList second;  // DD, MM, SS, direction, summary
    QStringList degree;  // DD, DDDD, DD.DDDD
};

QVTEST_PRINTS_NAME(GpsRow);

class GPSFromGps : public GPSTest, public ::testing::WithParamInterface<GpsRow> {};

// Start texts trace: 30.3360 minutes give 0.3360 × 60 = 20.16 seconds, written as SS 20. The
// degree form uses the whole 20 seconds, giving 29.5055555556.
TEST_P(GPSFromGps, WritesSecondAndDegreeForms) {
    const GpsRow& row = GetParam();
    pickAll(row.picks);
    fillGps(row.dd, row.mm, row.mmmm);
    qvtest::click(w->BitBtn2);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(w->gbGPS->Color(), ui::clYellow);
    EXPECT_EQ(secondForm(), joined(row.second));
    EXPECT_EQ(degreeForm(), joined(row.degree));
    EXPECT_EQ(w->leDD_MM_MMMM->Text(), QString());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, GPSFromGps,
    ::testing::Values(
        // Only whole seconds reach the decimal degrees.
        GpsRow{"StartTexts", "29", "30", "3360", {},
               {"29", "30", "20", "N", "29 30.201600"},
               {"29", "5056", "29.5055555556"}},
        GpsRow{"MinuteDecimals500", "29", "30", "500", {},
               {"29", "30", "3", "N", "29 30.30000"},
               {"29", "5008", "29.5008333333"}},
        GpsRow{"NoMinuteDecimals", "29", "30", "0", {"GS"},
               {"29", "30", "0", "S", "29 30.0"},
               {"-29", "5000", "-29.5"}},
        GpsRow{"LimitsPass", "180", "59", "9999", {"GW"},
               {"180", "59", "59", "W", "180 59.599940"},
               {"-180", "9997", "-180.9997222222"}},
        GpsRow{"LeadingZerosDropped", "007", "05", "0100", {},
               {"7", "5", "0", "N", "7 5.6000"},
               {"7", "0833", "7.0833333333"}}),
    qvtest::RowName{});
// clang-format on

// ---------------------------------------------------------------- from decimal degrees

struct DegRow {
    // Input for the degree form, with the expected minute-form and second-form texts. The
    // direction comes from the sign and size of the degrees.
    const char* name;
    QString dd, dddd;
    QStringList minute;  // DD, MM, MMMM, direction, summary
    QStringList second;  // DD, MM, SS, direction, summary
};

QVTEST_PRINTS_NAME(DegRow);

class GPSFromDegrees : public GPSTest, public ::testing::WithParamInterface<DegRow> {};

TEST_P(GPSFromDegrees, WritesMinuteAndSecondForms) {
    const DegRow& row = GetParam();
    fillDeg(row.dd, row.dddd);
    qvtest::click(w->BitBtn3);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(w->gbDeg->Color(), ui::clYellow);
    EXPECT_EQ(minuteForm(), joined(row.minute));
    EXPECT_EQ(secondForm(), joined(row.second));
    EXPECT_EQ(w->leDD_DDDD->Text(), QString());
    // The degree field keeps the text as entered, so "-0" stays "-0".
    EXPECT_EQ(w->leDegDD->Text(), row.dd);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, GPSFromDegrees,
    ::testing::Values(
        DegRow{"StartTexts", "29", "5056",
               {"29", "30", "3360", "N", "N29.30.3360000000001"},
               {"29", "30", "20", "N", "29 30.201600"}},
        DegRow{"AboveNinetyIsEast", "100", "25",
               {"100", "15", "0", "E", "E100.15"},
               {"100", "15", "0", "E", "100 15.0"}},
        DegRow{"NinetyIsNorth", "90", "0",
               {"90", "0", "0", "N", "N90.0"},
               {"90", "0", "0", "N", "90 0.0"}},
        DegRow{"OneEightyIsEast", "180", "0",
               {"180", "0", "0", "E", "E180.0"},
               {"180", "0", "0", "E", "180 0.0"}},
        DegRow{"NegativeIsSouth", "-29", "5",
               {"29", "30", "0", "S", "S29.30"},
               {"29", "30", "0", "S", "29 30.0"}},
        DegRow{"MinusNinetyIsSouth", "-90", "0",
               {"90", "0", "0", "S", "S90.0"},
               {"90", "0", "0", "S", "90 0.0"}},
        DegRow{"BelowMinusNinetyIsWest", "-100", "5",
               {"100", "30", "0", "W", "W100.30"},
               {"100", "30", "0", "W", "100 30.0"}},
        DegRow{"MinusZeroIsSouth", "-0", "25",
               {"0", "15", "0", "S", "S0.15"},
               {"0", "15", "0", "S", "0 15.0"}},
        // The minute decimals round up to a whole minute, which makes a whole degree.
        DegRow{"MinutesCarryIntoDegrees", "29", "9999999",
               {"30", "0", "0", "N", "N29.59.9999939999999"},
               {"30", "0", "0", "N", "30 0.0"}}),
    qvtest::RowName{});
// clang-format on

TEST_F(GPSTest, DegreesJoinWithTheLocaleSeparator) {
    // A comma as decimal separator for the rest of this test. The summaries join whole and decimal
    // parts with it.
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    rt::ScopedLocale scoped(comma);
    // Converts the degree form's start texts with the comma in effect.
    qvtest::click(w->BitBtn3);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(minuteForm(), joined({"29", "30", "3360", "N", "N29.30,3360000000001"}));
    qvtest::click(w->BitBtn1);
    EXPECT_EQ(degreeForm(), joined({"29", "5056", "29,5055555556"}));
    // The seconds form's minutes are one number (minute decimals 3333 from the click before).
    qvtest::click(w->BitBtn2);
    EXPECT_EQ(w->leDD_MM_SS->Text(), QStringLiteral("29 30,199980"));
}

// ---------------------------------------------------------------- messages

struct MessageRow {
    const char* name;
    char group;  // 'D' second form, 'G' minute form, 'E' degrees
    QString field;
    QString text;
    QString message;
};

QVTEST_PRINTS_NAME(MessageRow);

class GPSMessages : public GPSTest, public ::testing::WithParamInterface<MessageRow> {};

// Enters one bad value into a group, snapshots all three groups, then converts. No dialog appears,
// the group turns red, and only its own summary changes, to the message.
TEST_P(GPSMessages, PaintTheGroupRedAndChangeNothingElse) {
    const MessageRow& row = GetParam();
    auto* field = w->findChild<TLabeledEdit*>(row.field);
    ASSERT_NE(field, nullptr);
    enter(field, row.text);
    const QStringList before[] = {degreeTexts(), minuteTexts(), secondTexts()};

    // 'D' selects the second form, 'G' the minute form, and any other letter the degree form.
    ui::TGroupBox* group = row.group == 'D' ? w->gbDMS : row.group == 'G' ? w->gbGPS : w->gbDeg;
    TLabeledEdit* summary = row.group == 'D'   ? w->leDD_MM_SS
                            : row.group == 'G' ? w->leDD_MM_MMMM
                                               : w->leDD_DDDD;
    qvtest::click(row.group == 'D' ? w->BitBtn1 : row.group == 'G' ? w->BitBtn2 : w->BitBtn3);

    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(group->Color(), ui::clRed);
    EXPECT_EQ(summary->Text().toStdString(), row.message.toStdString());
    const QStringList now[] = {degreeTexts(), minuteTexts(), secondTexts()};
    // Position of the group's own list in before and now: degree form 0, minute form 1, second
    // form 2.
    const int own = row.group == 'E' ? 0 : row.group == 'G' ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
        QStringList expected = before[i];
        // The group's own summary is the only field that changes.
        if (i == own) expected.last() = row.message;
        EXPECT_EQ(joined(now[i]), joined(expected)) << i;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, GPSMessages,
    ::testing::Values(
        MessageRow{"DmsDegreesEmpty", 'D', "leDMSDD", "", "Fill in all fields!"},
        MessageRow{"DmsSecondsEmpty", 'D', "leDMSSS", "", "Fill in all fields!"},
        MessageRow{"DmsDegrees181", 'D', "leDMSDD", "181", "DD = 0-180, MM SS = 0-60"},
        MessageRow{"DmsMinutes61", 'D', "leDMSMM", "61", "DD = 0-180, MM SS = 0-60"},
        MessageRow{"DmsSeconds61", 'D', "leDMSSS", "61", "DD = 0-180, MM SS = 0-60"},
        MessageRow{"GpsMinutesEmpty", 'G', "leGPSMM", "", "Fill in all fields!"},
        MessageRow{"GpsDecimalsEmpty", 'G', "leGPSMMMM", "", "Fill in all fields!"},
        MessageRow{"GpsDegrees181", 'G', "leGPSDD", "181", "DD = 0-180, MM= 0-59"},
        MessageRow{"GpsMinutes60", 'G', "leGPSMM", "60", "DD = 0-180, MM= 0-59"},
        MessageRow{"Degrees181", 'E', "leDegDD", "181", "0 to 180 or -1 to -180 "},
        MessageRow{"DegreesJustAbove180", 'E', "leDegDD", "180", "0 to 180 or -1 to -180 "},
        MessageRow{"DegreesBelowMinus180", 'E', "leDegDD", "-181", "0 to 180 or -1 to -180 "}),
    qvtest::RowName{});
// clang-format on

TEST_F(GPSTest, DegreeTextThatIsNoNumberReachesTheErrorDialog) {
    // Pasting gets letters past the digit-only typing. The conversion reads the text "2a.5056",
    // which fails as a number and reaches the error dialog. The group stays yellow and the minute
    // form is unchanged.
    paste(w->leDegDD, QStringLiteral("2a"));
    qvtest::click(w->BitBtn3);
    EXPECT_EQ(dialogs.errors(),
              QStringList{QStringLiteral("'2a.5056' is not a valid floating point value.")});
    EXPECT_EQ(w->gbDeg->Color(), ui::clYellow);
    EXPECT_EQ(minuteForm(), joined({"29", "30", "3360", "N", ""}));
}

// After a message, a successful conversion of the same group turns it yellow again but leaves the
// message in its summary. Only the minute form's later conversion overwrites that summary.
TEST_F(GPSTest, MessageStaysUntilAnotherGroupOverwritesIt) {
    enter(w->leDMSSS, QString());
    qvtest::click(w->BitBtn1);
    enter(w->leDMSSS, QStringLiteral("20"));
    qvtest::click(w->BitBtn1);
    EXPECT_EQ(w->gbDMS->Color(), ui::clYellow);
    EXPECT_EQ(w->leDD_MM_SS->Text(), QStringLiteral("Fill in all fields!"));
    EXPECT_EQ(w->leDD_DDDD->Text(), QStringLiteral("29.5055555556"));
    qvtest::click(w->BitBtn2);
    EXPECT_EQ(w->leDD_MM_SS->Text(), QStringLiteral("29 30.199980"));
}

// A letter a conversion selects in a direction box is the letter that box's group converts
// with next, so a box always shows the hemisphere its group uses.
TEST_F(GPSTest, ADirectionBoxConvertsWithTheLetterItShows) {
    // Converting a south second form selects S in the minute box. Picking N there and converting
    // selects N back in the second box.
    fillDms(QStringLiteral("29"), QStringLiteral("30"), QStringLiteral("0"));
    pickAll({"DS"});
    qvtest::click(w->BitBtn1);
    ASSERT_EQ(degreeForm(), joined({"-29", "5000", "-29.5"}));
    ASSERT_EQ(w->cbGPSDir->Text(), QStringLiteral("S"));
    pickAll({"GN"});
    qvtest::click(w->BitBtn2);
    ASSERT_EQ(w->cbDMSDir->Text(), QStringLiteral("N"));
    ASSERT_EQ(w->leDD_DDDD->Text(), QStringLiteral("29.5"));
    // The second form's box now shows N, and so its group converts north.
    qvtest::click(w->BitBtn1);
    EXPECT_EQ(degreeForm(), joined({"29", "5000", "29.5"}));
    EXPECT_EQ(minuteForm(), joined({"29", "30", "0", "N", "N29.30"}));
    EXPECT_EQ(w->cbDMSDir->Text(), QStringLiteral("N"));

    // The same from the degree form: the south it selects in both boxes is what they convert.
    fillDeg(QStringLiteral("-29"), QStringLiteral("5"));
    qvtest::click(w->BitBtn3);
    ASSERT_EQ(w->cbGPSDir->Text(), QStringLiteral("S"));
    ASSERT_EQ(w->cbDMSDir->Text(), QStringLiteral("S"));
    qvtest::click(w->BitBtn2);
    EXPECT_EQ(w->cbDMSDir->Text(), QStringLiteral("S"));
    EXPECT_EQ(degreeForm(), joined({"-29", "5000", "-29.5"}));
    qvtest::click(w->BitBtn1);
    EXPECT_EQ(minuteForm(), joined({"29", "30", "0", "S", "S29.30"}));
    EXPECT_EQ(degreeForm(), joined({"-29", "5000", "-29.5"}));
}

// Pasting "x" into the seconds form's minutes field makes its conversion use the 10 minutes last
// read by the minute form, together with 29 degrees and 20 seconds: 29 + 10/60 + 20/3600 =
// 29.1722222222.
TEST_F(GPSTest, TextThatDoesNotParseKeepsTheLastNumberOfItsPosition) {
    // A minute-form conversion that stops at its range test has still read 10 minutes.
    fillGps(QStringLiteral("181"), QStringLiteral("10"), QStringLiteral("0"));
    qvtest::click(w->BitBtn2);
    ASSERT_EQ(w->gbGPS->Color(), ui::clRed);
    paste(w->leDMSMM, QStringLiteral("x"));
    qvtest::click(w->BitBtn1);
    // The unreadable text produces neither a dialog nor a message. The conversion goes on with the
    // earlier value.
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(degreeForm(), joined({"29", "1722", "29.1722222222"}));
}

}  // namespace
