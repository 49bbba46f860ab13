#pragma once

#include <QString>
#include <exception>
#include <memory>

namespace rt {

// Base of every error the run time and the windows raise. Carries the message the user sees.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    ~Exception() override;

    const QString& message() const { return message_; }
    const char* what() const noexcept override;

    // An error raised while handling another keeps the earlier one as its inner error.
    void setInner(std::shared_ptr<const Exception> inner) { inner_ = std::move(inner); }
    const Exception* inner() const { return inner_.get(); }
    // The innermost non-empty message of the chain: what the error dialog shows.
    QString displayMessage() const;

private:
    QString message_;
    std::string utf8_;
    std::shared_ptr<const Exception> inner_;
};

// Floating-point errors.
class EMathError : public Exception {
    using Exception::Exception;
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};
class EOverflow : public EMathError {
public:
    EOverflow();
};

// Text that does not convert ("'%s' is not a valid floating point value").
class EConvertError : public Exception {
    using Exception::Exception;
};
// A text that does not convert to a number through the variant conversion.
class EVariantTypeCastError : public Exception {
    using Exception::Exception;
};

// Streams and files.
class EStreamError : public Exception {
    using Exception::Exception;
};
class EFCreateError : public EStreamError {
    using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
    using EStreamError::EStreamError;
};
class EFilerError : public EStreamError {
    using EStreamError::EStreamError;
};
class EReadError : public EFilerError {
    using EFilerError::EFilerError;
};

// Fixed messages of the run time.
namespace msg {
inline constexpr const char* ZeroDivide = "Floating point division by zero";
inline constexpr const char* InvalidOp = "Invalid floating point operation";
inline constexpr const char* Overflow = "Floating point overflow";
inline constexpr const char* InvalidFloat = "'%1' is not a valid floating point value";
inline constexpr const char* InvalidInteger = "'%1' is not a valid integer value";
inline constexpr const char* InvalidBoolean = "'%1' is not a valid boolean value";
inline constexpr const char* VariantToDouble =
    "Could not convert variant of type (String) into type (Double)";
}  // namespace msg

// The text of the application's error dialog: the message with a full stop added when its
// last character sorts after "." in character order.
QString errorDialogText(const QString& message);

}  // namespace rt
