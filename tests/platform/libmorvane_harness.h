#pragma once

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/libmorvane/api.h"
#include "tests/devservice/service_fixture.h"

namespace testing_support {

// The local service in this process, with the library set up to reach and trust it.
class LibraryWithLocalService {
public:
    // With an accounts file, the service signs in those accounts instead of the data folder's.
    explicit LibraryWithLocalService(const std::filesystem::path& accounts_file = {},
                                     std::chrono::milliseconds alert_poll_interval = std::chrono::hours(1));
    // With options of the test's own (localServiceOptions() changed), e.g. the bridges' allowed destinations.
    static std::unique_ptr<LibraryWithLocalService> withOptions(devservice::DevServiceOptions options);
    ~LibraryWithLocalService();

    devservice::DevService& service() { return *service_; }
    libmorvane::WebServiceEndpoint endpoint() const { return {"127.0.0.1", service_->port()}; }

private:
    struct OwnOptions {
        devservice::DevServiceOptions options;
    };
    LibraryWithLocalService(OwnOptions options, std::chrono::milliseconds alert_poll_interval);

    std::unique_ptr<devservice::DevService> service_;
};

// One API object on its own I/O thread, as the client's relay thread runs it.
class ApiOnThread {
public:
    ApiOnThread();
    // Stops the API on its thread and waits until the I/O context has run dry.
    ~ApiOnThread();
    ApiOnThread(const ApiOnThread&) = delete;
    ApiOnThread& operator=(const ApiOnThread&) = delete;

    // Runs the start on the I/O thread and waits for its result.
    libmorvane::Error start(const libmorvane::StartupOptions& options) { return run(api_->start(options)); }

    // Runs the coroutine on the I/O thread and waits for its result.
    template <class T>
    T run(boost::asio::awaitable<T> awaitable) {
        std::promise<T> done;
        auto result = done.get_future();
        boost::asio::co_spawn(*context_, std::move(awaitable), [&done](std::exception_ptr failure, T value) {
            if (failure) {
                done.set_exception(failure);
            } else {
                done.set_value(std::move(value));
            }
        });
        return result.get();
    }

    // Runs the function on the I/O thread and returns its result.
    template <class Function>
    auto on_io(Function function) -> decltype(function()) {
        std::packaged_task<decltype(function())()> task(std::move(function));
        auto result = task.get_future();
        boost::asio::post(*context_, [&task] { task(); });
        return result.get();
    }

    const std::shared_ptr<libmorvane::API>& api() const { return api_; }
    boost::asio::io_context& context() { return *context_; }

private:
    std::shared_ptr<boost::asio::io_context> context_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    std::shared_ptr<libmorvane::API> api_;
    std::thread thread_;
};

// Polls the condition until it holds or the limit passes; true when it held.
bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(30));

// A sign-in request with every field the client fills and the given login method.
libmorvane::StartupOptions signInOptions(const std::string& login, libmorvane::LoginMethod method);

}  // namespace testing_support
