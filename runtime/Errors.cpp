#include "runtime/Errors.h"

namespace rt {

Exception::Exception(QString message)
    : message_(std::move(message)), utf8_(message_.toStdString()) {}

Exception::~Exception() = default;

const char* Exception::what() const noexcept {
    return utf8_.c_str();
}

QString Exception::displayMessage() const {
    QString shown = message_;
    for (const Exception* e = inner(); e; e = e->inner()) {
        if (!e->message().isEmpty()) shown = e->message();
    }
    return shown;
}

EZeroDivide::EZeroDivide() : EMathError(QString::fromLatin1(msg::ZeroDivide)) {}
EInvalidOp::EInvalidOp() : EMathError(QString::fromLatin1(msg::InvalidOp)) {}
EOverflow::EOverflow() : EMathError(QString::fromLatin1(msg::Overflow)) {}

QString errorDialogText(const QString& message) {
    // The full stop goes on only after characters that sort above it, so a message ending
    // in ")" or "!" keeps its own ending.
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

}  // namespace rt
