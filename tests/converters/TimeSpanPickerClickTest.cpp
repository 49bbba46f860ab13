#include "TestSupport.h"
#include "converters/Time.h"
#include "runtime/DateTime.h"

namespace {

class TimeSpanPickerClickTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(TimeF);
        qvtest::showAndActivate(TimeF);
    }
};

TEST_F(TimeSpanPickerClickTest, ClickedPartsOfBothDatesTakeTypedDigits) {
    ASSERT_EQ(TimeF->ToThisTime->Text(), QStringLiteral("10/28/2020"));
    struct Step {
        ui::TDateTimePicker* picker;
        int character;
        QString typed;
        QString text;
    };
    for (const Step& step : {Step{TimeF->ToThisTime, 6, "2021", "10/28/2021"},
                             Step{TimeF->ToThisTime, 0, "12", "12/28/2021"},
                             Step{TimeF->FromThisTime, 3, "5", "10/5/2020"}}) {
        SCOPED_TRACE(step.text.toStdString());
        qvtest::clickPickerCharacter(step.picker, step.character);
        QTest::keyClicks(step.picker, step.typed);
        EXPECT_EQ(step.picker->Text(), step.text);
    }
    // The time of day the definition gives stays.
    EXPECT_NEAR(TimeF->ToThisTime->DateTime(),
                rt::encodeDate(2021, 12, 28) + rt::encodeTime(9, 23, 25, 903), 1e-8);
    EXPECT_NEAR(TimeF->FromThisTime->DateTime(),
                rt::encodeDate(2020, 10, 5) + rt::encodeTime(9, 23, 25, 903), 1e-8);
    TimeF->ToThisTime->dropDown();
    TimeF->ToThisTime->closeUp();
    EXPECT_EQ(TimeF->TimeSpanResult->Caption(),
              QStringLiteral("1 Year(s) 2 Month(s) 22 Day(s) 21 Hours(s) 13 Minute(s) "));
}

}  // namespace
