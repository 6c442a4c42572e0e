#include <gtest/gtest.h>

#include <unordered_set>

#include "games/scanner_helper.h"
#include "model/discovered_app.h"
#include "tests/games/fixture_machine.h"

using scanner_helper::NormalizedPath;

namespace {

TEST(NormalizedPathTest, CaseSlashesAndSeparatorRunsMeet) {
    // Letter case, slash direction and repeated separators are levelled out, but a drive-relative
    // "c:games" stays apart from "c:\games", and a trailing separator counts. The last two rows
    // show that only ASCII letters fold: "A.exe" meets "a.exe", while the two-byte É (C3 89) and é
    // (C3 A9) remain different.
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"C:/Games/Shooter.EXE", "c:\\games\\shooter.exe", true},
        {"c:\\games\\\\shooter.exe", "c:\\games\\shooter.exe", true},
        {"c://games//shooter.exe", "c:\\games\\shooter.exe", true},
        {"c:games\\shooter.exe", "c:\\games\\shooter.exe", false},
        {"c:\\games\\shooter.exe\\", "c:\\games\\shooter.exe", false},
        {"\xc3\x89t\xc3\xa9\\a.exe", "\xc3\x89t\xc3\xa9\\A.exe", true},
        {"\xc3\x89t\xc3\xa9\\a.exe", "\xc3\xa9t\xc3\xa9\\a.exe", false},
    };
    for (const auto& c : cases) {
        const NormalizedPath a(c.a);
        const NormalizedPath b(c.b);
        EXPECT_EQ(a == b, c.equal) << c.a << " against " << c.b;
        // Equal keys must hash alike for the unordered_set below to find them; unequal keys may
        // collide, so nothing is asked of them.
        if (c.equal) {
            EXPECT_EQ(a.hash(), b.hash()) << c.a;
        }
    }
    EXPECT_EQ(NormalizedPath("Shooter/Bin/Game.EXE").text(), "shooter\\bin\\game.exe");
    const std::unordered_set<NormalizedPath> keys{NormalizedPath("C:/A//B.exe")};
    EXPECT_TRUE(keys.contains(NormalizedPath("c:\\a\\b.exe")));
}

TEST(NormalizedPathTest, ComponentsParentAndJoin) {
    using Parts = std::vector<std::string>;
    // The drive and the root separator are components of their own. Two leading separators shrink
    // to one root, and a trailing separator leaves an empty last component.
    EXPECT_EQ(NormalizedPath("c:\\games\\x.exe").components(), (Parts{"c:", "\\", "games", "x.exe"}));
    EXPECT_EQ(NormalizedPath("\\\\games\\x.exe").components(), (Parts{"\\", "games", "x.exe"}));
    EXPECT_EQ(NormalizedPath("a\\b\\").components(), (Parts{"a", "b", ""}));
    EXPECT_EQ(NormalizedPath("c:").components(), (Parts{"c:"}));
    EXPECT_EQ(NormalizedPath("c:\\games\\x.exe").parent(), NormalizedPath("c:\\games"));
    // The parent of a file directly under the root keeps the separator; "c:" alone would mean the
    // drive's current folder.
    EXPECT_EQ(NormalizedPath("c:\\x.exe").parent(), NormalizedPath("c:\\"));
    EXPECT_TRUE(NormalizedPath("x.exe").parent().empty());

    // The tail decides how much of the base survives. Another drive replaces it entirely, even in
    // the relative form "D:X.exe"; a rooted tail keeps only the drive; a relative tail on the same
    // drive is appended without its "C:". A bare "C:" gets no separator inserted, and an empty
    // tail adds a trailing one.
    const struct {
        const char* base;
        const char* tail;
        const char* joined;
    } joins[] = {
        {"C:\\Epic\\Shooter", "Bin/Shooter.exe", "c:\\epic\\shooter\\bin\\shooter.exe"},
        {"C:\\Epic\\Shooter\\", "Shooter.exe", "c:\\epic\\shooter\\shooter.exe"},
        {"C:", "Shooter.exe", "c:shooter.exe"},
        {"", "Shooter.exe", "shooter.exe"},
        {"C:\\Epic", "D:\\Other\\X.exe", "d:\\other\\x.exe"},
        {"C:\\Epic", "D:X.exe", "d:x.exe"},
        {"C:\\Epic", "\\Root\\X.exe", "c:\\root\\x.exe"},
        {"C:\\Epic", "C:X.exe", "c:\\epic\\x.exe"},
        {"C:\\Epic", "", "c:\\epic\\"},
    };
    for (const auto& j : joins) {
        EXPECT_EQ(NormalizedPath(j.base).joined(j.tail).text(), j.joined) << j.base << " + " << j.tail;
    }
}

TEST(MatchesSuffixTest, PatternsAgainstOneKey) {
    const NormalizedPath key("c:\\games\\shooter\\bin\\shooter.exe");
    // Patterns are compared from the end, component by component, so "bin\shooter.exe" fits while
    // "game\bin\shooter.exe" fails on "game" against "shooter". A star stands for text inside one
    // component. An empty pattern matches nothing, and neither does one longer than the key.
    const struct {
        const char* pattern;
        bool matches;
    } cases[] = {
        {"shooter\\bin\\shooter.exe", true},
        {"bin\\shooter.exe", true},
        {"shooter.exe", true},
        {"c:\\games\\shooter\\bin\\shooter.exe", true},
        {"\\games\\shooter\\bin\\shooter.exe", true},
        {"bin\\*.exe", true},
        {"*\\bin\\sh*er.exe", true},
        {"*", true},
        {"bin\\launcher.exe", false},
        {"game\\bin\\shooter.exe", false},
        {"d:\\games\\shooter\\bin\\shooter.exe", false},
        {"", false},
        {"x:\\c:\\games\\shooter\\bin\\shooter.exe", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scanner_helper::matchesSuffix(key, NormalizedPath(c.pattern)), c.matches) << c.pattern;
    }
    EXPECT_FALSE(scanner_helper::matchesSuffix(NormalizedPath("a\\b.exe"), NormalizedPath("x\\a\\b.exe")));
    EXPECT_TRUE(scanner_helper::matchesSuffix(NormalizedPath("shooter"), NormalizedPath("sh*er")));
    // The text before and after the star may not overlap: "ab*b" needs at least three characters,
    // and "ab" would have to use its b twice.
    EXPECT_FALSE(scanner_helper::matchesSuffix(NormalizedPath("ab"), NormalizedPath("ab*b")));
    EXPECT_FALSE(scanner_helper::matchesSuffix(NormalizedPath(""), NormalizedPath("*")));
}

class MatcherLogTest : public games_testing::FixtureMachine {};

TEST_F(MatcherLogTest, TwoStarsInOneComponentMatchNothingWithAnError) {
    const NormalizedPath key("c:\\games\\shooter\\bin\\shooter.exe");
    EXPECT_FALSE(scanner_helper::matchesSuffix(key, NormalizedPath("bin\\s*t*.exe")));
    // The error names the offending component, not the whole pattern.
    EXPECT_TRUE(logged("Multiple '*' characters are not supported in suffix: s*t*.exe"));
}

TEST_F(MatcherLogTest, SiblingFileNeedsTheFolderToMatchAndTheFileToExist) {
    const NormalizedPath key("C:\\Epic\\Shooter\\Bin\\Shooter.exe");
    const struct {
        const char* pattern;
        bool matches;
    } cases[] = {
        {"shooter\\bin\\launcher.exe", true},  // exists beside the executable, any case
        {"shooter\\bin\\missing.exe", false},
        {"other\\bin\\launcher.exe", false},  // the folder does not match
        {"launcher.exe", false},              // a bare file name has no folder to match
        {"c:\\epic\\shooter\\bin\\launcher.exe", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scanner_helper::matchesSiblingFile(key, NormalizedPath(c.pattern)), c.matches) << c.pattern;
    }
}

TEST(DiscoveredAppTest, PrintedFormAndFileAddress) {
    scanner_helper::DiscoveredApp record;
    // id is left at its default and prints as 0; unset optional fields print as N/A.
    record.name = QStringLiteral("Example");
    record.type = 2;
    record.uri = "com.epicgames.launcher://apps/X?action=launch";
    EXPECT_EQ(
        record.toString(),
        "DiscoveredApp { id: 0, name: Example, type: 2, uri: com.epicgames.launcher://apps/X?action=launch, "
        "path: N/A, steam_id: N/A}");
    record.id = 7;
    record.uri.reset();
    record.path = NormalizedPath("C:\\A B\\x.exe");
    record.steam_id = "570";
    EXPECT_EQ(
        record.toString(),
        "DiscoveredApp { id: 7, name: Example, type: 2, uri: N/A, path: c:\\a b\\x.exe, steam_id: 570}");
    EXPECT_EQ(scanner_helper::toFileUri(*record.path), "file:///c:\\a b\\x.exe");
}

TEST(ExtensionTest, StandardRules) {
    // The extension starts at the last dot of the last component. A name that only begins with a
    // dot has none, a dot in a folder name does not count, and a closing quote stays attached,
    // which makes ".exe\"" differ from ".exe".
    const struct {
        const char* name;
        const char* extension;
    } cases[] = {
        {"appmanifest_570.acf", ".acf"}, {"appmanifest_570.acf.bak", ".bak"}, {".acf", ""}, {"a", ""},
        {"C:\\x.y\\file", ""},           {"C:\\g\\Shooter.exe\"", ".exe\""},  {"x.", "."}};
    for (const auto& c : cases) {
        EXPECT_EQ(scanner_helper::extensionOf(c.name), c.extension) << c.name;
    }
    EXPECT_EQ(scanner_helper::stemOf("C:\\Games\\Racer\\Racer.exe"), "Racer");
}

}  // namespace
