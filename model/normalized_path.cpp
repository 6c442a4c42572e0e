/*
 * Normalises Windows paths as plain text, without asking the file system, and splits, shortens and
 * joins them. The constructor derives two forms: text_ keeps separator runs, while key_ collapses
 * them and serves comparison, hashing and components(). parent() and fileName() build on
 * components(), so they see the collapsed form, whereas joined() works on text_.
 */
#include "model/normalized_path.h"

namespace scanner_helper {

namespace {

bool isSeparator(char c) {
    return c == '\\';
}

// The length of the drive ("x:") the text starts with, 0 when it has none.
std::size_t driveLength(std::string_view text) {
    const bool letter =
        !text.empty() && ((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'));
    return letter && text.size() >= 2 && text[1] == ':' ? 2 : 0;
}

std::string collapsedSeparators(const std::string& text) {
    std::string key;
    key.reserve(text.size());
    for (const char c : text) {
        if (!(isSeparator(c) && !key.empty() && isSeparator(key.back()))) {
            key.push_back(c);
        }
    }
    return key;
}

}  // namespace

NormalizedPath::NormalizedPath(std::string_view text) : text_(text) {
    for (char& c : text_) {
        if (c == '/') {
            c = '\\';
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // This must follow the loop, since only "\" counts as a separator here: "a//b" becomes "a\\b"
    // and then the key "a\b".
    key_ = collapsedSeparators(text_);
}

std::vector<std::string> NormalizedPath::components() const {
    std::vector<std::string> parts;
    // "C:/Games//X" has the key "c:\games\x" and gives "c:", "\", "games", "x".
    const std::string_view text = key_;
    std::size_t at = driveLength(text);
    if (at > 0) {
        parts.emplace_back(text.substr(0, at));
    }
    if (at < text.size() && isSeparator(text[at])) {
        parts.emplace_back("\\");
        ++at;
    }
    while (at < text.size()) {
        const std::size_t end = text.find('\\', at);
        if (end == std::string_view::npos) {
            parts.emplace_back(text.substr(at));
            break;
        }
        parts.emplace_back(text.substr(at, end - at));
        at = end + 1;
        // A separator at the very end adds the empty last component, so parent() of "c:\a\" is
        // "c:\a".
        if (at == text.size()) {
            parts.emplace_back();
        }
    }
    return parts;
}

NormalizedPath NormalizedPath::parent() const {
    std::vector<std::string> parts = components();
    if (parts.empty()) {
        return {};
    }
    parts.pop_back();
    std::string text;
    for (const std::string& part : parts) {
        // No separator goes after a bare drive, because "c:x" and "c:\x" are different paths.
        const bool needsSeparator =
            !text.empty() && !isSeparator(text.back()) && driveLength(text) != text.size();
        if (part != "\\" && needsSeparator) {
            text.push_back('\\');
        }
        text += part;
    }
    return NormalizedPath(text);
}

std::string NormalizedPath::fileName() const {
    const std::vector<std::string> parts = components();
    // An empty last component ends here too, as its drive length and its size are both 0.
    if (parts.empty() || parts.back() == "\\" || driveLength(parts.back()) == parts.back().size()) {
        return {};
    }
    return parts.back();
}

NormalizedPath NormalizedPath::joined(std::string_view name) const {
    const NormalizedPath tail(name);
    const std::string_view tailText = tail.text_;
    const std::size_t tailDrive = driveLength(tailText);
    const bool tailRooted = tailDrive < tailText.size() && isSeparator(tailText[tailDrive]);
    const std::size_t baseDrive = driveLength(text_);
    // Both drives are already in small letters, so "C:" and "c:" count as the same.
    const bool sameDrive = text_.compare(0, baseDrive, tailText.substr(0, tailDrive)) == 0;
    // The standard append rules of Windows paths: an absolute tail or one on another drive
    // replaces the base, a rooted one keeps only the base's drive.
    if ((tailDrive > 0 && tailRooted) || (tailDrive > 0 && !sameDrive)) {
        return tail;
    }
    if (tailRooted) {
        return NormalizedPath(text_.substr(0, baseDrive) + tail.text_);
    }
    // Here the tail has no root and at most the same drive, which is dropped: "c:\games" joined
    // with "c:x" gives "c:\games\x". An empty name adds just the trailing separator.
    std::string text = text_;
    if (!text.empty() && !isSeparator(text.back()) && baseDrive != text.size()) {
        text.push_back('\\');
    }
    text.append(tailText.substr(tailDrive));
    return NormalizedPath(text);
}

std::string toFileUri(const NormalizedPath& path) {
    return "file:///" + path.text();
}

}  // namespace scanner_helper
