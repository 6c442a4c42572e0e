#pragma once

#include <boost/system/error_code.hpp>
#include <chrono>
#include <string>

namespace devservice {

// What an accept loop does after a failed accept. Running out of descriptors (EMFILE, ENFILE), buffers or a
// connection aborted before it was taken are passing troubles: the loop waits a little and listens on, and
// says so once per run of failures instead of spinning or ending for good.
class AcceptRetry {
public:
    static constexpr std::chrono::milliseconds delay{100};

    explicit AcceptRetry(std::string listener) : listener_(std::move(listener)) {}

    // After a failed accept: false when the loop must end (its acceptor was closed), else true after
    // logging the first failure of a run.
    bool failed(const boost::system::error_code& error, bool acceptor_open);
    // After an accept that worked: the next failure is logged again.
    void succeeded() { failing_ = false; }

private:
    std::string listener_;
    bool failing_ = false;
};

}  // namespace devservice
