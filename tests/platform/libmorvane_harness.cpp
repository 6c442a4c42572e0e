#include "tests/platform/libmorvane_harness.h"

namespace testing_support {

LibraryWithLocalService::LibraryWithLocalService(const std::filesystem::path& accounts_file,
                                                 std::chrono::milliseconds alert_poll_interval)
    : LibraryWithLocalService(
          [&accounts_file] {
              OwnOptions own{localServiceOptions()};
              own.options.accounts_file = accounts_file;
              return own;
          }(),
          alert_poll_interval) {}

std::unique_ptr<LibraryWithLocalService> LibraryWithLocalService::withOptions(
    devservice::DevServiceOptions options) {
    return std::unique_ptr<LibraryWithLocalService>(
        new LibraryWithLocalService(OwnOptions{std::move(options)}, std::chrono::hours(1)));
}

LibraryWithLocalService::LibraryWithLocalService(OwnOptions own,
                                                 std::chrono::milliseconds alert_poll_interval) {
    service_ = std::make_unique<devservice::DevService>(std::move(own.options));
    libmorvane::ServiceConfig config;
    config.default_endpoints = {endpoint()};
    config.ca_file = devCaFile();
    config.alert_poll_interval = alert_poll_interval;
    libmorvane::configure(config);
}

LibraryWithLocalService::~LibraryWithLocalService() {
    libmorvane::configure(libmorvane::ServiceConfig());
}

ApiOnThread::ApiOnThread()
    : context_(std::make_shared<boost::asio::io_context>()),
      work_(boost::asio::make_work_guard(*context_)),
      api_(std::make_shared<libmorvane::API>(context_)),
      thread_([context = context_] { context->run(); }) {}

ApiOnThread::~ApiOnThread() {
    boost::asio::post(*context_, [api = api_] { api->stop(); });
    work_.reset();
    thread_.join();
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

libmorvane::StartupOptions signInOptions(const std::string& login, libmorvane::LoginMethod method) {
    libmorvane::StartupOptions options;
    options.login = login;
    options.login_method = std::move(method);
    options.hardware_fingerprint = std::string(64, 'A');
    options.processor_id = "BFEBFBFF000906EA";
    options.language = "en";
    options.client_version = "5.20.1";
    options.operating_system = "Debian GNU/Linux 12 (bookworm) 64-bit";
    options.user_agent = "desktop-client/5.20.1";
    return options;
}

}  // namespace testing_support
