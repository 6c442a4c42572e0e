#include "model/wildcard_name.h"

#include <algorithm>
#include <stdexcept>

WildcardName::WildcardName(std::wstring text) : text_(std::move(text)) {
    split();
}

WildcardName::WildcardName(const WildcardName& other) : text_(other.text_) {
    split();
}

WildcardName::WildcardName(WildcardName&& other) noexcept : text_(std::move(other.text_)) {
    other.text_.clear();
    other.split();
    split();
}

WildcardName& WildcardName::operator=(const WildcardName& other) {
    if (this != &other) {
        text_ = other.text_;
        split();
    }
    return *this;
}

WildcardName& WildcardName::operator=(WildcardName&& other) noexcept {
    if (this != &other) {
        text_ = std::move(other.text_);
        other.text_.clear();
        other.split();
        split();
    }
    return *this;
}

void WildcardName::split() {
    const std::wstring_view all(text_);
    const auto first = all.find(L'*');
    if (first == std::wstring_view::npos) {
        prefix_ = all;
        suffix_ = {};
        return;
    }
    if (all.find(L'*', first + 1) != std::wstring_view::npos) {
        std::string narrow;
        narrow.reserve(text_.size());
        std::transform(text_.begin(), text_.end(), std::back_inserter(narrow),
                       [](wchar_t c) { return static_cast<char>(c & 0xFF); });
        throw std::logic_error("Multiple asterisk (*) is not supported: " + narrow);
    }
    prefix_ = all.substr(0, first);
    suffix_ = all.substr(first + 1);
}

bool WildcardName::matches(std::wstring_view name) const noexcept {
    return name.starts_with(prefix_) && name.ends_with(suffix_);
}
