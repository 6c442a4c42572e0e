#include "tools/devservice/dev_types.h"

#include <boost/json.hpp>

namespace devservice {

std::string DevRequest::header(const std::string& lower_case_name) const {
    const auto found = headers.find(lower_case_name);
    return found != headers.end() ? found->second : std::string();
}

std::string DevRequest::query_value(const std::string& name) const {
    std::size_t start = 0;
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const auto pair = query.substr(start, end - start);
        const auto equals = pair.find('=');
        if (pair.substr(0, equals) == name) {
            return equals == std::string::npos ? std::string() : pair.substr(equals + 1);
        }
        start = end + 1;
    }
    return {};
}

DevResponse error_reply(int status, const std::string& error) {
    return {status, boost::json::serialize(boost::json::object{{"error", error}})};
}

std::int64_t ServiceClock::now_seconds() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + offset_;
}

}  // namespace devservice
