/*
 * Turns key-value text into a tree of objects in a single pass. A tokenizer hands out one token at
 * a time, and the parser keeps the open objects on an explicit stack, attaching each to its parent
 * only when its closing brace arrives. Included files are parsed recursively into the same
 * document. Malformed input raises ParseError, which one public form passes on and the other turns
 * into an error code.
 */
#include "games/vdf_reader.h"

#include <cctype>

namespace vdf {

namespace {

// Deeper nesting is refused, which also bounds the recursion of the tree's destruction.
constexpr std::size_t maxNesting = 256;

enum class TokenKind { End, Open, Close, Text, Condition, Directive };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
};

// Splits the text into tokens, with at_ as the only moving state. It holds a view, so the text
// must outlive it.
class Tokens {
public:
    // A leading UTF-8 byte-order mark, which some editors and tools write, is no token.
    explicit Tokens(std::string_view text) : text_(text) {
        if (text_.starts_with("\xEF\xBB\xBF")) {
            at_ = 3;
        }
    }

    Token next() {
        skipBlanks();
        if (at_ >= text_.size()) {
            return {};
        }
        const char c = text_[at_];
        if (c == '{' || c == '}') {
            ++at_;
            return {c == '{' ? TokenKind::Open : TokenKind::Close, std::string(1, c)};
        }
        if (c == '"') {
            // Quoted text is always a Text token, so "#include" in quotes is an ordinary key; only
            // the bare word is a directive.
            return {TokenKind::Text, quoted()};
        }
        if (c == '[') {
            const std::size_t end = text_.find(']', at_);
            if (end == std::string_view::npos) {
                throw ParseError("conditional is not closed with ']'");
            }
            Token token{TokenKind::Condition, std::string(text_.substr(at_ + 1, end - at_ - 1))};
            at_ = end + 1;
            return token;
        }
        // Blanks, braces and quotes have been dealt with above, so the word has at least one
        // character and the position always advances.
        std::string word = bare();
        const bool directive = word == "#include" || word == "#base";
        return {directive ? TokenKind::Directive : TokenKind::Text, std::move(word)};
    }

    // Reads a token and puts the position back. It can throw just as next() does.
    Token peek() {
        const std::size_t saved = at_;
        Token token = next();
        at_ = saved;
        return token;
    }

private:
    void skipBlanks() {
        while (at_ < text_.size()) {
            if (std::isspace(static_cast<unsigned char>(text_[at_]))) {
                ++at_;
            } else if (text_.substr(at_, 2) == "//") {
                const std::size_t end = text_.find('\n', at_);
                // A comment on the last line may lack a newline; the position then goes to the end
                // of the text.
                at_ = end == std::string_view::npos ? text_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    std::string quoted() {
        std::string value;
        for (++at_; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '"') {
                ++at_;
                return value;
            }
            if (c == '\\' && at_ + 1 < text_.size() && (text_[at_ + 1] == '"' || text_[at_ + 1] == '\\')) {
                ++at_;
            }
            value.push_back(text_[at_]);
        }
        throw ParseError("string is not closed with '\"'");
    }

    // Stops at blanks, braces and quotes only. A '[' or "//" inside a word belongs to it, so a
    // conditional must be separated from a bare word by a blank.
    std::string bare() {
        const std::size_t start = at_;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (std::isspace(static_cast<unsigned char>(c)) || c == '{' || c == '}' || c == '"') {
                break;
            }
            ++at_;
        }
        return std::string(text_.substr(start, at_ - start));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool conditionTerm(std::string term) {
    bool negated = false;
    while (!term.empty() && (term.front() == '!' || std::isspace(static_cast<unsigned char>(term.front())))) {
        // Each '!' flips the result, so "!!$WIN32" is true again. Blanks around the name and
        // between the marks are ignored.
        negated ^= term.front() == '!';
        term.erase(0, 1);
    }
    while (!term.empty() && std::isspace(static_cast<unsigned char>(term.back()))) {
        term.pop_back();
    }
    const bool value = term == "$WIN32" || term == "$WIN64" || term == "$WINDOWS";
    // An unknown name is false and its negation true: "!$X360" holds, "$X360" does not.
    return value != negated;
}

// "||" of "&&" of terms, each term "$NAME" or "!$NAME"; only the Windows names are true.
bool conditionHolds(const std::string& condition) {
    // "$X360||$WIN32&&!$LINUX" is cut at "||" first: "$X360" is false, then "$WIN32" and "!$LINUX"
    // are both true, so the whole holds.
    std::size_t at = 0;
    while (true) {
        const std::size_t orAt = condition.find("||", at);
        const std::string conjunction =
            condition.substr(at, orAt == std::string::npos ? std::string::npos : orAt - at);
        bool all = true;
        std::size_t from = 0;
        while (true) {
            const std::size_t andAt = conjunction.find("&&", from);
            all = conditionTerm(conjunction.substr(
                      from, andAt == std::string::npos ? std::string::npos : andAt - from)) &&
                  all;
            if (andAt == std::string::npos) {
                break;
            }
            from = andAt + 2;
        }
        if (all) {
            return true;
        }
        if (orAt == std::string::npos) {
            return false;
        }
        at = orAt + 2;
    }
}

// The first value of a key wins. Since includes are merged where their directive stands, an
// included top-level value beats one written later in the including file.
void addAttribute(Object& object, std::string key, std::string value) {
    if (!object.attribute(key)) {
        object.attributes.emplace_back(std::move(key), std::move(value));
    }
}

void addChild(Object& object, std::unique_ptr<Object> child) {
    if (!object.child(child->name)) {
        object.children.push_back(std::move(child));
    }
}

// Reads the text's items into `document` (the level of top-level objects).
void parseInto(Object& document, std::string_view text, const Options& options, int includeDepth) {
    Tokens tokens(text);
    struct Open {
        std::unique_ptr<Object> object;
        bool kept;
    };
    // The stack owns the objects still being read; none is reachable from the document until it is
    // closed. An exception therefore frees them along with the stack.
    std::vector<Open> stack;
    const auto current = [&]() -> Object& { return stack.empty() ? document : *stack.back().object; };
    for (Token token = tokens.next(); token.kind != TokenKind::End; token = tokens.next()) {
        switch (token.kind) {
            case TokenKind::Close: {
                if (stack.empty()) {
                    throw ParseError("unexpected '}'");
                }
                Open done = std::move(stack.back());
                // Popped before addChild so that current() is the parent, or the document for a
                // top-level object. A duplicate name is noticed only here, after its whole body
                // has been parsed.
                stack.pop_back();
                if (done.kept) {
                    addChild(current(), std::move(done.object));
                }
                continue;
            }
            case TokenKind::Open:
                throw ParseError("unexpected '{'");
            case TokenKind::Condition:
                throw ParseError("unexpected conditional");
            case TokenKind::Directive:
                // Directives count only at the top level. Inside an object the word falls through
                // and is read as a normal key.
                if (stack.empty()) {
                    const Token name = tokens.next();
                    if (name.kind != TokenKind::Text) {
                        throw ParseError("directive without a file name");
                    }
                    // The main text has depth 0. With the default limit of 8, depths 0 to 7 may
                    // include and a directive at depth 8 is refused, which ends an include loop.
                    if (includeDepth >= options.maxIncludeDepth) {
                        throw ParseError("includes nested too deeply");
                    }
                    const std::optional<std::string> included =
                        options.openInclude ? options.openInclude(name.text) : std::nullopt;
                    if (!included) {
                        throw ParseError("included file cannot be read: " + name.text);
                    }
                    // The nested call has its own stack, so an included file must close the
                    // objects it opens and cannot close those of its includer.
                    parseInto(document, *included, options, includeDepth + 1);
                    continue;
                }
                break;
            default:
                break;
        }
        Token value = tokens.next();
        bool kept = true;
        // A conditional between key and brace decides about the whole object, as in "key" [$WIN32]
        // { ... }. Before a plain value it is an error.
        if (value.kind == TokenKind::Condition) {
            kept = conditionHolds(value.text);
            value = tokens.next();
            if (value.kind != TokenKind::Open) {
                throw ParseError("conditional before a value");
            }
        }
        if (value.kind == TokenKind::Open) {
            // With 256 objects already open, the next one is refused.
            if (stack.size() >= maxNesting) {
                throw ParseError("objects nested too deeply");
            }
            auto object = std::make_unique<Object>();
            object->name = std::move(token.text);
            // An object under a dropped one is dropped too. Its content is still parsed, so that
            // braces stay matched and syntax errors are still raised.
            stack.push_back({std::move(object), kept && (stack.empty() || stack.back().kept)});
        } else if (value.kind == TokenKind::Text || value.kind == TokenKind::Directive) {
            // A conditional after a value belongs to that pair. It is only peeked at, because any
            // other token starts the next item and must stay for the loop.
            if (tokens.peek().kind == TokenKind::Condition) {
                kept = conditionHolds(tokens.next().text);
            }
            if (kept) {
                addAttribute(current(), std::move(token.text), std::move(value.text));
            }
        } else {
            throw ParseError(value.kind == TokenKind::End ? "key without a value" : "unexpected '}'");
        }
    }
    if (!stack.empty()) {
        throw ParseError("object is not closed with '}'");
    }
}

}  // namespace

// Compares names exactly, including case. The pointer refers into the vector and is invalid once
// attributes are added or the object is destroyed.
const std::string* Object::attribute(std::string_view key) const {
    for (const auto& [name, value] : attributes) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const Object* Object::child(std::string_view key) const {
    for (const auto& object : children) {
        if (object->name == key) {
            return object.get();
        }
    }
    return nullptr;
}

Object read(std::string_view text, const Options& options) {
    Object document;
    parseInto(document, text, options, 0);
    // A single top-level object replaces the unnamed document. With any top-level attribute beside
    // it the document stays, so that the attribute is not lost.
    if (document.attributes.empty() && document.children.size() == 1) {
        Object only = std::move(*document.children.front());
        return only;
    }
    return document;
}

Object read(std::string_view text, std::error_code& error, const Options& options) noexcept {
    error.clear();
    try {
        return read(text, options);
    } catch (const ParseError&) {
        error = std::make_error_code(std::errc::protocol_error);
    } catch (const std::bad_alloc&) {
        error = std::make_error_code(std::errc::not_enough_memory);
    } catch (...) {
        // Covers whatever else is thrown, for instance by the include callback; an exception
        // leaving a noexcept function would end the program.
        error = std::make_error_code(std::errc::invalid_argument);
    }
    return {};
}

}  // namespace vdf
