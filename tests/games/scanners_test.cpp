#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include "games/epic_games_scanner.h"
#include "games/generic_scanner.h"
#include "games/steam_scanner.h"

#include "platform/win/drive_map.h"
#include "platform/win/standin_registry.h"
#include "tests/games/fixture_machine.h"

using scanner_helper::NormalizedPath;

namespace {

class ScannersTest : public games_testing::FixtureMachine {};

TEST_F(ScannersTest, SteamReadsEveryLibraryPastBrokenFoldersAndManifests) {
    SteamScanner steam;
    steam.scan();
    const auto game = steam.find("570");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->toString(),
              "DiscoveredApp { id: 0, name: Example Game, type: 1, uri: steam://rungameid/570, path: N/A, "
              "steam_id: 570}");
    // Ids are compared as text, so a leading zero makes another id.
    EXPECT_FALSE(steam.find("0570"));
    EXPECT_TRUE(steam.find("440")) << "old_appmanifest_ counts";
    for (const char* absent : {"228980", "441", "442", "443", "731"}) {
        EXPECT_FALSE(steam.find(absent)) << absent;
    }
    ASSERT_TRUE(steam.find("730"));
    // The expected name holds plain quotes and one backslash: the escapes of the manifest are
    // undone before the name is stored.
    EXPECT_EQ(steam.find("730")->name, QStringLiteral("Say \"Hi\" \\ Co"));
    // The library whose steamapps is a file, the malformed manifest and the unreadable one are
    // passed with a Warning each; the games listed after them are still found.
    EXPECT_TRUE(steam.find("732"));
    EXPECT_TRUE(
        loggedStart("[SteamScanner] Skipping unreadable Steam library folder D:\\Broken\\steamapps: "));
    EXPECT_TRUE(loggedStart(
        "[SteamScanner] Skipping unreadable Steam manifest D:\\SteamLibrary\\steamapps\\appmanifest_731.acf: "
        "unexpected '}'"));
    EXPECT_TRUE(loggedStart(
        "[SteamScanner] Skipping unreadable Steam manifest D:\\SteamLibrary\\steamapps\\appmanifest_5.acf"));
    EXPECT_TRUE(logged("[SteamScanner] Found steam games - " + game->toString()));
    // This line belongs to an empty result; one game found is enough to keep it out.
    EXPECT_FALSE(logged("[SteamScanner] No steam games installations found."));
}

TEST_F(ScannersTest, SteamWithoutItsFilesOrRegistry) {
    // A missing value and an empty one both stop the scan after its first line. Otherwise the file
    // name is appended to SteamPath as it stands, which is why "D:" gives
    // "D:config/libraryfolders.vdf". An empty library file is valid and merely lists nothing, a
    // library given as a plain string instead of an object yields no games, and an unclosed brace
    // is a parse failure.
    const struct {
        const char* steamPath;  // nullptr: no registry value
        const char* library;    // nullptr: no library file written
        const char* line;       // the last line logged
    } cases[] = {
        {nullptr, nullptr, "[SteamScanner] Scanning for Steam games..."},
        {"", nullptr, "[SteamScanner] Scanning for Steam games..."},
        {"C:\\Nowhere\\", nullptr, "Steam library file missing: C:\\Nowhere\\config/libraryfolders.vdf"},
        {"D:", nullptr, "Steam library file missing: D:config/libraryfolders.vdf"},
        {"STATE", "", "[SteamScanner] No steam games installations found."},
        {"STATE", "\"libraryfolders\" { \"0\" \"C:\\\\Program Files (x86)\\\\Steam\" }",
         "[SteamScanner] No steam games installations found."},
        {"STATE", "\"libraryfolders\" {", "[SteamScanner] Failed to parse Steam library VDF: Protocol error"},
    };
    for (const auto& c : cases) {
        lines.clear();
        // Removes the value the fixture or the previous case left; without this the first case
        // would find the fixture's Steam folder.
        registry_standin::removeKey(1, QStringLiteral("Software\\Valve\\Steam"));
        QString steamPath = QString::fromUtf8(c.steamPath ? c.steamPath : "");
        // "STATE" is a marker of this table, not a path: it asks for a library file with the given
        // content.
        if (steamPath == QLatin1String("STATE")) {
            // A Steam folder of the test's own on a drive of its own.
            drive_map::setDrive('s', state.path());
            steamPath = QStringLiteral("S:\\");
            QDir(state.path()).mkpath(QStringLiteral("config"));
            // The file lives in this block so that its destructor closes it, and so writes it out,
            // before the scan reads it. Opening it write-only empties what the previous case left.
            QFile library(state.filePath(QStringLiteral("config/libraryfolders.vdf")));
            ASSERT_TRUE(library.open(QIODevice::WriteOnly));
            library.write(c.library);
        }
        if (c.steamPath) {
            seedString(1, QStringLiteral("Software\\Valve\\Steam"), QStringLiteral("SteamPath"), steamPath);
        }
        SteamScanner steam;
        steam.scan();
        // lines.back() needs at least one line.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.line) << (c.steamPath ? c.steamPath : "no value");
        EXPECT_FALSE(steam.find("570"));
    }
    // Checked after all cases, so the early returns and the failed parse must have closed their
    // registry keys too.
    EXPECT_EQ(registry_standin::openHandles(), 0);
}

TEST_F(ScannersTest, EpicReadsItemManifests) {
    EpicGamesScanner epic;
    epic.scan();
    // The pattern is a suffix: the record's full path is c:\epic\shooter\bin\shooter.exe.
    const auto shooter = epic.find(NormalizedPath("shooter\\bin\\shooter.exe"));
    ASSERT_TRUE(shooter);
    EXPECT_EQ(shooter->toString(),
              "DiscoveredApp { id: 0, name: Shooter, type: 2, uri: "
              "com.epicgames.launcher://apps/ShooterApp?action=launch, "
              "path: c:\\epic\\shooter\\bin\\shooter.exe, steam_id: N/A}");
    EXPECT_TRUE(epic.find(NormalizedPath("shooter\\bin\\launcher.exe"))) << "a sibling file finds the game";
    // The sibling rule asks the disk, so a name that does not exist beside the executable finds
    // nothing.
    EXPECT_FALSE(epic.find(NormalizedPath("shooter\\bin\\missing.exe")));
    EXPECT_TRUE(epic.find(NormalizedPath("d:\\elsewhere\\abs.exe")))
        << "an absolute executable replaces the folder";
    EXPECT_FALSE(epic.find(NormalizedPath("upper.exe"))) << ".ITEM is not a manifest";
    EXPECT_FALSE(epic.find(NormalizedPath("partial.exe")));
    // A failed manifest leaves two lines, first the reason and then the file. partial.item is
    // readable but lacks required fields, while broken.item already fails in the parser.
    EXPECT_TRUE(logged("Invalid Epic Games manifest, missing required fields"));
    EXPECT_TRUE(logged("Failed to parse manifest file: C:\\ProgramData\\Epic\\Manifests\\partial.item"));
    EXPECT_TRUE(loggedStart("Failed to parse Epic Games manifest file "));
    EXPECT_TRUE(logged("Failed to parse manifest file: C:\\ProgramData\\Epic\\Manifests\\broken.item"));
    EXPECT_TRUE(logged("[EpicGamesScanner] Found epic games - " + shooter->toString()));
}

TEST_F(ScannersTest, EpicFolderThatCannotBeListedRaises) {
    // Points Epic's manifest folder at the path that is a file in the Steam test above. Steam logs
    // a warning for it and goes on; here the listing error leaves scan(), so the closing summary
    // line is not reached either.
    seedString(1, QStringLiteral("Software\\Epic Games\\EOS"), QStringLiteral("ModSdkMetadataDir"),
               QStringLiteral("D:\\Broken\\steamapps"));
    EpicGamesScanner epic;
    EXPECT_THROW(epic.scan(), std::filesystem::filesystem_error);
    EXPECT_FALSE(loggedStart("[EpicGamesScanner] No Epic"));
}

TEST_F(ScannersTest, GenericUninstallEntriesAndStore) {
    GenericScanner generic;
    generic.scan();
    // Several sources describe this game; the name and path expected below tell which one was
    // kept.
    const auto racer = generic.find(NormalizedPath("racer\\racer.exe"));
    ASSERT_TRUE(racer);
    // Machine-wide before the user's entry, the uninstall entry before the store.
    EXPECT_EQ(racer->toString(),
              "DiscoveredApp { id: 0, name: Racer, type: 0, uri: file:///c:\\games\\racer\\racer.exe, "
              "path: c:\\games\\racer\\racer.exe, steam_id: N/A}");
    // A quoted icon is no ".exe" path: InstallLocation with DisplayName finds the file.
    EXPECT_EQ(generic.find(NormalizedPath("quoted.exe"))->name, QStringLiteral("Quoted"));
    EXPECT_EQ(generic.find(NormalizedPath("puzzle\\puzzle.exe"))->name, QStringLiteral("Puzzle"));
    for (const char* absent :
         {"capital.exe", "missing.exe", "gone.exe", "notepad.exe", "reinstall.exe", "readme.txt"}) {
        EXPECT_FALSE(generic.find(NormalizedPath(absent))) << absent;
    }
    // Same kind of pattern as launcher.exe in the Epic test, with the opposite result.
    EXPECT_FALSE(generic.find(NormalizedPath("racer\\launcher.exe"))) << "no sibling-file rule here";
}

TEST_F(ScannersTest, GenericWithNothingToRead) {
    // Taking SOFTWARE away under both roots removes the uninstall entries and the store together.
    registry_standin::removeKey(0, QStringLiteral("SOFTWARE"));
    registry_standin::removeKey(1, QStringLiteral("SOFTWARE"));
    GenericScanner generic;
    generic.scan();
    // The whole log is compared, so an additional warning about the missing keys would fail the
    // test. Absent keys are an ordinary state here, not an error.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[GenericScanner] Scanning uninstaller registry keys...",
                                        "[GenericScanner] Finished scanning uninstaller registry keys.",
                                        "[GenericScanner] Scanning telemetry registry keys...",
                                        "[GenericScanner] No generic games installations found."}));
}

TEST(GenericExclusionsTest, TheTwelveParts) {
    // Some parts are folders and others pieces of a file name: "Game_Setup.exe" and
    // "DXWebSetup.exe" are both excluded although more text comes before "Setup".
    for (const char* path : {"C:\\Windows\\notepad.exe", "C:\\x\\System32\\a.exe", "C:\\SysWOW64\\b.exe",
                             "C:\\Users\\x\\AppData\\Local\\Temp\\tool.exe", "D:\\Downloads\\Game_Setup.exe",
                             "D:\\g\\uninstall.exe", "D:\\Games\\Racer\\unins000.exe",
                             "D:\\Games\\Reinstall.exe", "C:\\vcredist_x64.exe", "C:\\DXWebSetup.exe",
                             "D:\\Games\\Racer\\CrashHandler.exe", "D:\\g\\EAC_Launcher.exe"}) {
        EXPECT_TRUE(GenericScanner::isExcludedPath(path)) << path;
    }
    EXPECT_FALSE(GenericScanner::isExcludedPath("D:\\Games\\Racer\\Racer.exe"));
    // The Windows folder counts only under its full name; "MyWindows" merely ends in it.
    EXPECT_FALSE(GenericScanner::isExcludedPath("C:\\MyWindows\\game.exe"));
}

}  // namespace
