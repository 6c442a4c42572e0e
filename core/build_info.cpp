#include "core/build_info.h"

#include <boost/format.hpp>

std::string buildVersion() {
    return "5.20.1";
}

std::string buildType() {
    return "Release";
}

std::string buildDateTime() {
    return (boost::format("%1% %2%") % __DATE__ % __TIME__).str();
}
