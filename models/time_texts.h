#pragma once

#include <QString>
#include <cstdint>

// "[D days, ]HH:MM:SS"; the days appear from one whole day on ("1 days, 01:01:01").
QString formatDuration(std::int64_t seconds);
// "MM:SS", "HH:MM:SS" once there are hours, "1 day+" from 24 hours on.
QString formatSessionTime(std::int64_t seconds);
