#pragma once

#include <QString>
#include <QUuid>
#include <cstdint>

// The system's power schemes, as the power-scheme interface reaches them:
// kept in the stand-in state (section "powerSchemes": the active scheme and
// every scheme's friendly name), with Windows' defaults until something is
// written. Each call returns 0 or a system error code; a failure injected
// under "power.<call>" (getActive, setActive, enumerate, readName,
// writeName, duplicate, delete) makes the next such call fail with it.
namespace power_schemes {

constexpr std::uint32_t noMoreItems = 259;
constexpr std::uint32_t fileNotFound = 2;

// The active scheme.
std::uint32_t getActive(QUuid& scheme);
// Activates an existing scheme.
std::uint32_t setActive(const QUuid& scheme);
// The index-th scheme of the list; noMoreItems after the last.
std::uint32_t enumerate(std::uint32_t index, QUuid& scheme);
// The scheme's friendly name.
std::uint32_t readFriendlyName(const QUuid& scheme, QString& name);
std::uint32_t writeFriendlyName(const QUuid& scheme, const QString& name);
// A new scheme copied from a listed scheme or one of the system's hidden templates (Ultimate Performance).
std::uint32_t duplicate(const QUuid& source, QUuid& created);
// Removes a scheme that is not active.
std::uint32_t remove(const QUuid& scheme);

}  // namespace power_schemes
