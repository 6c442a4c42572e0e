#include "core/build_info.h"

#include <fmt/format.h>

std::string buildVersion() {
    return "5.20.1";
}

std::string buildType() {
    return "Release";
}

std::string buildDateTime() {
    return fmt::format("{} {}", __DATE__, __TIME__);
}
