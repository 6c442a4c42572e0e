#include "tools/devservice/speedtest_api.h"

#include <algorithm>
#include <boost/json.hpp>
#include <stdexcept>

namespace devservice {

namespace bj = boost::json;

namespace {

constexpr const char* kPrefix = "/speedtest/";
constexpr const char* kLatencyPath = "/speedtest/latency.txt";
constexpr const char* kUploadPath = "/speedtest/upload.php";
constexpr int kSizes[] = {350, 500, 750, 1000, 1500, 2000, 3000, 3500, 4000};

std::string text_member(const bj::object& object, const char* key) {
    const auto* value = object.if_contains(key);
    if (value == nullptr) {
        return {};
    }
    if (!value->is_string()) {
        throw std::runtime_error(std::string("speedtest.json: \"") + key + "\" must be a text");
    }
    return std::string(value->get_string());
}

double number_member(const bj::object& object, const char* key) {
    const auto* value = object.if_contains(key);
    return value != nullptr && value->is_number() ? value->to_number<double>() : 0.0;
}

std::string xml_escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The download file's dimension from "/speedtest/randomNxN.jpg"; nothing for any other name.
std::optional<int> download_dimension(const std::string& path) {
    for (const int size : kSizes) {
        const auto n = std::to_string(size);
        if (path == std::string(kPrefix) + "random" + n + "x" + n + ".jpg") {
            return size;
        }
    }
    return std::nullopt;
}

std::string host_address(const std::string& host) {
    return host.substr(0, host.rfind(':'));
}

// Loopback, or the same IPv4 /24 as the service's own address: the data never points the client
// anywhere the service itself is not.
bool allowed_server_address(const std::string& address, const std::string& own_address) {
    if (address.rfind("127.", 0) == 0) {
        return true;
    }
    const auto network = own_address.rfind('.');
    return network != std::string::npos && own_address.rfind("127.", 0) != 0 &&
           address.size() > network + 1 &&
           address.compare(0, network + 1, own_address, 0, network + 1) == 0 &&
           address.find_first_not_of("0123456789", network + 1) == std::string::npos;
}

}  // namespace

SpeedtestService::SpeedtestService(const bj::object& location, const bj::object& document,
                                   const std::string& own_address)
    : ip_(text_member(location, "ip")), isp_(text_member(location, "isp")) {
    if (const auto* client = document.if_contains("client"); client != nullptr && client->is_object()) {
        lat_ = number_member(client->get_object(), "lat");
        lon_ = number_member(client->get_object(), "lon");
    }
    if (const auto* ids = document.if_contains("ignored_ids"); ids != nullptr && ids->is_array()) {
        for (const auto& id : ids->get_array()) {
            ignored_ids_.emplace_back(id.is_string() ? std::string(id.get_string()) : bj::serialize(id));
        }
    }
    if (const auto* threads = document.if_contains("upload_threads");
        threads != nullptr && threads->is_int64()) {
        upload_threads_ = static_cast<int>(threads->get_int64());
    }
    const auto* lists = document.if_contains("lists");
    if (lists == nullptr) {
        return;
    }
    if (!lists->is_array() || lists->get_array().size() != 2) {
        throw std::runtime_error("speedtest.json: \"lists\" must hold two server lists");
    }
    for (const auto& list : lists->get_array()) {
        auto& servers = lists_.emplace_back();
        for (const auto& entry : list.as_array()) {
            const auto& object = entry.as_object();
            Server server{text_member(object, "id"), text_member(object, "name"),
                          text_member(object, "country"), text_member(object, "address"),
                          text_member(object, "host")};
            server.lat = number_member(object, "lat");
            server.lon = number_member(object, "lon");
            server.trap = object.contains("trap") && object.at("trap").as_bool();
            if (!server.address.empty() && !allowed_server_address(server.address, own_address)) {
                throw std::runtime_error(
                    "speedtest.json: test servers listen on loopback or beside the service only");
            }
            servers.push_back(std::move(server));
        }
    }
}

std::vector<std::string> SpeedtestService::addresses() const {
    std::vector<std::string> out;
    for (const auto& list : lists_) {
        for (const auto& server : list) {
            if (!server.address.empty() && std::find(out.begin(), out.end(), server.address) == out.end()) {
                out.push_back(server.address);
            }
        }
    }
    return out;
}

void SpeedtestService::set_port(const std::string& address, std::uint16_t port) {
    std::lock_guard lock(mutex_);
    ports_[address] = port;
}

std::string SpeedtestService::server_list(std::size_t index) const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n<servers>\n";
    std::lock_guard lock(mutex_);
    for (const auto& server : lists_.at(index)) {
        std::string host = server.host;
        if (!server.address.empty()) {
            const auto port = ports_.find(server.address);
            host = server.address + ":" + std::to_string(port != ports_.end() ? port->second : 0);
        }
        xml += "<server url=\"https://" + xml_escaped(host) + kUploadPath + "\" lat=\"" +
               std::to_string(server.lat) + "\" lon=\"" + std::to_string(server.lon) + "\" name=\"" +
               xml_escaped(server.name) + "\" country=\"" + xml_escaped(server.country) + "\" id=\"" +
               xml_escaped(server.id) + "\" host=\"" + xml_escaped(host) + "\"/>\n";
    }
    return xml + "</servers>\n</settings>\n";
}

bool SpeedtestService::live_host(const DevRequest& request) const {
    const auto address = host_address(request.header("host"));
    for (const auto& list : lists_) {
        for (const auto& server : list) {
            if (!server.trap && server.address == address) {
                return true;
            }
        }
    }
    return false;
}

std::optional<DevResponse> SpeedtestService::answer(const DevRequest& request) {
    const auto& path = request.path;
    if (path.rfind(kPrefix, 0) != 0) {
        return std::nullopt;
    }
    const bool get = request.method == "GET";
    if (path == config_path || path == first_list_path || path == second_list_path) {
        if (!get) {
            return error_reply(405, "The speed-test documents are read with GET");
        }
        if (path != config_path) {
            return DevResponse{200, server_list(path == first_list_path ? 0 : 1), "application/xml"};
        }
        std::string ignored;
        for (const auto& id : ignored_ids_) {
            ignored += (ignored.empty() ? "" : ",") + xml_escaped(id);
        }
        return DevResponse{200,
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n<client ip=\"" +
                               xml_escaped(ip_) + "\" lat=\"" + std::to_string(lat_) + "\" lon=\"" +
                               std::to_string(lon_) + "\" isp=\"" + xml_escaped(isp_) +
                               "\"/>\n<server-config ignoreids=\"" + ignored + "\"/>\n<upload threads=\"" +
                               std::to_string(upload_threads_) + "\"/>\n</settings>\n",
                           "application/xml"};
    }
    if (!live_host(request)) {
        return error_reply(404, "No test server the client may use listens there");
    }
    if (path == kLatencyPath && get) {
        ++latency_requests_;
        return DevResponse{200, "test=test\n", "text/plain"};
    }
    if (const auto size = download_dimension(path); size && get) {
        ++downloads_;
        DevResponse response{200, {}, "image/jpeg"};
        response.generated_length = static_cast<std::uint64_t>(*size) * *size * 245388 / (350 * 350);
        response.sent = [this](std::size_t bytes) { downloaded_ += bytes; };
        return response;
    }
    if (path == kUploadPath && request.method == "POST") {
        // A streamed upload's body went by already, counted by upload_body; any other is wrong.
        if (!request.body.empty() || request.header("content-length") != std::to_string(upload_size)) {
            return error_reply(400, "An upload is a body of " + std::to_string(upload_size) + " bytes");
        }
        return DevResponse{200, "size=" + std::to_string(upload_size), "text/plain"};
    }
    return error_reply(get || request.method == "POST" ? 404 : 405, "No such speed-test request");
}

std::optional<DiscardedBody> SpeedtestService::upload_body(const DevRequest& header) {
    if (header.method != "POST" || header.path != kUploadPath || !live_host(header) ||
        header.header("content-length") != std::to_string(upload_size)) {
        return std::nullopt;
    }
    ++uploads_;
    return DiscardedBody{upload_size, [this](std::size_t bytes) { uploaded_ += bytes; }};
}

bj::object SpeedtestService::counts() const {
    return {{"downloaded", downloaded_.load()},
            {"uploaded", uploaded_.load()},
            {"latency_requests", latency_requests_.load()},
            {"downloads", downloads_.load()},
            {"uploads", uploads_.load()}};
}

void SpeedtestService::reset_counts() {
    downloaded_ = uploaded_ = latency_requests_ = downloads_ = uploads_ = 0;
}

}  // namespace devservice
