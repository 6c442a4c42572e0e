#pragma once

#include <functional>

namespace libmorvane {
class NetworkMap;
}

// The way to the relay library's network map: queries run on the library's own
// thread while the caller waits. The application adapts its client to this.
class LibraryMapAccess {
public:
    virtual ~LibraryMapAccess() = default;
    // Runs the query on the library's thread with its current network map (null when it has
    // none) and waits for it; false, with the query never run, while the client is stopping.
    virtual bool runWithMap(const std::function<void(libmorvane::NetworkMap*)>& query) = 0;
};
