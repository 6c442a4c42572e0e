#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/win/filter_keys.h"
#include "platform/win/host_roots.h"

// The prior-state items a tweak journal keeps, each a JSON object with a
// "kind": one registry value ("registry": type and bytes, or its absence), one
// process ("process": start time and every thread's nice value), one service
// ("service": running or not, start type; through the service control tool)
// the NTFS last-access value ("fsutil"; through the file-system tool) or the
// power schemes ("powerSchemes": the active one and those listed) or the
// filter keys ("filterKeys"). Processes and filter keys last no longer than
// the session of the client that changed them ("session" items).
namespace tweak_priors {

// The value as it is now (root numbers as registryRoot's, 64-bit view).
QJsonObject registryValue(int root, const QString& subKey, const QString& name);
// The process as it is now; empty when it cannot be read.
std::optional<QJsonObject> process(std::uint32_t processId, const HostRoots& roots = {});
// The process's start time in clock ticks since boot; empty when it does not run.
std::optional<std::uint64_t> processStartTime(std::uint32_t processId, const HostRoots& roots = {});
// The service as the service control tool reports it; empty when the tool cannot tell.
std::optional<QJsonObject> service(const QString& name);
// The last-access value as the file-system tool reports it; empty when the tool cannot tell.
std::optional<QJsonObject> ntfsLastAccess();
// The active power scheme and the listed ones; empty when they cannot be read.
std::optional<QJsonObject> powerSchemes();
// The filter keys given (the user's, read before they were changed).
QJsonObject filterKeys(const FilterKeys& keys);
// The item's state lasts only as long as the client that changed it: a process, the filter keys.
bool isSessionItem(const QJsonObject& item);
// Whether the nice values of a recorded process could all be set again by this process.
bool canRestore(const QJsonObject& processItem);

// Two items are about the same thing (value, process).
bool sameTarget(const QJsonObject& a, const QJsonObject& b);
// Puts the item's state back: writes or deletes the value; sets the nice values again when the same
// process still runs (threads started since take the main thread's). False when that failed; a process
// that is gone counts as done.
bool restore(const QJsonObject& item, const HostRoots& roots = {});

}  // namespace tweak_priors
