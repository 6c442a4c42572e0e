#include "model/proxy_rules/number_values.h"

#include <stdexcept>

#include "model/proxy_rules/conversions.h"

namespace proxy_rules::kv_list {
namespace {

bool is_word(TokenId id, const QString& text, const char* word) {
    return id == TokenId::Word && text == QLatin1String(word);
}

bool ends_span(TokenId id) {
    return id == TokenId::Comma || id == TokenId::Semicolon;
}

DefaultRuleValues& defaults_of(ProxyRule& rule) {
    if (!rule.defaults) {
        rule.defaults.emplace();
    }
    return *rule.defaults;
}

}  // namespace

FeedResult PortRange::feed(TokenId id, const QString& text) {
    const bool number = id == TokenId::Number;
    auto go = [this](int next) {
        state_ = next;
        return accepted;
    };
    auto finish = [this] {
        finished_ = true;
        return passed_back;
    };
    switch (state_) {
        case 0:
            if (number) {
                span_.from = to_port(text);
                return go(1);
            }
            if (is_word(id, text, "from")) {
                return go(4);
            }
            if (is_word(id, text, "to")) {
                return go(5);
            }
            break;
        case 1:
            if (ends_span(id)) {
                span_.to = span_.from;
                return finish();
            }
            if (id == TokenId::Minus) {
                return go(2);
            }
            break;
        case 2:
            if (number) {
                span_.to = to_port(text);
                return go(3);
            }
            break;
        case 3:
            if (ends_span(id)) {
                return finish();
            }
            if (is_word(id, text, "except")) {
                return go(6);
            }
            break;
        case 4:
        case 5:
            if (number) {
                const auto port = to_port(text);
                span_.from = state_ == 4 ? port : 0;
                span_.to = state_ == 4 ? 65535 : port;
                return go(3);
            }
            break;
        case 6:
        case 7:
            if (number) {
                span_.except.push_back(to_port(text));
                return go(state_ == 6 ? 9 : 8);
            }
            if (state_ == 6 && id == TokenId::OpenParen) {
                return go(7);
            }
            break;
        case 8:
            if (id == TokenId::Comma) {
                return go(7);
            }
            if (id == TokenId::CloseParen) {
                return go(9);
            }
            break;
        case 9:
            if (ends_span(id)) {
                return finish();
            }
            break;
    }
    return refused;
}

void PortRange::export_rule(ProxyRule& rule) const {
    PortSpan span = span_;
    if (!finished_) {
        // The text ended inside the span. A lone port is that port; a span cut off before its
        // bounds are known would otherwise widen to every port up to 65535.
        if (state_ == 1) {
            span.to = span.from;
        } else if (state_ == 0 || state_ == 2 || state_ == 4 || state_ == 5) {
            throw std::invalid_argument("Port range is not terminated");
        }
    }
    if (key_ == KeyKind::LocalPort) {
        if (!rule.local_ports) {
            rule.local_ports.emplace();
        }
        rule.local_ports->push_back(std::move(span));
    } else {
        rule.remote_ports.push_back(std::move(span));
    }
}

Ports::Ports(ParseContext& context, KeyKind key) : Expression(context), key_(key) {
    add_child<PortRange>(key_);
}

FeedResult Ports::feed(TokenId id, const QString& text) {
    if (const auto result = forward(id, text)) {
        return *result;
    }
    if (id == TokenId::Comma) {
        add_child<PortRange>(key_);
        return accepted;
    }
    if (id == TokenId::Semicolon) {
        finished_ = true;
        return accepted;
    }
    return refused;
}

FeedResult BridgesNumber::feed(TokenId id, const QString& text) {
    if (id == TokenId::Number) {
        if (count_) {
            throw std::invalid_argument("Number of bridge has been already defined");
        }
        count_ = to_uint8(text);
        return accepted;
    }
    if (id == TokenId::Semicolon) {
        finished_ = true;
        return accepted;
    }
    return refused;
}

void BridgesNumber::export_rule(ProxyRule& rule) const {
    auto& values = defaults_of(rule);
    // An item without a number ("tcp_bridges: ;") counts as 0 rather than leaving the count unset.
    const std::uint8_t count = count_.value_or(0);
    switch (key_) {
        case KeyKind::TcpBridges:
            if (values.has_tcp_bridges) {
                throw std::logic_error("Allow only one default value for number of TCP bridges");
            }
            values.has_tcp_bridges = true;
            values.tcp_bridges = count;
            break;
        case KeyKind::UdpBridges:
            if (values.has_udp_bridges) {
                throw std::logic_error("Allow only one default value for number of UDP bridges");
            }
            values.has_udp_bridges = true;
            values.udp_bridges = count;
            break;
        default:
            values.icmp_bridges = count;
            break;
    }
}

FeedResult ConnectionRoutesNumber::feed(TokenId id, const QString& text) {
    switch (id) {
        case TokenId::Number:
            if (pending_) {
                throw std::invalid_argument("Number of bridges has been already defined");
            }
            pending_ = to_uint8(text);
            return accepted;
        case TokenId::Word:
            if (!pending_) {
                throw std::invalid_argument("Number of bridges has not been defined");
            }
            if (text == QLatin1String("tcp")) {
                std::swap(pending_, tcp_);
            } else if (text == QLatin1String("udp")) {
                std::swap(pending_, udp_);
            } else {
                throw std::invalid_argument("Unknown protocol");
            }
            return accepted;
        case TokenId::Comma:
            return accepted;
        case TokenId::Semicolon:
            finished_ = true;
            return accepted;
        default:
            return refused;
    }
}

void ConnectionRoutesNumber::export_rule(ProxyRule& rule) const {
    auto& values = defaults_of(rule);
    if (!tcp_ && !udp_) {
        throw std::logic_error("No connection routes defined");
    }
    if (key_ == KeyKind::TcpConnectionRoutes) {
        if (values.has_tcp_connection_routes) {
            throw std::logic_error("TCP connection routes has been already defined");
        }
        values.tcp_routes_for_tcp_connection = tcp_.value_or(0);
        values.udp_routes_for_tcp_connection = udp_.value_or(0);
        values.has_tcp_connection_routes = true;
    } else {
        if (values.has_udp_connection_routes) {
            throw std::logic_error("UDP connection routes has been already defined");
        }
        values.tcp_routes_for_udp_connection = tcp_.value_or(0);
        values.udp_routes_for_udp_connection = udp_.value_or(0);
        values.has_udp_connection_routes = true;
    }
}

FeedResult Boolean::feed(TokenId id, const QString& text) {
    if (id == TokenId::Word) {
        if (text == QLatin1String("true") || text == QLatin1String("false")) {
            value_ = text == QLatin1String("true");
            return accepted;
        }
        throw std::invalid_argument("Invalid boolean value: " + to_utf8(text));
    }
    if (id == TokenId::Semicolon) {
        finished_ = true;
        return accepted;
    }
    return refused;
}

void Boolean::export_rule(ProxyRule& rule) const {
    defaults_of(rule).semi_auto_fs = value_;
}

FeedResult Duration::feed(TokenId id, const QString& text) {
    if (id == TokenId::Duration) {
        const QChar unit = text.back();
        const std::uint64_t scale = unit == QLatin1Char('h') ? 3600 : unit == QLatin1Char('m') ? 60 : 1;
        seconds_ = to_uint32(text.chopped(1)) * scale;
        return accepted;
    }
    if (id == TokenId::Semicolon) {
        finished_ = true;
        return accepted;
    }
    return refused;
}

void Duration::export_rule(ProxyRule& rule) const {
    if (!seconds_) {
        throw std::logic_error("No duration to export");
    }
    rule.duration = seconds_;
}

FeedResult Unknown::feed(TokenId id, const QString&) {
    if (id == TokenId::Semicolon) {
        finished_ = true;
    }
    return accepted;
}

void Unknown::export_rule(ProxyRule& rule) const {
    add_warning(rule, "Unknown key: " + to_utf8(key_));
}

}  // namespace proxy_rules::kv_list
