#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ndisapi {
class Driver;
class TapAdapter;
}  // namespace ndisapi

// Where the frame-filter kit's adapter sits on this machine. On a desktop the installer puts the
// kit's driver in place; here the set-up that starts the client (./run.sh as root) makes a TAP
// device in the client's network namespace, with the wire interface it bridges to in a namespace
// of its own, and names them in MORVANE_TAP_ADAPTER as "TAP WIRE_NAMESPACE WIRE", for example
// "tap0 /var/run/netns/morvane-wire vw0".
struct TapAdapterPlace {
    std::string tap;
    std::string wire_netns;
    std::string wire;
};

// The place the variable's text names; empty unless it is exactly three words.
std::optional<TapAdapterPlace> parseTapAdapterPlace(const std::string& text);

// The kit's driver with the TAP adapter attached, present for as long as the object lives.
class FrameFilterKit {
public:
    static constexpr const char* Variable = "MORVANE_TAP_ADAPTER";

    // Null when the variable is not set; throws std::runtime_error with the reason when it is set
    // but its adapter cannot be attached, since a client meant to capture games must not start
    // as if it did.
    static std::unique_ptr<FrameFilterKit> fromEnvironment();
    static std::unique_ptr<FrameFilterKit> attach(const TapAdapterPlace& place);
    ~FrameFilterKit();

    // The console's one line on where the kit captures.
    std::string description() const;

private:
    FrameFilterKit() = default;

    TapAdapterPlace place_;
    std::shared_ptr<ndisapi::Driver> driver_;
    std::shared_ptr<ndisapi::TapAdapter> adapter_;
};
