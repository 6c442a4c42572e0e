#pragma once

#include <QString>
#include <functional>

namespace proxy_rules {

enum class TokenId {
    None = 0,
    Comma = 1,
    Colon = 2,
    Semicolon = 3,
    Dot = 4,
    Minus = 5,
    Underscore = 6,
    Asterisk = 7,
    Slash = 8,
    OpenBrace = 9,
    CloseBrace = 10,
    OpenParen = 11,
    CloseParen = 12,
    OpenBracket = 13,
    CloseBracket = 14,
    Whitespace = 15,
    EscapedSpace = 16,
    Reserved17 = 17,
    Comment = 18,
    Newline = 19,
    Word = 20,
    Variable = 21,
    Duration = 22,
    Number = 23,
    Other = 24,
};

inline constexpr int token_id_count = 25;

// Receives one complete token; returns false when the syntax tree refuses it.
using TokenSink = std::function<bool(TokenId id, const QString& text)>;

// Cuts the lower-cased text into tokens by longest match (the smallest id wins a tie) and hands
// each one to the sink as soon as it is complete. A refused token throws std::invalid_argument
// "Cannot parse token: <text>". Linear in the length of the text.
void tokenize(const QString& text, const TokenSink& sink);

}  // namespace proxy_rules
