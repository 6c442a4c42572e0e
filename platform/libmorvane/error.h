#pragma once

#include <string_view>

// Numeric results of the library's plain C-style calls (bridge pools, the update-reply parser).
enum MorvaneErrorCode : int {
    MORVANE_OK = 0,
    MORVANE_ERROR_INVALID_ARGUMENT = 1,
    MORVANE_ERROR_MALFORMED_RESPONSE = 2,
    MORVANE_ERROR_UNEXPECTED_MEMBER_TYPE = 3,
    MORVANE_ERROR_INSECURE_URL = 4,
    MORVANE_ERROR_NOT_STARTED = 5,
    MORVANE_ERROR_STOPPED = 6,
    MORVANE_ERROR_ALREADY_STARTED = 7,
    MORVANE_ERROR_CLOSED = 8,
    MORVANE_ERROR_BUFFER_FULL = 9,
};

extern "C" {
// Text of a numeric result, for log lines; never null.
const char* morvane_error_to_string(int code);
// The same text under the second name that callers use.
const char* morvane_get_error_string(int code);
}

namespace libmorvane {

// The result of a library call: no message means success. A message is either
// a static text or a copy the error owns; owned texts are freed by release()
// or when the error goes away.
class Error {
public:
    Error() noexcept = default;
    // A failure with a text that lives for the whole program (a literal).
    static Error from_static(const char* text) noexcept;
    // A failure with a copy of the text.
    static Error from_text(std::string_view text);

    Error(const Error& other);
    Error& operator=(const Error& other);
    Error(Error&& other) noexcept;
    Error& operator=(Error&& other) noexcept;
    ~Error() { release(); }

    // The failure's text; null on success.
    const char* message() const noexcept { return message_; }
    bool failed() const noexcept { return message_ != nullptr; }
    bool owns_message() const noexcept { return owns_; }
    // Frees an owned text; the error reads as success afterwards.
    void release() noexcept;

private:
    const char* message_ = nullptr;
    bool owns_ = false;
};

}  // namespace libmorvane
