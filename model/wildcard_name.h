#pragma once

#include <compare>
#include <string>
#include <string_view>

// An executable-name pattern with at most one asterisk. Without an asterisk
// the whole text is a prefix, so "game" matches "game.exe". No case folding:
// callers lower-case both the pattern and the name.
class WildcardName {
public:
    // Throws std::logic_error "Multiple asterisk (*) is not supported: <text>" for two or more asterisks.
    explicit WildcardName(std::wstring text);
    WildcardName(const WildcardName& other);
    WildcardName(WildcardName&& other) noexcept;
    WildcardName& operator=(const WildcardName& other);
    WildcardName& operator=(WildcardName&& other) noexcept;
    ~WildcardName() = default;

    // True when the name begins with the prefix and ends with the suffix (tested independently).
    bool matches(std::wstring_view name) const noexcept;
    const std::wstring& text() const noexcept { return text_; }

    bool operator==(const WildcardName& other) const noexcept { return text_ == other.text_; }
    std::strong_ordering operator<=>(const WildcardName& other) const noexcept {
        return text_.compare(other.text_) <=> 0;
    }

private:
    // Re-derives the views; they must always point into this object's own text.
    void split();

    std::wstring text_;
    std::wstring_view prefix_;
    std::wstring_view suffix_;
};
