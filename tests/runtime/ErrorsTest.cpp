/*
 * Exercises the runtime's error types in four ways. It checks the dialog text helper that may add
 * a full stop, and the lookup of the innermost non-empty message through chains of inner
 * exceptions. It also checks the UTF-8 bytes returned by what() and the fixed floating point
 * texts. Each parametrised row carries a name, which RowName turns into the test's suffix, so a
 * failure names its case.
 */
#include <memory>

#include "Rows.h"
#include "runtime/Errors.h"

namespace {

// One case: the suffix for the test name, the message passed in, and the text the dialog helper
// must return.
struct DialogRow {
    const char* name;
    QString message;
    QString shown;
};
QVTEST_PRINTS_NAME(DialogRow);

class ErrorDialogText : public testing::TestWithParam<DialogRow> {};

// By the rows, the cut-off sits at the full stop's own code. '/' (0x2F) and '0' (0x30) sort above
// '.' (0x2E) and get one. '-' (0x2D), '!' and ')' sort below it and are left alone, as is a
// message already ending in '.'. A non-ASCII letter such as é also gets one, and an empty message
// stays empty.
TEST_P(ErrorDialogText, AddsFullStopAfterCharactersSortingAboveIt) {
    EXPECT_EQ(rt::errorDialogText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorDialogText,
    testing::Values(DialogRow{"Overflow", "Floating point overflow", "Floating point overflow."},
                    DialogRow{"VariantMessageEndsInParenthesis",
                              "Could not convert variant of type (String) into type (Double)",
                              "Could not convert variant of type (String) into type (Double)"},
                    DialogRow{"Empty", "", ""}, DialogRow{"EndsInFullStop", "Done.", "Done."},
                    DialogRow{"EndsInExclamation", "Fill all fields!", "Fill all fields!"},
                    DialogRow{"EndsInHyphen", "a-", "a-"}, DialogRow{"EndsInSlash", "a/", "a/."},
                    DialogRow{"EndsInDigit", "Error 0", "Error 0."},
                    DialogRow{"EndsInQuote", "'x' is not a valid integer value",
                              "'x' is not a valid integer value."},
                    DialogRow{"EndsInNonAscii", QStringLiteral("caf\u00e9"),
                              QStringLiteral("caf\u00e9.")}),
    RowName());

// Four chains are checked in turn. A lone exception shows its own text. An empty inner message is
// skipped, so "Middle" wins. A built-in text three levels down beats both outer ones. A chain
// where every message is empty yields an empty string.
TEST(Exception, DisplayMessageIsTheInnermostNonEmptyOne) {
    rt::Exception outer("Outer");
    EXPECT_EQ(outer.displayMessage(), "Outer");

    auto middle = std::make_shared<rt::Exception>("Middle");
    middle->setInner(std::make_shared<rt::Exception>(""));
    outer.setInner(middle);
    EXPECT_EQ(outer.displayMessage(), "Middle");

    auto inner = std::make_shared<rt::EOverflow>();
    auto middle2 = std::make_shared<rt::Exception>("Middle");
    middle2->setInner(inner);
    rt::Exception outer2("Outer");
    outer2.setInner(middle2);
    EXPECT_EQ(outer2.displayMessage(), "Floating point overflow");

    rt::Exception emptyOuter("");
    emptyOuter.setInner(std::make_shared<rt::Exception>(""));
    EXPECT_EQ(emptyOuter.displayMessage(), "");
}

// U+00E4 must come back as its two UTF-8 bytes C3 A4, not as a Latin-1 byte.
TEST(Exception, WhatIsTheMessageInUtf8) {
    const rt::EConvertError e(QStringLiteral("'\u00e4' is not a valid integer value"));
    EXPECT_STREQ(e.what(), "'\xc3\xa4' is not a valid integer value");
}

TEST(Exception, FloatingPointErrorsCarryTheRunTimeTexts) {
    EXPECT_EQ(rt::EZeroDivide().message(), "Floating point division by zero");
    EXPECT_EQ(rt::EInvalidOp().message(), "Invalid floating point operation");
    EXPECT_EQ(rt::EOverflow().message(), "Floating point overflow");
}

// Each line pins one link of the hierarchy, so that handlers written for a base class still catch
// the derived error; the last line shows the errors are reachable through std::exception.
TEST(Exception, ClassesCatchAsTheirBases) {
    EXPECT_THROW(throw rt::EZeroDivide(), rt::EMathError);
    EXPECT_THROW(throw rt::EInvalidOp(), rt::Exception);
    EXPECT_THROW(throw rt::EReadError("Stream read error"), rt::EFilerError);
    EXPECT_THROW(throw rt::EFilerError("x"), rt::EStreamError);
    EXPECT_THROW(throw rt::EFCreateError("x"), rt::EStreamError);
    EXPECT_THROW(throw rt::EFOpenError("x"), rt::EStreamError);
    EXPECT_THROW(throw rt::EVariantTypeCastError("x"), rt::Exception);
    EXPECT_THROW(throw rt::EConvertError("x"), std::exception);
}

}  // namespace
