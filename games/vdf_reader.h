#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

// A reader of the launcher's key-value text files: `"key" "value"` pairs and `"key" { ... }`
// objects, quoted or bare, `//` comments, `[$WIN32]`-style conditionals (evaluated for Windows)
// and `#include`/`#base` directives.
namespace vdf {

// One object of the tree: its name, its attributes and its child objects, each in file order,
// the first of a name kept and later ones dropped.
struct Object {
    std::string name;                                             // the key it was written under
    std::vector<std::pair<std::string, std::string>> attributes;  // name to value
    std::vector<std::unique_ptr<Object>> children;                // the nested objects

    // The value of the attribute, nullptr when there is none.
    const std::string* attribute(std::string_view key) const;
    // The child of that name, nullptr when there is none.
    const Object* child(std::string_view key) const;
};

// What the raising form throws for a malformed text; what() says what was wrong.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    // The content of an included file, by the name the directive gives; nothing when unreadable.
    // Without it a directive is an error.
    std::function<std::optional<std::string>(const std::string& name)> openInclude;
    // How many files deep includes may go before the text is refused (a loop, say).
    int maxIncludeDepth = 8;
};

// The tree of the text: the one top-level object itself, or an unnamed object holding several
// (an empty text gives an empty one). Raises ParseError when the text is malformed.
Object read(std::string_view text, const Options& options = {});
// The same, reporting failure in `error` (protocol_error for a malformed text, not_enough_memory,
// else invalid_argument) with an empty tree.
Object read(std::string_view text, std::error_code& error, const Options& options = {}) noexcept;

}  // namespace vdf
