/*
 * Tests that an edit's MaxLength of 7 limits what the user types and pastes but not what the
 * program writes. With MaxLengthTypingOnly set, it limits only what is typed. LengthProbe loads a
 * one-edit definition and, when asked, patches the typing-only flag into the JSON. Each LengthRow
 * gives an optional program write, an optional user action, and the text expected at the end. That
 * text must also be the last one OnChange reported.
 */
#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

// An edit that holds at most seven typed (and, unless the limit is for typing only, pasted)
// characters.
class LengthProbe : public qvtest::JsonWindow {
public:
    explicit LengthProbe(bool typingOnly = false)
        : qvtest::JsonWindow(QStringLiteral("TLengthProbe"), QStringLiteral("LengthProbe")) {
        QByteArray json = R"({
  "class": "TLengthProbe", "name": "LengthProbe", "ClientWidth": 200, "ClientHeight": 60,
  "controls": [
    {"class": "TEdit", "name": "eNum", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
     "MaxLength": 7, "TabOrder": 0, "OnChange": "eNumChange"}
  ]})";
        // The replace needs the exact text "MaxLength": 7, with its spacing. If that text differs,
        // the flag is silently left out, which the property check in LimitsOnlyWhatIsTyped would
        // catch.
        if (typingOnly)
            json.replace(R"("MaxLength": 7,)", R"("MaxLength": 7, "MaxLengthTypingOnly": true,)");
        load(json);
    }
    ui::TEdit* eNum = nullptr;
    QStringList changes;
    // Records the edit's text each time OnChange fires, so the rows can compare the last change
    // with the final text.
    void eNumChange(QObject*) { changes << eNum->Text(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eNum);
        QV_HANDLER(b, eNumChange);
    }
};

struct LengthRow {
    const char* name;
    // An empty string means the program writes nothing, which is tested through its first
    // character.
    const char* written;  // by the program first, when not empty
    // May be null, in which case only the program write is checked.
    std::function<void(ui::TEdit*)> user;
    const char* expected;
};
QVTEST_PRINTS_NAME(LengthRow);

class MaxLengthTest : public qvtest::WindowTest, public ::testing::WithParamInterface<LengthRow> {};

TEST_P(MaxLengthTest, LimitsTheUserNotTheProgram) {
    const LengthRow& row = GetParam();
    LengthProbe w;
    if (*row.written) w.eNum->setText(QString::fromLatin1(row.written));
    if (row.user) row.user(w.eNum);
    EXPECT_EQ(w.eNum->Text(), QString::fromLatin1(row.expected));
    // QList::value gives an empty string for index -1, so a row where no change fired fails by
    // comparison instead of crashing.
    EXPECT_EQ(w.changes.value(w.changes.size() - 1), QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MaxLengthTest,
    ::testing::Values(LengthRow{"typing stops at the limit", "",
                                [](ui::TEdit* e) { qvtest::type(e, "305438399"); }, "3054383"},
                      LengthRow{"pasting is cut to the limit", "",
                                [](ui::TEdit* e) { qvtest::paste(e, "CSQU3054383"); }, "CSQU305"},
                      LengthRow{"the program writes a longer text whole", "CSQU3054383", nullptr,
                                "CSQU3054383"},
                      LengthRow{"typing adds nothing to a longer text", "CSQU3054383",
                                [](ui::TEdit* e) { qvtest::type(e, "9"); }, "CSQU3054383"},
                      LengthRow{"edited down, the text is held to the limit again", "CSQU3054383",
                                [](ui::TEdit* e) {
                                    // "CSQU3054383" has 11 characters, and 5 Deletes from the
                                    // start leave "054383", which has 6. Typing "1" reaches 7, and
                                    // "2" is refused, giving "1054383".
                                    qvtest::focus(e);
                                    e->home(false);
                                    for (int i = 0; i < 5; ++i) qvtest::pressKey(e, Qt::Key_Delete);
                                    QTest::keyClicks(e, "12");
                                },
                                "1054383"},
                      LengthRow{"the caret stays where the user put it", "CSQU3054383",
                                [](ui::TEdit* e) {
                                    qvtest::focus(e);
                                    // With the caret at 4, 4 Backspaces remove "CSQU", leaving
                                    // "3054383". Delete then removes the "3". The typed "x" lands
                                    // at position 0, where the caret was left.
                                    e->setCursorPosition(4);
                                    for (int i = 0; i < 4; ++i)
                                        qvtest::pressKey(e, Qt::Key_Backspace);
                                    qvtest::pressKey(e, Qt::Key_Delete);
                                    QTest::keyClicks(e, "x");
                                },
                                "x054383"}),
    qvtest::RowName{});

class MaxLengthTypingOnlyTest : public qvtest::WindowTest,
                                public ::testing::WithParamInterface<LengthRow> {};

// The same kinds of rows as above, but with typing-only set. The property reads first confirm that
// the patched JSON took effect.
TEST_P(MaxLengthTypingOnlyTest, LimitsOnlyWhatIsTyped) {
    const LengthRow& row = GetParam();
    LengthProbe w(true);
    EXPECT_TRUE(w.eNum->MaxLengthTypingOnly());
    EXPECT_EQ(w.eNum->MaxLength(), 7);
    if (*row.written) w.eNum->setText(QString::fromLatin1(row.written));
    if (row.user) row.user(w.eNum);
    EXPECT_EQ(w.eNum->Text(), QString::fromLatin1(row.expected));
    EXPECT_EQ(w.changes.value(w.changes.size() - 1), QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MaxLengthTypingOnlyTest,
    ::testing::Values(LengthRow{"typing stops at the limit", "",
                                [](ui::TEdit* e) { qvtest::type(e, "305438399"); }, "3054383"},
                      LengthRow{"pasting keeps the whole text", "",
                                [](ui::TEdit* e) { qvtest::paste(e, "  CSQU3054383  "); },
                                "  CSQU3054383  "},
                      LengthRow{"typing adds nothing to a longer pasted text", "",
                                [](ui::TEdit* e) {
                                    qvtest::paste(e, "CSQU3054383");
                                    qvtest::type(e, "9");
                                },
                                "CSQU3054383"},
                      LengthRow{"typing over a selection of a longer text", "CSQU3054383",
                                [](ui::TEdit* e) {
                                    qvtest::focus(e);
                                    // "X" replaces the selected "C" without lengthening the 11
                                    // characters. "Y" would add one and is refused, giving
                                    // "XSQU3054383".
                                    e->setSelection(0, 1);
                                    QTest::keyClicks(e, "XY");
                                },
                                "XSQU3054383"},
                      LengthRow{"edited down, the text is held to the limit again", "",
                                [](ui::TEdit* e) {
                                    // The same trace as in the first suite: deleting 5 of the
                                    // pasted 11 characters leaves 6, so only "1" fits.
                                    qvtest::paste(e, "CSQU3054383");
                                    e->home(false);
                                    for (int i = 0; i < 5; ++i) qvtest::pressKey(e, Qt::Key_Delete);
                                    QTest::keyClicks(e, "12");
                                },
                                "1054383"}),
    qvtest::RowName{});

}  // namespace
