#include "model/sip_message.h"

#include <array>
#include <stdexcept>

#include "core/log.h"

namespace {

constexpr std::string_view crlf = "\r\n";
constexpr std::string_view sip_blanks = " \r\n";  // a tab is not blank here

constexpr std::array<std::string_view, 14> sip_method_names = {
    "INVITE",    "ACK",    "BYE",     "CANCEL", "REGISTER", "OPTIONS", "PRACK",
    "SUBSCRIBE", "NOTIFY", "PUBLISH", "INFO",   "REFER",    "MESSAGE", "UPDATE"};

std::string_view up_to_blank(std::string_view text) {
    return text.substr(0, std::min(text.find_first_of(sip_blanks), text.size()));
}

std::string_view trim_blanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(sip_blanks);
    if (start == std::string_view::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(sip_blanks) - start + 1);
}

std::string_view line_at(std::string_view text, std::size_t at) {
    const std::size_t end = text.find(crlf, at);
    return text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

// The position just past the CR LF that ends the line at `at`; npos when there is no next line.
std::size_t next_line(std::string_view text, std::size_t at) {
    if (text.size() - at < 2) {
        return std::string_view::npos;
    }
    const std::size_t end = text.find(crlf, at);
    return end == std::string_view::npos ? end : end + 2;
}

std::optional<SipMethod> request_method(std::string_view text) {
    const std::string_view token = up_to_blank(text);
    for (std::size_t i = 0; i < sip_method_names.size(); ++i) {
        if (token == sip_method_names[i]) {
            return static_cast<SipMethod>(i);
        }
    }
    return std::nullopt;
}

bool is_request_line(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos || !text.substr(space + 1).starts_with("sip:")) {
        return false;
    }
    const std::string_view address = text.substr(space + 1);
    const std::size_t second = address.find(' ');
    return second != std::string_view::npos && address.substr(second + 1).starts_with("SIP/");
}

std::optional<std::uint16_t> status_line_code(std::string_view text) {
    const std::size_t space = text.find(' ');
    if (!text.starts_with("SIP/") || space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view token = up_to_blank(text.substr(space + 1));
    if (token.empty()) {
        return std::nullopt;
    }
    std::uint32_t code = 0;
    for (const char digit : token) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        code = code * 10 + static_cast<std::uint32_t>(digit - '0');
        if (code > 65535) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint16_t>(code);
}

// The text after the first space and its first token; throws the reason when there is no space.
std::string_view after_space(std::string_view value, const char* missing) {
    const std::size_t space = value.find(' ');
    if (space == std::string_view::npos) {
        throw std::invalid_argument(missing);
    }
    return value.substr(space + 1);
}

template <class Read>
bool read_sdp(const Read& read) {
    try {
        read();
        return true;
    } catch (const std::exception& error) {
        if (hasLog()) {
            logError(std::string("Error: ") + error.what());
        }
        return false;
    }
}

}  // namespace

SipMessage::SipMessage(std::string_view text) : text_(text) {
    if (const auto method = request_method(text); method && is_request_line(text)) {
        method_ = method;
        return;
    }
    status_code_ = status_line_code(text);
}

std::string_view SipMessage::first_line() const {
    if (text_.size() < 2) {
        return text_;
    }
    return line_at(text_, 0);
}

std::string_view SipMessage::header(const char* name) const {
    const std::string_view wanted = name;
    for (std::size_t at = next_line(text_, 0); at != std::string_view::npos; at = next_line(text_, at)) {
        if (text_.substr(at).starts_with(crlf)) {
            return {};
        }
        const std::string_view line = line_at(text_, at);
        if (!line.starts_with(wanted)) {
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::string_view value =
            colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
        if (trim_blanks(line.substr(0, colon)) == wanted) {
            return trim_blanks(value);
        }
    }
    return {};
}

std::string_view SipMessage::body() const {
    const std::size_t end = text_.find("\r\n\r\n");
    if (text_.size() < 4 || end == std::string_view::npos) {
        return {};
    }
    return text_.substr(end + 4);
}

std::string_view sdp_line(std::string_view body, char type) {
    for (std::size_t at = 0; at != std::string_view::npos; at = next_line(body, at)) {
        const std::string_view line = line_at(body, at);
        if (line.empty() || line.front() != type) {
            continue;
        }
        if (line.size() < 2) {
            throw std::out_of_range("invalid string_view position");
        }
        const std::string_view value = line.substr(2);
        return value.substr(0, value.find_last_not_of(sip_blanks) + 1);
    }
    return {};
}

bool sdp_connection(std::string_view body, SdpConnection& connection) {
    return read_sdp([&] {
        const std::string_view value = sdp_line(body, 'c');
        if (value.empty()) {
            throw std::invalid_argument("No net type found");
        }
        const std::string_view net_type = up_to_blank(value);
        const std::string_view rest = after_space(value, "No address type found");
        if (rest.empty()) {
            throw std::invalid_argument("No connection address found");
        }
        const std::string_view address = after_space(rest, "No connection address found");
        connection = {net_type, up_to_blank(rest), up_to_blank(address)};
    });
}

bool sdp_media_port(std::string_view body, std::string_view& port) {
    return read_sdp([&] {
        const std::string_view value = sdp_line(body, 'm');
        if (value.empty()) {
            throw std::invalid_argument("No media description found");
        }
        port = up_to_blank(after_space(value, "No port found"));
    });
}
