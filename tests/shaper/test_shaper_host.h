/*
 * Gives a shaper under test its surroundings: answers read from public fields at each call, so a
 * test can change one between two calls, and a running I/O context for its handlers. The context's
 * thread starts with the host and is joined when the host goes.
 */
#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <memory>
#include <optional>
#include <thread>

#include "shaper/shaper_host.h"

namespace shaper_testing {

// A host whose answers the test sets, with an I/O context run on a thread of its own.
class TestShaperHost : public ShaperHost {
public:
    TestShaperHost() : work_(io_->get_executor()), thread_([this] { io_->run(); }) {}
    ~TestShaperHost() override {
        // Without the reset and the stop, run() would not return and the join would wait for ever.
        work_.reset();
        io_->stop();
        thread_.join();
    }

    DiskStorage* settings() override { return storage; }
    std::shared_ptr<boost::asio::io_context> io_context() override { return io_; }
    std::optional<DivertDriver> divert_driver() override { return driver; }
    bool drweb_conflict() override { return drweb; }
    std::chrono::milliseconds temporary_window() override { return window; }

    DiskStorage* storage = nullptr;
    std::optional<DivertDriver> driver = DivertDriver::NetFilterSdk;
    bool drweb = false;
    std::chrono::milliseconds window{10'000};

private:
    // Built before the guard and the thread, as members are made in declaration order and both use
    // it.
    std::shared_ptr<boost::asio::io_context> io_ = std::make_shared<boost::asio::io_context>();
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    std::thread thread_;
};

}  // namespace shaper_testing
