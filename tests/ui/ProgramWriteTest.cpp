#include <QJsonDocument>

#include "TestSupport.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

// The characters at the left and at the right end of a field, as the field shows them: the
// field is painted first, since painting is what scrolls its text to the cursor.
struct Shown {
    int left;
    int right;
};

Shown shownEnds(ui::TEdit* field) {
    (void)field->grab();
    const int middle = field->height() / 2;
    return {field->cursorPositionAt(QPoint(0, middle)),
            field->cursorPositionAt(QPoint(field->width() - 1, middle))};
}

// What the field draws.
QImage drawn(ui::TEdit* field) {
    return field->grab().toImage();
}

ui::Window* windowNamed(const char* definition) {
    for (ui::Window* w : ui::application().windows()) {
        if (w->definitionName() == QLatin1String(definition)) return w;
    }
    ADD_FAILURE() << "no window " << definition;
    return nullptr;
}

struct WriteRow {
    const char* name;
    const char* window;  // its definition
    const char* button;
    const char* field;
    const char* written;
};
QVTEST_PRINTS_NAME(WriteRow);

class ProgramWriteTest : public qvtest::WindowTest, public ::testing::WithParamInterface<WriteRow> {
protected:
    void SetUp() override { createAllWindows(); }
};

TEST_P(ProgramWriteTest, ResultShowsItsStartWithNothingSelected) {
    const WriteRow& row = GetParam();
    ui::Window* w = windowNamed(row.window);
    ASSERT_TRUE(w);
    qvtest::showAndActivate(w);
    auto* button = w->findChild<QWidget*>(QLatin1String(row.button));
    auto* field = w->findChild<ui::TEdit*>(QLatin1String(row.field));
    ASSERT_TRUE(button && field);
    qvtest::click(button);
    ASSERT_EQ(field->Text(), QString::fromUtf8(row.written));
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_FALSE(field->hasSelectedText());
    // Drawn as the field scrolled to its start draws it; without the caret (no focus), so
    // only the text counts.
    ASSERT_FALSE(field->hasFocus());
    const QImage shown = drawn(field);
    field->home(false);
    const QImage start = drawn(field);
    field->end(false);
    const QImage tail = drawn(field);
    EXPECT_TRUE(shown == start);
    EXPECT_FALSE(start == tail) << "the text fits its field: the row shows nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ProgramWriteTest,
    ::testing::Values(WriteRow{"air capacity theoretical CFM", "AirVolumetric", "TC", "TCFM",
                               "600.329875946045"},
                      WriteRow{"centre of gravity drive-wheel torque", "CenterOfGravity", "bDWT",
                               "eDWT", "4167.90374497833"},
                      WriteRow{"IP converter binary address", "IPConverter", "bConvert", "leBin",
                               "11000011.11100010.11100100.01001000"}),
    qvtest::RowName{});

// A field that copies what is typed into a second, narrower one.
class CopyProbe : public qvtest::JsonWindow {
public:
    CopyProbe() : qvtest::JsonWindow(QStringLiteral("TCopyProbe"), QStringLiteral("CopyProbe")) {
        load(R"({
          "class": "TCopyProbe", "name": "CopyProbe", "ClientWidth": 200, "ClientHeight": 60,
          "controls": [
            {"class": "TEdit", "name": "eIn", "Left": 5, "Top": 5, "Width": 60, "Height": 21,
             "TabOrder": 0, "OnChange": "eInChange"},
            {"class": "TLabeledEdit", "name": "eOut", "Left": 100, "Top": 30, "Width": 60,
             "Height": 21, "TabOrder": 1, "EditLabel.Caption": "Out:", "OnChange": "eOutChange"}
          ]})");
    }
    ui::TEdit* eIn = nullptr;
    ui::TLabeledEdit* eOut = nullptr;
    int cursorSeenInChange = -1;
    void eInChange(QObject*) { eOut->setText(eIn->Text()); }
    void eOutChange(QObject*) { cursorSeenInChange = eOut->cursorPosition(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eIn);
        QV_CONTROL(b, eOut);
        QV_HANDLER(b, eInChange);
        QV_HANDLER(b, eOutChange);
    }
};

class TypedAndWrittenTest : public qvtest::WindowTest {
protected:
    CopyProbe w;
};

TEST_F(TypedAndWrittenTest, TypingKeepsTheCursorAtTheEndTheCopyShowsItsStart) {
    const QString typed = QStringLiteral("12345678901234567890");
    qvtest::type(w.eIn, typed);
    ASSERT_EQ(w.eOut->Text(), typed);
    EXPECT_EQ(w.eIn->cursorPosition(), typed.size());
    const Shown in = shownEnds(w.eIn);
    EXPECT_GT(in.left, 0);
    EXPECT_EQ(in.right, typed.size());
    EXPECT_EQ(w.eOut->cursorPosition(), 0);
    EXPECT_EQ(w.cursorSeenInChange, 0);  // already where the write leaves it
    const QImage copy = drawn(w.eOut);
    w.eOut->home(false);
    EXPECT_TRUE(copy == drawn(w.eOut));
}

TEST_F(TypedAndWrittenTest, WriteIntoTheFocusedFieldMovesTheCursorToTheStart) {
    qvtest::type(w.eOut, QStringLiteral("1234"));
    ASSERT_TRUE(w.eOut->hasFocus());
    w.eOut->SelectAll();
    w.eOut->setText(QStringLiteral("5678"));
    EXPECT_EQ(w.eOut->cursorPosition(), 0);
    EXPECT_FALSE(w.eOut->hasSelectedText());
    // Typing goes on from where the write left the cursor.
    QTest::keyClicks(w.eOut, QStringLiteral("9"));
    EXPECT_EQ(w.eOut->Text(), QStringLiteral("95678"));
}

}  // namespace
