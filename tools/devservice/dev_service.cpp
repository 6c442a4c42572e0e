#include "tools/devservice/dev_service.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/json.hpp>

#include "tools/devservice/ip_info_api.h"

namespace devservice {

namespace {

bool is_loopback(const std::string& address) {
    boost::system::error_code error;
    const auto parsed = boost::asio::ip::make_address(address, error);
    return !error && parsed.is_loopback();
}

}  // namespace

ServiceData DevService::load(const DevServiceOptions& options) {
    auto data = load_service_data(options.data_dir);
    if (!options.accounts_file.empty()) {
        data.accounts.clear();
        data.sso_identities.clear();
        load_accounts_file(options.accounts_file, data);
    }
    if (!options.public_address.empty()) {
        ip_info_api::locate(data, options.public_address);
    }
    return data;
}

DevService::DevService(DevServiceOptions options)
    : data_(load(options)),
      control_key_(options.control_key.empty() ? random_hex(16) : options.control_key),
      key_(options.login_key_file),
      alerts_(data_.alerts),
      desk_(data_, key_, clock_),
      bridges_(options.bridges
                   ? std::make_unique<BridgeNetwork>(data_.world, desk_, clock_, options.bridge_limits,
                                                     options.bridge_address, options.bridge_netns)
                   : nullptr),
      speedtest_(data_.sign_in.location, data_.speedtest, options.address),
      router_(data_, desk_, alerts_, recorder_, clock_, key_, control_key_, bridges_.get(), &speedtest_),
      server_(
          context_, options.tls,
          [this, public_address = options.public_address](const DevRequest& request) {
              if (public_address.empty() || !is_loopback(request.peer_address)) {
                  return router_.handle(request);
              }
              DevRequest seen = request;
              seen.peer_address = public_address;
              return router_.handle(seen);
          },
          [this](const DevRequest& request, int status) { recorder_.record_unexpected(request, status); }) {
    server_.limit_handshakes(options.web_handshakes);
    port_ = server_.listen(options.address, options.port);
    for (const auto& address :
         options.speedtest_servers ? speedtest_.addresses() : std::vector<std::string>{}) {
        auto& server = speedtest_servers_.emplace_back(std::make_unique<HttpsServer>(
            context_, options.tls, [this](const DevRequest& request) { return router_.handle(request); },
            [this](const DevRequest& request, int status) { recorder_.record_unexpected(request, status); },
            [this](const DevRequest& header) { return speedtest_.upload_body(header); }));
        server->limit_socket_buffers(256 * 1024);
        speedtest_.set_port(address, server->listen(address, 0));
    }
    if (options.dns_port) {
        try {
            const auto file = options.data_dir / "dns_resolvers.json";
            auto resolvers = parse_dns_resolvers(read_json_file(file).as_object());
            // The service's own address answers too: the scanner's target and the system resolver
            // the client is pointed at, neither of which is one of the providers.
            if (boost::asio::ip::make_address(options.address).is_loopback()) {
                resolvers.push_back({"Local service", {options.address}, std::chrono::milliseconds(0)});
            }
            resolvers.insert(resolvers.end(), options.world_resolvers.begin(), options.world_resolvers.end());
            dns_resolvers_ = std::make_unique<DnsResolvers>(context_, resolvers, *options.dns_port);
        } catch (const std::exception& e) {
            // The rest of the service stands without them.
            dns_error_ = e.what();
        }
    }
    thread_ = std::thread([this] { context_.run(); });
}

DevService::~DevService() {
    boost::asio::post(context_, [this] {
        server_.close();
        for (auto& server : speedtest_servers_) {
            server->close();
        }
        if (dns_resolvers_) {
            dns_resolvers_->close();
        }
        context_.stop();
    });
    thread_.join();
}

}  // namespace devservice
