/*
 * Pins down how the lexer cuts rule text into tokens, before any grammar is applied. The table
 * compares the complete sequence of token ids and texts, so lost, merged or extra tokens all show
 * up. Two further tests cover a very long word and a callback that refuses a token. Blanks, line
 * ends and comment marks are delivered as tokens too; it is left to the receiver to ignore them.
 */
#include <gtest/gtest.h>

#include <QString>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/proxy_rules/tokens.h"

using proxy_rules::TokenId;

namespace {

using Tokens = std::vector<std::pair<TokenId, std::string>>;

// Collects what the lexer hands to its callback. The text is converted to UTF-8, so an expected
// non-ASCII letter is written as its bytes.
Tokens tokens_of(const QString& text) {
    Tokens tokens;
    proxy_rules::tokenize(text, [&tokens](TokenId id, const QString& token) {
        tokens.emplace_back(id, token.toStdString());
        // Accepts the token. Returning false would make tokenize throw, as the last test shows.
        return true;
    });
    return tokens;
}

struct TokenCase {
    const char* name;
    QString text;
    Tokens expected;
};

void PrintTo(const TokenCase& c, std::ostream* out) {
    *out << c.name;
}

class TokenTable : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenTable, CutsTextByLongestMatch) {
    EXPECT_EQ(tokens_of(GetParam().text), GetParam().expected);
}

// One-letter names keep the table rows readable.
const TokenId W = TokenId::Word;
const TokenId N = TokenId::Number;

// The longest match decides: `10ms` gives the duration `10m` and the word `s`, but `12ab` gives a
// number and a word, as no unit follows the digits. A `$` without a letter behind it is still a
// variable token, so `$1` splits in two. A lone backslash shares its id with backslash plus blank,
// so only the text tells them apart. Folding isn't limited to ASCII: the capital accented letter
// comes out small.
INSTANTIATE_TEST_SUITE_P(
    Lexer, TokenTable,
    ::testing::Values(
        TokenCase{"Empty", "", {}},
        TokenCase{"KeywordIsFolded",
                  "PROXIFY Proxify",
                  {{W, "proxify"}, {TokenId::Whitespace, " "}, {W, "proxify"}}},
        TokenCase{
            "DurationAndNumber", "10m 5", {{TokenId::Duration, "10m"}, {TokenId::Whitespace, " "}, {N, "5"}}},
        TokenCase{"DurationThenWord", "10ms", {{TokenId::Duration, "10m"}, {W, "s"}}},
        TokenCase{"UnitAloneIsAWord", "h", {{W, "h"}}},
        TokenCase{"UnderscoreStartsNoWord",
                  "_abc abc_1",
                  {{TokenId::Underscore, "_"}, {W, "abc"}, {TokenId::Whitespace, " "}, {W, "abc_1"}}},
        TokenCase{
            "VariableNeedsALetter",
            "$1 $ab_2",
            {{TokenId::Variable, "$"}, {N, "1"}, {TokenId::Whitespace, " "}, {TokenId::Variable, "$ab_2"}}},
        TokenCase{"EscapedSpace", "\\ x", {{TokenId::EscapedSpace, "\\ "}, {W, "x"}}},
        TokenCase{"LoneBackslash", "\\n", {{TokenId::EscapedSpace, "\\"}, {W, "n"}}},
        TokenCase{"CommentAndSlash", "///a", {{TokenId::Comment, "//"}, {TokenId::Slash, "/"}, {W, "a"}}},
        TokenCase{
            "CarriageReturnIsWhitespace",
            "a\r\n\t",
            {{W, "a"}, {TokenId::Whitespace, "\r"}, {TokenId::Newline, "\n"}, {TokenId::Whitespace, "\t"}}},
        TokenCase{"TwoSpacesTwoTokens", "  ", {{TokenId::Whitespace, " "}, {TokenId::Whitespace, " "}}},
        TokenCase{"Ipv4Prefix",
                  "10.0.0.0/8",
                  {{N, "10"},
                   {TokenId::Dot, "."},
                   {N, "0"},
                   {TokenId::Dot, "."},
                   {N, "0"},
                   {TokenId::Dot, "."},
                   {N, "0"},
                   {TokenId::Slash, "/"},
                   {N, "8"}}},
        TokenCase{
            "Ipv6Address", "fe80::1", {{W, "fe80"}, {TokenId::Colon, ":"}, {TokenId::Colon, ":"}, {N, "1"}}},
        TokenCase{"Punctuation",
                  ",:;.-*{}()[]",
                  {{TokenId::Comma, ","},
                   {TokenId::Colon, ":"},
                   {TokenId::Semicolon, ";"},
                   {TokenId::Dot, "."},
                   {TokenId::Minus, "-"},
                   {TokenId::Asterisk, "*"},
                   {TokenId::OpenBrace, "{"},
                   {TokenId::CloseBrace, "}"},
                   {TokenId::OpenParen, "("},
                   {TokenId::CloseParen, ")"},
                   {TokenId::OpenBracket, "["},
                   {TokenId::CloseBracket, "]"}}},
        TokenCase{"NonAsciiLetterIsOther",
                  QString::fromUtf8("\xc3\x89t\xc3\xa9"),
                  {{TokenId::Other, "\xc3\xa9"}, {W, "t"}, {TokenId::Other, "\xc3\xa9"}}},
        TokenCase{"OtherCharacters", "#a", {{TokenId::Other, "#"}, {W, "a"}}},
        TokenCase{"DigitsThenLetters", "12ab", {{N, "12"}, {W, "ab"}}},
        TokenCase{"WordAtEndIsWhole", "x proxify", {{W, "x"}, {TokenId::Whitespace, " "}, {W, "proxify"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The semicolon behind the word shows that the token ends where the letters end and not at some
// internal length limit.
TEST(Lexer, VeryLongWordIsOneToken) {
    const QString word(200000, QLatin1Char('a'));
    const auto tokens = tokens_of(word + QLatin1String(";"));
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].first, W);
    EXPECT_EQ(tokens[0].second.size(), 200000u);
}

TEST(Lexer, RefusedTokenEndsWithItsText) {
    int fed = 0;
    try {
        // Accepts `ab` and refuses the blank. That makes two calls, and `CD` is never delivered.
        proxy_rules::tokenize("ab CD", [&fed](TokenId id, const QString&) {
            ++fed;
            return id != TokenId::Whitespace;
        });
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        // The second blank after the colon is the refused token itself.
        EXPECT_STREQ(e.what(), "Cannot parse token:  ");
    }
    EXPECT_EQ(fed, 2);
}

}  // namespace
