#include <QLineEdit>

#include "PrayerFixture.h"

namespace {

using prayertest::PrayerWindowsTest;

class PrayerTimesDateClickTest : public PrayerWindowsTest {
protected:
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        rt::setClock([] { return rt::encodeDate(2020, 12, 17) + 0.5; });
        createPrayerWindows();
        w = fMPT;
        qvtest::showAndActivate(w);
    }
    QLineEdit* dateEdit() const { return qvtest::pickerEdit(w->deDate); }

    TfMPT* w = nullptr;
};

TEST_F(PrayerTimesDateClickTest, ClickedPartsOfTheDateTakeTypedDigits) {
    ASSERT_EQ(w->deDate->Text(), QStringLiteral("17-12-2020"));
    struct Step {
        int character;
        QString selected;
        QString typed;
        QString text;
    };
    // The day, the month, the year, each clicked on its first digit.
    for (const Step& step : {Step{0, "17", "24", "24-12-2020"}, Step{3, "12", "01", "24-01-2020"},
                             Step{6, "2020", "2021", "24-01-2021"}}) {
        SCOPED_TRACE(step.text.toStdString());
        qvtest::clickPickerCharacter(w->deDate, step.character);
        EXPECT_EQ(dateEdit()->selectedText(), step.selected);
        QTest::keyClicks(w->deDate, step.typed);
        EXPECT_EQ(w->deDate->Text(), step.text);
    }
    EXPECT_EQ(w->deDate->Date(), rt::encodeDate(2021, 1, 24));
    qvtest::click(w->bCalcPTimes);
    EXPECT_EQ(rt::dateOf(w->lastDate), rt::encodeDate(2021, 1, 24));
    ASSERT_FALSE(w->mPTimes->Lines().isEmpty());
    EXPECT_TRUE(
        w->mPTimes->Lines().first().startsWith(QStringLiteral("Prayer times for date 1/24/2021 ")))
        << w->mPTimes->Lines().first().toStdString();
}

}  // namespace
