#pragma once

#include <QString>
#include <utility>

#include "platform/libmorvane/types.h"

using UpperPingCode = libmorvane::UpperPingProtocols::Code;
using LowerPingCode = libmorvane::LowerPingProtocols::Code;

// The stored texts of the protocol codes; an unknown text reads as automatic.
UpperPingCode upperPingProtocolsFromText(const QString& text);
LowerPingCode lowerPingProtocolsFromText(const QString& text);
// Throw std::logic_error for a code outside the enumeration.
QString upperPingProtocolsToText(UpperPingCode code);
QString lowerPingProtocolsToText(LowerPingCode code);
// The codes as log lines show them, for example "TCP/UDP/IPv4/IPv6".
QString describePingProtocols(UpperPingCode upper, LowerPingCode lower);
