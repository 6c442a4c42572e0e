#include "model/proxy_rules/tokens.h"

#include <array>
#include <stdexcept>

namespace proxy_rules {
namespace {

bool is_letter(QChar c) {
    const auto u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool is_digit(QChar c) {
    const auto u = c.unicode();
    return u >= '0' && u <= '9';
}

bool is_identifier(QChar c) {
    return is_letter(c) || is_digit(c) || c == QLatin1Char('_');
}

TokenId single_character_id(QChar c) {
    switch (c.unicode()) {
        case ',':
            return TokenId::Comma;
        case ':':
            return TokenId::Colon;
        case ';':
            return TokenId::Semicolon;
        case '.':
            return TokenId::Dot;
        case '-':
            return TokenId::Minus;
        case '_':
            return TokenId::Underscore;
        case '*':
            return TokenId::Asterisk;
        case '/':
            return TokenId::Slash;
        case '{':
            return TokenId::OpenBrace;
        case '}':
            return TokenId::CloseBrace;
        case '(':
            return TokenId::OpenParen;
        case ')':
            return TokenId::CloseParen;
        case '[':
            return TokenId::OpenBracket;
        case ']':
            return TokenId::CloseBracket;
        case ' ':
        case '\t':
        case '\r':
            return TokenId::Whitespace;
        case '\n':
            return TokenId::Newline;
        default:
            return TokenId::Other;
    }
}

// The pending token text with what is known about its form, kept up to date one character at a
// time so that a long word costs no more than a short one.
class PendingToken {
public:
    // Appends the character; returns whether the longer text still has some token's form.
    bool extend(QChar c) {
        const bool digits_before = all_digits_;
        text_.append(c);
        const auto length = static_cast<int>(text_.size());
        bool extended = false;
        auto match = [&](TokenId id) {
            matches_[static_cast<int>(id)] = length;
            extended = true;
        };
        if (length == 1) {
            all_digits_ = is_digit(c);
            word_ = is_letter(c);
            variable_ = c == QLatin1Char('$');
            match(single_character_id(c));
        } else {
            all_digits_ = all_digits_ && is_digit(c);
            word_ = word_ && is_identifier(c);
            variable_ = variable_ && (length == 2 ? is_letter(c) : is_identifier(c));
        }
        if (variable_) {
            match(TokenId::Variable);
        }
        if (word_) {
            match(TokenId::Word);
        }
        if (length >= 2 && digits_before &&
            (c == QLatin1Char('s') || c == QLatin1Char('m') || c == QLatin1Char('h'))) {
            match(TokenId::Duration);
        }
        if (all_digits_) {
            match(TokenId::Number);
        }
        if (text_.front() == QLatin1Char('\\') && (length == 1 || (length == 2 && c == QLatin1Char(' ')))) {
            match(TokenId::EscapedSpace);
        }
        if (text_.front() == QLatin1Char('/') && (length == 1 || (length == 2 && c == QLatin1Char('/')))) {
            match(TokenId::Comment);
        }
        return extended;
    }

    void drop_last() { text_.chop(1); }
    qsizetype size() const { return text_.size(); }
    const QString& text() const { return text_; }

    // The longest match; on equal lengths the smallest id.
    TokenId best() const {
        int best = 0;
        for (int id = 1; id < token_id_count; ++id) {
            if (matches_[id] > matches_[best]) {
                best = id;
            }
        }
        return static_cast<TokenId>(best);
    }

    void reset() {
        text_.clear();
        matches_.fill(0);
        all_digits_ = word_ = variable_ = false;
    }

private:
    QString text_;
    std::array<qsizetype, token_id_count> matches_{};
    bool all_digits_ = false;
    bool word_ = false;
    bool variable_ = false;
};

}  // namespace

void tokenize(const QString& text, const TokenSink& sink) {
    PendingToken pending;
    const qsizetype length = text.size();
    for (qsizetype i = 0; i < length; ++i) {
        const bool extended = pending.extend(text.at(i).toLower());
        if (extended && i + 1 < length) {
            continue;
        }
        if (!extended && pending.size() > 1) {
            // The character starts the next token: read it again.
            pending.drop_last();
            --i;
        }
        if (!sink(pending.best(), pending.text())) {
            throw std::invalid_argument("Cannot parse token: " + pending.text().toStdString());
        }
        pending.reset();
    }
}

}  // namespace proxy_rules
