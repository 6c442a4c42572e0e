#include "app/frame_filter_kit.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/ndisapi/driver.h"
#include "platform/ndisapi/tap_adapter.h"
#include "proxy/winpkfilter.h"

std::optional<TapAdapterPlace> parseTapAdapterPlace(const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) {
        parts.push_back(word);
    }
    if (parts.size() != 3) {
        return std::nullopt;
    }
    return TapAdapterPlace{parts[0], parts[1], parts[2]};
}

std::unique_ptr<FrameFilterKit> FrameFilterKit::fromEnvironment() {
    const char* text = std::getenv(Variable);
    if (text == nullptr) {
        return nullptr;
    }
    const auto place = parseTapAdapterPlace(text);
    if (!place) {
        throw std::runtime_error(std::string(Variable) + " must be \"TAP WIRE_NAMESPACE WIRE\", not \"" +
                                 text + "\"");
    }
    return attach(*place);
}

std::unique_ptr<FrameFilterKit> FrameFilterKit::attach(const TapAdapterPlace& place) {
    std::unique_ptr<FrameFilterKit> kit(new FrameFilterKit);
    kit->place_ = place;
    kit->driver_ = ndisapi::Driver::install(WinpkFilter::DriverName);
    std::string error;
    // The TAP device is in this process's own namespace: the local servers the kit hands flows to
    // and the socket tables that tell a flow's owner must be that stack's.
    kit->adapter_ =
        ndisapi::TapAdapter::attach(kit->driver_, {"", place.tap, place.wire_netns, place.wire, ""}, &error);
    if (!kit->adapter_) {
        // The kit goes with the throw and takes its driver with it.
        throw std::runtime_error("Cannot attach the frame-filter kit to " + place.tap + " and " + place.wire +
                                 " in " + place.wire_netns + ": " + error);
    }
    return kit;
}

FrameFilterKit::~FrameFilterKit() {
    if (adapter_) {
        adapter_->detach();
    }
    ndisapi::Driver::uninstall(WinpkFilter::DriverName);
}

std::string FrameFilterKit::description() const {
    return "[Kit] frame-filter kit on the TAP backend: " + place_.tap + " to " + place_.wire + " in " +
           place_.wire_netns;
}
