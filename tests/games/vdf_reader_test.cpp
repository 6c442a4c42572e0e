/*
 * Checks how vdf::read turns Valve's key-value text into a tree of objects with attributes and
 * children. It has two forms: one throws ParseError with a precise message, the other sets an
 * error_code and returns an empty tree. The tests go from the shape of the tree through repeated
 * keys and platform conditions to includes, malformed texts and the depth limits that keep endless
 * input from being followed.
 */
#include <gtest/gtest.h>

#include <map>

#include "games/vdf_reader.h"

namespace {

TEST(VdfReaderTest, TreeShapes) {
    // A single top-level object becomes the root itself. Inside it a key followed by a brace is a
    // child and a key followed by a value is an attribute, so "0" counts among the children and
    // "1" does not.
    const vdf::Object one = vdf::read(R"("libraryfolders" { "0" { "path" "D:\\SteamLibrary" } "1" "x" })");
    EXPECT_EQ(one.name, "libraryfolders");
    ASSERT_EQ(one.children.size(), 1u);
    EXPECT_EQ(*one.children[0]->attribute("path"), "D:\\SteamLibrary");
    EXPECT_EQ(*one.attribute("1"), "x");

    // With several top-level objects there is no single one to return, so a root without a name
    // holds them.
    const vdf::Object several = vdf::read("a { } b { }");
    EXPECT_EQ(several.name, "");
    EXPECT_EQ(several.children.size(), 2u);

    // A byte-order mark ahead of the text, as some editors save it (in an included file too).
    const vdf::Object marked = vdf::read("\xEF\xBB\xBF\"AppState\"\r\n{\r\n\t\"appid\"\t\t\"570\"\r\n}\r\n");
    EXPECT_EQ(marked.name, "AppState");
    EXPECT_EQ(*marked.attribute("appid"), "570");

    // Text without any object is no error, only an empty root.
    const vdf::Object empty = vdf::read("  // only a comment\n");
    EXPECT_TRUE(empty.children.empty());
    EXPECT_TRUE(empty.attributes.empty());
}

TEST(VdfReaderTest, ValuesAndRepetitions) {
    // The first of a repeated key or object wins: appid stays 570, and the second "sub" is neither
    // merged nor added. Conditions are judged as on Windows, so $WIN32 and $WINDOWS hold while
    // $X360, $OSX and $LINUX do not. An entry whose condition fails is left out entirely, even
    // when the condition stands between a name and its brace.
    const vdf::Object root = vdf::read(
        "\"AppState\"\n{\n"
        "  appid 570 // bare key and value\n"
        "  \"name\" \"Say \\\"Hi\\\" \\\\ \\n co\"\n"
        "  \"appid\" \"571\"\n"
        "  \"sub\" { \"k\" \"first\" }\n"
        "  \"sub\" { \"k\" \"second\" }\n"
        "  \"win\" \"yes\" [$WIN32]\n"
        "  \"win\" \"no\"\n"
        "  \"console\" \"yes\" [$X360]\n"
        "  \"notlinux\" \"yes\" [!$LINUX]\n"
        "  \"either\" \"yes\" [$OSX || $WINDOWS]\n"
        "  \"both\" \"yes\" [$WIN32 && $LINUX]\n"
        "  \"hidden\" [$OSX] { \"k\" \"v\" }\n"
        "}\n");
    EXPECT_EQ(*root.attribute("appid"), "570");
    EXPECT_EQ(*root.attribute("name"), "Say \"Hi\" \\ \\n co");
    EXPECT_EQ(*root.child("sub")->attribute("k"), "first");
    EXPECT_EQ(root.children.size(), 1u);
    EXPECT_EQ(*root.attribute("win"), "yes");
    // A missing attribute or child is a null pointer.
    EXPECT_EQ(root.attribute("console"), nullptr);
    EXPECT_EQ(*root.attribute("notlinux"), "yes");
    EXPECT_EQ(*root.attribute("either"), "yes");
    EXPECT_EQ(root.attribute("both"), nullptr);
    EXPECT_EQ(root.child("hidden"), nullptr);
}

TEST(VdfReaderTest, IncludesAreFollowedToALimit) {
    // loop.vdf includes itself, so only the depth limit ends its reading.
    std::map<std::string, std::string> files = {{"base.vdf", "\"extra\" { \"k\" \"v\" }"},
                                                {"loop.vdf", "#include \"loop.vdf\"\n"}};
    vdf::Options options;
    options.openInclude = [&](const std::string& name) -> std::optional<std::string> {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional(found->second);
    };
    const vdf::Object root = vdf::read("#base \"base.vdf\"\n\"main\" { }\n", options);
    // The object from base.vdf stands beside "main", which makes two top-level objects and
    // therefore an unnamed root.
    EXPECT_EQ(root.children.size(), 2u);
    EXPECT_EQ(*root.child("extra")->attribute("k"), "v");

    std::error_code error;
    vdf::read("#include \"loop.vdf\"", error, options);
    EXPECT_EQ(error, std::errc::protocol_error);
    vdf::read("#include \"missing.vdf\"", error, options);
    EXPECT_EQ(error, std::errc::protocol_error);
}

TEST(VdfReaderTest, MalformedTextsInBothForms) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a { } }", "unexpected '}'"},
        {"a { b c", "object is not closed with '}'"},
        {"a { \"b", "string is not closed with '\"'"},
        {"a", "key without a value"},
        {"{ }", "unexpected '{'"},
        {"a [$WIN32", "conditional is not closed with ']'"},
    };
    // Each text goes through both forms, which must agree that it is malformed.
    for (const auto& c : cases) {
        try {
            vdf::read(c.text);
            ADD_FAILURE() << c.text << " was read";
        } catch (const vdf::ParseError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
        std::error_code code;
        const vdf::Object tree = vdf::read(c.text, code);
        EXPECT_EQ(code, std::errc::protocol_error) << c.text;
        // The code carries the standard message only; the precise reason is found in the exception
        // alone.
        EXPECT_EQ(code.message(), std::make_error_code(std::errc::protocol_error).message());
        EXPECT_TRUE(tree.children.empty() && tree.attributes.empty());
    }
    // 300 objects opened and 300 closed: the text is balanced, so what gets it refused is its
    // depth.
    std::string deep;
    for (int level = 0; level < 300; ++level) {
        deep += "k { ";
    }
    std::error_code code;
    vdf::read(deep + std::string(300, '}'), code);
    EXPECT_EQ(code, std::errc::protocol_error);
}

}  // namespace
