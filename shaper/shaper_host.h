#pragma once

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <memory>
#include <optional>

#include "core/settings/divert_driver.h"

class DiskStorage;

// What the shaper asks of the application object. Without one it reads no
// settings, writes none, runs no timer and shapes on the socket-filter kit.
class ShaperHost {
public:
    virtual ~ShaperHost() = default;

    // The settings store; null: defaults, nothing written.
    virtual DiskStorage* settings() = 0;
    // Where the temporary window's timer runs (the relay library's I/O context); null: none.
    virtual std::shared_ptr<boost::asio::io_context> io_context() = 0;
    // The packet-redirection kit in use; empty when none is available.
    virtual std::optional<DivertDriver> divert_driver() = 0;
    // Runs the driver-conflict probe: whether the Dr.Web packet filter is in the way.
    virtual bool drweb_conflict() = 0;
    // How long shaping lasts after the last ping spike in the only-on-slow mode.
    virtual std::chrono::milliseconds temporary_window() { return std::chrono::seconds(10); }
};
