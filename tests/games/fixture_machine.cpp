#include "tests/games/fixture_machine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "morvane_test_paths.h"
#include "platform/win/drive_map.h"
#include "platform/win/standin_registry.h"
#include "platform/win/standin_state.h"

namespace games_testing {

namespace {

// Built from the source directory's path, so the tests find their fixtures whatever the working
// directory is.
const QString fixtures = QStringLiteral(MORVANE_SOURCE_DIR "/tests/games/fixtures");

// The machine's drives mapped to the folders of the same letters under `machine`, and the registry
// seeded from the file.
bool seedMachine(const QString& machine, const QString& registry, const char* drives) {
    // Each character of `drives` is both the letter and the folder name: "cd" maps c to machine/c
    // and d to machine/d. The mapping is done before the registry file is opened and stays in
    // place if that fails.
    for (const char* drive = drives; *drive; ++drive) {
        drive_map::setDrive(*drive, machine + QLatin1Char('/') + QLatin1Char(*drive));
    }
    QFile seed(registry);
    if (!seed.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QJsonValue& value : QJsonDocument::fromJson(seed.readAll()).array()) {
        const QJsonObject entry = value.toObject();
        // Every value is seeded as a string type. An entry without a "root" reads as 0, the
        // machine root.
        registry_standin::seedValue(
            entry.value(QStringLiteral("root")).toInt(), entry.value(QStringLiteral("key")).toString(),
            entry.value(QStringLiteral("name")).toString(), registry_type::string,
            registry_standin::stringData(entry.value(QStringLiteral("value")).toString()));
    }
    return true;
}

}  // namespace

bool seedFixtureMachine() {
    return seedMachine(fixtures + QStringLiteral("/machine"), fixtures + QStringLiteral("/registry.json"),
                       "cd");
}

bool seedLaunchersMachine() {
    return seedMachine(fixtures + QStringLiteral("/launchers"),
                       fixtures + QStringLiteral("/launchers/registry.json"), "cde");
}

FixtureMachine::FixtureMachine() {
    // The path must be set before seeding, because the seed goes into whichever state is current.
    StandInState::instance().setPath(state.filePath(QStringLiteral("standin.json")));
    EXPECT_TRUE(seedFixtureMachine());
    captureLogLines(lines);
}

FixtureMachine::~FixtureMachine() {
    // Capture stops while `lines` still exists; members are destroyed only after this body.
    Log::resetForTesting();
    StandInState::instance().setPath(QString());
}

bool FixtureMachine::logged(const std::string& line) const {
    // Compares whole lines; for text with a variable tail use loggedStart.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool FixtureMachine::loggedStart(const std::string& start) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

void FixtureMachine::seedString(int root, const QString& key, const QString& name, const QString& value) {
    registry_standin::seedValue(root, key, name, registry_type::string, registry_standin::stringData(value));
}

}  // namespace games_testing
