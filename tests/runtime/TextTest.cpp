/*
 * Checks the rt text helpers (case conversion, case-insensitive comparison and trimming) while a
 * Turkish default locale is installed, so that any locale-dependent behaviour would show up in the
 * results. The fixture saves the default locale in SetUp and restores it in TearDown, so later
 * tests see the locale they started with. The trimming cases run as rows of a parameterised suite,
 * and RowName names each test after its row's name field.
 */
#include <QLocale>

#include "Rows.h"
#include "runtime/Text.h"

namespace {

// Case conversion must not follow the user's locale: under Turkish rules "I" would become
// a dotless "ı".
class TurkishDefaultLocale : public testing::Test {
protected:
    void SetUp() override {
        // The locale is saved before it is replaced, so TearDown can put it back and the Turkish
        // rules do not leak into the tests that follow.
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    QLocale saved_;
};

TEST_F(TurkishDefaultLocale, LowerCaseIsInvariant) {
    EXPECT_EQ(rt::lowerCase("ISNA"), "isna");
    EXPECT_EQ(rt::lowerCase("MWL Tehran"), "mwl tehran");
    EXPECT_EQ(rt::lowerCase(QStringLiteral("\u00c4RGER")), QStringLiteral("\u00e4rger"));
}

TEST_F(TurkishDefaultLocale, UpperCaseIsInvariant) {
    EXPECT_EQ(rt::upperCase("isna"), "ISNA");
    EXPECT_EQ(rt::upperCase(QStringLiteral("\u00e4i")), QStringLiteral("\u00c4I"));
    EXPECT_EQ(rt::upperCase("a1-b"), "A1-B");
}

TEST_F(TurkishDefaultLocale, SameTextIgnoresAsciiCaseOnly) {
    EXPECT_TRUE(rt::sameText("Shafii (standard)", "SHAFII (STANDARD)"));
    EXPECT_TRUE(rt::sameText("isna", "ISNA"));
    // The trailing blank in "isna " makes the texts differ, so sameText trims nothing before
    // comparing.
    EXPECT_FALSE(rt::sameText("isna ", "ISNA"));
    // "ä" and "Ä" compare unequal, so only ASCII letters are folded.
    EXPECT_FALSE(rt::sameText(QStringLiteral("\u00e4"), QStringLiteral("\u00c4")));
    EXPECT_TRUE(rt::sameText("", ""));
}

// Each row holds one input and the expected results of trim, trimLeft and trimRight on it.
struct TrimRow {
    const char* name;
    QString text;
    QString both, left, right;
};
QVTEST_PRINTS_NAME(TrimRow);

class Trim : public testing::TestWithParam<TrimRow> {};

TEST_P(Trim, RemovesBlanksAndControlCharacters) {
    const TrimRow& row = GetParam();
    EXPECT_EQ(rt::trim(row.text), row.both);
    EXPECT_EQ(rt::trimLeft(row.text), row.left);
    EXPECT_EQ(rt::trimRight(row.text), row.right);
}

// The rows show that tab, CR, LF and \x01 are removed from either end, while U+00A0 at the start
// stays in every result.
INSTANTIATE_TEST_SUITE_P(
    Texts, Trim,
    testing::Values(TrimRow{"Blanks", "  a b  ", "a b", "a b  ", "  a b"},
                    TrimRow{"ControlCharacters", "\t\r\na\x01", "a", "a\x01", "\t\r\na"},
                    TrimRow{"Empty", "", "", "", ""}, TrimRow{"BlanksOnly", "   ", "", "", ""},
                    TrimRow{"NoBreakSpaceStays", QStringLiteral("\u00a0a"),
                            QStringLiteral("\u00a0a"), QStringLiteral("\u00a0a"),
                            QStringLiteral("\u00a0a")}),
    RowName());

}  // namespace
