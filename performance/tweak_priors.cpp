#include "performance/tweak_priors.h"

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>

#include "core/log.h"
#include "platform/win/command_runner.h"
#include "platform/win/power_schemes.h"
#include "platform/win/privileges.h"
#include "platform/win/registry_api.h"
#include "platform/win/registry_key.h"

namespace {

const QString kindKey = QStringLiteral("kind");
const QString registryKind = QStringLiteral("registry");
const QString processKind = QStringLiteral("process");

// The value's type and bytes; empty when it is absent or unreadable.
std::optional<std::pair<std::uint32_t, QByteArray>> rawValue(const RegistryHandle& key, const QString& name) {
    QByteArray data(256, '\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::uint32_t type = 0;
        auto size = static_cast<std::uint32_t>(data.size());
        const long status = registryApi().queryValue(key, name, &type, data.data(), &size);
        if (status == registry_status::success) {
            data.truncate(static_cast<qsizetype>(size));
            return std::make_pair(type, data);
        }
        if (status != registry_status::moreData) {
            return std::nullopt;
        }
        data.resize(static_cast<qsizetype>(size));
    }
    return std::nullopt;
}

bool restoreRegistryValue(const QJsonObject& item) {
    const int root = item.value(QStringLiteral("root")).toInt();
    const QString subKey = item.value(QStringLiteral("key")).toString();
    const QString name = item.value(QStringLiteral("name")).toString();
    RegistryHandle key;
    const QJsonValue type = item.value(QStringLiteral("type"));
    if (type.isUndefined()) {
        // Gone already is as good as deleted.
        if (registryApi().openKey(registryRoot(root), subKey,
                                  registry_access::allAccess | registry_access::view64,
                                  key) != registry_status::success) {
            return true;
        }
        const long status = registryApi().deleteValue(key, name);
        registryApi().closeKey(key);
        return status == registry_status::success || status == registry_status::fileNotFound;
    }
    if (registryApi().createKey(registryRoot(root), subKey,
                                registry_access::allAccess | registry_access::view64,
                                key) != registry_status::success) {
        return false;
    }
    const QByteArray data = QByteArray::fromBase64(item.value(QStringLiteral("data")).toString().toLatin1());
    const long status = registryApi().setValue(key, name, static_cast<std::uint32_t>(type.toInteger()),
                                               data.constData(), static_cast<std::uint32_t>(data.size()));
    registryApi().closeKey(key);
    return status == registry_status::success;
}

std::optional<int> threadNice(std::uint32_t threadId) {
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(threadId));
    if (nice == -1 && errno != 0) {
        return std::nullopt;
    }
    return nice;
}

QStringList threadIds(std::uint32_t processId, const HostRoots& roots) {
    return QDir(QStringLiteral("%1/%2/task").arg(roots.proc).arg(processId))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

constexpr int toolTimeoutMs = 30000;

CommandResult runTool(const QString& program, const QStringList& arguments) {
    return commandRunner()->run(program, arguments, toolTimeoutMs);
}

bool restoreService(const QJsonObject& item) {
    const QString name = item.value(QStringLiteral("name")).toString();
    const QString sc = QStringLiteral("sc.exe");
    bool restored = runTool(sc, {QStringLiteral("config"), name,
                                 QStringLiteral("start=") + item.value(QStringLiteral("start")).toString()})
                        .succeeded();
    const auto now = tweak_priors::service(name);
    const bool wasRunning = item.value(QStringLiteral("running")).toBool();
    if (now && now->value(QStringLiteral("running")).toBool() != wasRunning) {
        restored =
            runTool(sc, {wasRunning ? QStringLiteral("start") : QStringLiteral("stop"), name}).succeeded() &&
            restored;
    }
    return restored;
}

bool restoreNtfsLastAccess(const QJsonObject& item) {
    return runTool(QStringLiteral("fsutil.exe"),
                   {QStringLiteral("behavior"), QStringLiteral("set"), QStringLiteral("disableLastAccess"),
                    QString::number(item.value(QStringLiteral("value")).toInt())})
        .succeeded();
}

// Schemes made since are removed when nobody uses them; the former scheme comes back only when the one
// active is such a new scheme (another chosen by the user since stays).
bool restorePowerSchemes(const QJsonObject& item) {
    const QStringList before = item.value(QStringLiteral("schemes")).toVariant().toStringList();
    QUuid active;
    if (power_schemes::getActive(active) != 0) {
        return false;
    }
    bool restored = true;
    if (!before.contains(active.toString(QUuid::WithBraces))) {
        restored =
            power_schemes::setActive(QUuid::fromString(item.value(QStringLiteral("active")).toString())) == 0;
    }
    QList<QUuid> added;
    QUuid scheme;
    for (std::uint32_t index = 0; power_schemes::enumerate(index, scheme) == 0; ++index) {
        if (!before.contains(scheme.toString(QUuid::WithBraces))) {
            added.append(scheme);
        }
    }
    for (const QUuid& extra : added) {
        power_schemes::remove(extra);
    }
    return restored;
}

bool restoreProcess(const QJsonObject& item, const HostRoots& roots) {
    const auto processId = static_cast<std::uint32_t>(item.value(QStringLiteral("pid")).toInteger());
    const auto start = tweak_priors::processStartTime(processId, roots);
    if (!start || QString::number(*start) != item.value(QStringLiteral("start")).toString()) {
        return true;  // another process has the id now, or none: nothing of ours runs changed
    }
    QHash<QString, int> recorded;
    const QJsonArray threads = item.value(QStringLiteral("threads")).toArray();
    for (const QJsonValue& thread : threads) {
        recorded.insert(QString::number(thread[0].toInteger()), thread[1].toInt());
    }
    const int mainNice = recorded.value(QString::number(processId), 0);
    bool restored = true;
    for (const QString& thread : threadIds(processId, roots)) {
        const int nice = recorded.value(thread, mainNice);
        if (::setpriority(PRIO_PROCESS, static_cast<id_t>(thread.toUInt()), nice) != 0 && errno != ESRCH) {
            logError(QStringLiteral("[TweakJournal] Cannot restore priority of thread %1 of process %2: %3")
                         .arg(thread)
                         .arg(processId)
                         .arg(errno)
                         .toStdString());
            restored = false;
        }
    }
    return restored;
}

}  // namespace

namespace tweak_priors {

QJsonObject registryValue(int root, const QString& subKey, const QString& name) {
    QJsonObject item{{kindKey, registryKind},
                     {QStringLiteral("root"), root},
                     {QStringLiteral("key"), subKey},
                     {QStringLiteral("name"), name}};
    RegistryHandle key;
    if (registryApi().openKey(registryRoot(root), subKey, registry_access::read | registry_access::view64,
                              key) == registry_status::success) {
        if (const auto value = rawValue(key, name)) {
            item.insert(QStringLiteral("type"), static_cast<qint64>(value->first));
            item.insert(QStringLiteral("data"), QString::fromLatin1(value->second.toBase64()));
        }
        registryApi().closeKey(key);
    }
    return item;
}

std::optional<std::uint64_t> processStartTime(std::uint32_t processId, const HostRoots& roots) {
    QFile file(QStringLiteral("%1/%2/stat").arg(roots.proc).arg(processId));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray stat = file.readAll();
    // The name in parentheses may hold blanks; the fields after it are counted from the last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    constexpr int startTimeField = 22 - 3;  // field 22 of stat, the first after the name being field 3
    bool ok = false;
    const std::uint64_t start = fields.size() > startTimeField ? fields[startTimeField].toULongLong(&ok) : 0;
    return ok ? std::optional(start) : std::nullopt;
}

std::optional<QJsonObject> process(std::uint32_t processId, const HostRoots& roots) {
    const auto start = processStartTime(processId, roots);
    if (!start) {
        return std::nullopt;
    }
    QJsonArray threads;
    for (const QString& thread : threadIds(processId, roots)) {
        if (const auto nice = threadNice(thread.toUInt())) {
            threads.append(QJsonArray{thread.toLongLong(), *nice});
        }
    }
    if (threads.isEmpty()) {
        return std::nullopt;
    }
    return QJsonObject{{kindKey, processKind},
                       {QStringLiteral("pid"), static_cast<qint64>(processId)},
                       {QStringLiteral("start"), QString::number(*start)},
                       {QStringLiteral("threads"), threads}};
}

std::optional<QJsonObject> service(const QString& name) {
    const CommandResult state = runTool(QStringLiteral("sc.exe"), {QStringLiteral("queryex"), name});
    const CommandResult config = runTool(QStringLiteral("sc.exe"), {QStringLiteral("qc"), name});
    static const QRegularExpression stateLine(QStringLiteral("STATE\\s+:\\s+\\d+\\s+(\\w+)"));
    static const QRegularExpression startLine(
        QStringLiteral("START_TYPE\\s+:\\s+\\d+\\s+(\\w+)(\\s+\\(DELAYED\\))?"));
    const auto stateMatch = stateLine.match(state.standardOutput);
    const auto startMatch = startLine.match(config.standardOutput);
    if (!state.succeeded() || !config.succeeded() || !stateMatch.hasMatch() || !startMatch.hasMatch()) {
        return std::nullopt;
    }
    static const QHash<QString, QString> startTypes{
        {QStringLiteral("BOOT_START"), QStringLiteral("boot")},
        {QStringLiteral("SYSTEM_START"), QStringLiteral("system")},
        {QStringLiteral("AUTO_START"), QStringLiteral("auto")},
        {QStringLiteral("DEMAND_START"), QStringLiteral("demand")},
        {QStringLiteral("DISABLED"), QStringLiteral("disabled")}};
    QString start = startTypes.value(startMatch.captured(1));
    if (start.isEmpty()) {
        return std::nullopt;
    }
    if (start == QLatin1String("auto") && startMatch.hasCaptured(2)) {
        start = QStringLiteral("delayed-auto");
    }
    const QString current = stateMatch.captured(1);
    return QJsonObject{{kindKey, QStringLiteral("service")},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("running"),
                        current == QLatin1String("RUNNING") || current == QLatin1String("START_PENDING")},
                       {QStringLiteral("start"), start}};
}

std::optional<QJsonObject> ntfsLastAccess() {
    const CommandResult result =
        runTool(QStringLiteral("fsutil.exe"),
                {QStringLiteral("behavior"), QStringLiteral("query"), QStringLiteral("disableLastAccess")});
    static const QRegularExpression valueLine(QStringLiteral("DisableLastAccess = (\\d+)"));
    const auto match = valueLine.match(result.standardOutput);
    if (!result.succeeded() || !match.hasMatch()) {
        return std::nullopt;
    }
    return QJsonObject{{kindKey, QStringLiteral("fsutil")},
                       {QStringLiteral("value"), match.captured(1).toInt()}};
}

std::optional<QJsonObject> powerSchemes() {
    QUuid active;
    if (power_schemes::getActive(active) != 0) {
        return std::nullopt;
    }
    QJsonArray schemes;
    QUuid scheme;
    for (std::uint32_t index = 0; power_schemes::enumerate(index, scheme) == 0; ++index) {
        schemes.append(scheme.toString(QUuid::WithBraces));
    }
    return QJsonObject{{kindKey, QStringLiteral("powerSchemes")},
                       {QStringLiteral("active"), active.toString(QUuid::WithBraces)},
                       {QStringLiteral("schemes"), schemes}};
}

QJsonObject filterKeys(const FilterKeys& keys) {
    return {{kindKey, QStringLiteral("filterKeys")},
            {QStringLiteral("values"),
             QJsonArray{static_cast<qint64>(keys.dwFlags), static_cast<qint64>(keys.iWaitMSec),
                        static_cast<qint64>(keys.iDelayMSec), static_cast<qint64>(keys.iRepeatMSec),
                        static_cast<qint64>(keys.iBounceMSec)}}};
}

bool isSessionItem(const QJsonObject& item) {
    const QJsonValue kind = item.value(kindKey);
    return kind == processKind || kind == QStringLiteral("filterKeys");
}

bool canRestore(const QJsonObject& processItem) {
    if (setPrivilege(L"SeIncreaseBasePriorityPrivilege", true)) {
        return true;
    }
    // Without the capability a nice value can be lowered down to the soft limit's floor only.
    rlimit limit{};
    if (::getrlimit(RLIMIT_NICE, &limit) != 0) {
        return false;
    }
    const int floor = 20 - static_cast<int>(limit.rlim_cur);
    const QJsonArray threads = processItem.value(QStringLiteral("threads")).toArray();
    return std::all_of(threads.begin(), threads.end(),
                       [floor](const QJsonValue& thread) { return thread[1].toInt() >= floor; });
}

bool sameTarget(const QJsonObject& a, const QJsonObject& b) {
    if (a.value(kindKey) != b.value(kindKey)) {
        return false;
    }
    if (a.value(kindKey) == processKind) {
        return a.value(QStringLiteral("pid")) == b.value(QStringLiteral("pid")) &&
               a.value(QStringLiteral("start")) == b.value(QStringLiteral("start"));
    }
    if (a.value(kindKey) == QStringLiteral("service")) {
        return a.value(QStringLiteral("name"))
                   .toString()
                   .compare(b.value(QStringLiteral("name")).toString(), Qt::CaseInsensitive) == 0;
    }
    if (a.value(kindKey) == QStringLiteral("fsutil") || a.value(kindKey) == QStringLiteral("powerSchemes") ||
        a.value(kindKey) == QStringLiteral("filterKeys")) {
        return true;
    }
    return a.value(QStringLiteral("root")) == b.value(QStringLiteral("root")) &&
           a.value(QStringLiteral("key"))
                   .toString()
                   .compare(b.value(QStringLiteral("key")).toString(), Qt::CaseInsensitive) == 0 &&
           a.value(QStringLiteral("name"))
                   .toString()
                   .compare(b.value(QStringLiteral("name")).toString(), Qt::CaseInsensitive) == 0;
}

bool restore(const QJsonObject& item, const HostRoots& roots) {
    if (item.value(kindKey) == processKind) {
        return restoreProcess(item, roots);
    }
    if (item.value(kindKey) == registryKind) {
        return restoreRegistryValue(item);
    }
    if (item.value(kindKey) == QStringLiteral("service")) {
        return restoreService(item);
    }
    if (item.value(kindKey) == QStringLiteral("fsutil")) {
        return restoreNtfsLastAccess(item);
    }
    if (item.value(kindKey) == QStringLiteral("powerSchemes")) {
        return restorePowerSchemes(item);
    }
    if (item.value(kindKey) == QStringLiteral("filterKeys")) {
        const QJsonArray values = item.value(QStringLiteral("values")).toArray();
        const auto at = [&](int i) { return static_cast<std::uint32_t>(values[i].toInteger()); };
        int error = 0;
        return setFilterKeys({24, at(0), at(1), at(2), at(3), at(4)}, error);
    }
    logError("[TweakJournal] Unknown prior state: " + item.value(kindKey).toString().toStdString());
    return false;
}

}  // namespace tweak_priors
