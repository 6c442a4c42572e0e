#include "platform/libmorvane/error.h"

#include <cstring>
#include <utility>

namespace libmorvane {

namespace {

const char* copy_text(std::string_view text) {
    auto* copy = new char[text.size() + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

}  // namespace

Error Error::from_static(const char* text) noexcept {
    Error error;
    error.message_ = text;
    return error;
}

Error Error::from_text(std::string_view text) {
    Error error;
    error.message_ = copy_text(text);
    error.owns_ = true;
    return error;
}

Error::Error(const Error& other) : owns_(other.owns_) {
    message_ = other.owns_ ? copy_text(other.message_) : other.message_;
}

Error& Error::operator=(const Error& other) {
    if (this != &other) {
        Error copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Error::Error(Error&& other) noexcept
    : message_(std::exchange(other.message_, nullptr)), owns_(std::exchange(other.owns_, false)) {}

Error& Error::operator=(Error&& other) noexcept {
    if (this != &other) {
        release();
        message_ = std::exchange(other.message_, nullptr);
        owns_ = std::exchange(other.owns_, false);
    }
    return *this;
}

void Error::release() noexcept {
    if (owns_) {
        delete[] message_;
    }
    message_ = nullptr;
    owns_ = false;
}

}  // namespace libmorvane

extern "C" const char* morvane_error_to_string(int code) {
    switch (code) {
        case MORVANE_OK:
            return "Success";
        case MORVANE_ERROR_INVALID_ARGUMENT:
            return "Invalid argument";
        case MORVANE_ERROR_MALFORMED_RESPONSE:
            return "Malformed response";
        case MORVANE_ERROR_UNEXPECTED_MEMBER_TYPE:
            return "Unexpected type of a response member";
        case MORVANE_ERROR_INSECURE_URL:
            return "Download address does not use HTTPS";
        case MORVANE_ERROR_NOT_STARTED:
            return "Not started";
        case MORVANE_ERROR_STOPPED:
            return "Stopped";
        case MORVANE_ERROR_ALREADY_STARTED:
            return "Already started";
        case MORVANE_ERROR_CLOSED:
            return "The connection is closed or closing";
        case MORVANE_ERROR_BUFFER_FULL:
            return "The connection's buffer is full";
        default:
            return "Unknown error";
    }
}

extern "C" const char* morvane_get_error_string(int code) {
    return morvane_error_to_string(code);
}
