#include "model/proxy_rules/statements.h"

#include <stdexcept>
#include <utility>

#include "model/proxy_rules/body.h"
#include "model/proxy_rules/conversions.h"

namespace proxy_rules {

FeedResult Statement::feed(TokenId id, const QString& text) {
    if (const auto result = forward(id, text)) {
        return *result;
    }
    switch (id) {
        case TokenId::OpenBrace:
            open_body();
            return accepted;
        case TokenId::CloseBrace:
            finished_ = true;
            return accepted;
        case TokenId::Word:
            return header_word(text) ? accepted : refused;
        case TokenId::Number:
            return header_number(text) ? accepted : refused;
        default:
            return refused;
    }
}

void Statement::open_body() {
    add_child<kv_list::List<kv_list::SystemItem>>();
}

namespace {

// Takes one of the two words of a header slot; a slot that is already filled throws.
template <class T>
bool take_header_word(const QString& word, std::pair<const char*, T> first, std::pair<const char*, T> second,
                      std::optional<T>& slot, const char* repeated) {
    const bool is_first = word == QLatin1String(first.first);
    if (!is_first && word != QLatin1String(second.first)) {
        return false;
    }
    if (slot) {
        throw std::invalid_argument(repeated);
    }
    slot = is_first ? first.second : second.second;
    return true;
}

}  // namespace

bool HasConnTransportInHeader::parse_word(const QString& word) {
    return take_header_word<std::uint8_t>(word, {"tcp", 6}, {"udp", 17}, protocol_,
                                          "Protocol has been already defined");
}

void HasConnTransportInHeader::export_protocol(ProxyRule& rule) const {
    if (protocol_) {
        rule.has_protocol = true;
        rule.protocol = *protocol_;
    }
}

bool HasConnIPVersionInHeader::parse_word(const QString& word) {
    return take_header_word(word, {"ipv4", 4}, {"ipv6", 6}, version_, "IP version has been already defined");
}

void HasConnIPVersionInHeader::export_version(ProxyRule& rule) const {
    if (version_) {
        rule.ipv4 = *version_ == 4;
        rule.ipv6 = *version_ == 6;
    }
}

void Default::export_rule(ProxyRule& rule) const {
    rule.kind = ProxyRule::Kind::Default;
    Expression::export_rule(rule);
}

void Define::export_rule(ProxyRule& rule) const {
    rule.kind = ProxyRule::Kind::Define;
    Expression::export_rule(rule);
}

void Define::open_body() {
    add_child<kv_list::List<kv_list::UserItem>>();
}

bool Proxify::header_word(const QString& word) {
    if (via_state_ == 0) {
        if (word == QLatin1String("via")) {
            via_state_ = 1;
            return true;
        }
        if (word == QLatin1String("and")) {
            via_state_ = 1;
            pending_count_.reset();
            return true;
        }
        return HasConnTransportInHeader::parse_word(word) || HasConnIPVersionInHeader::parse_word(word);
    }
    if (via_state_ != 2) {
        return false;
    }
    const std::uint8_t count = pending_count_.value_or(0);
    if (word == QLatin1String("tcp")) {
        via_.tcp = true;
        via_.tcp_count = count;
    } else if (word == QLatin1String("udp")) {
        via_.udp = true;
        via_.udp_count = count;
    } else if (word == QLatin1String("icmp")) {
        via_.icmp = true;
        via_.icmp_count = count;
    } else {
        throw std::invalid_argument("Unknown bridge protocol: " + to_utf8(word));
    }
    // The total is kept in 8 bits; a sum that does not fit would wrap to a small count.
    const unsigned total = (via_.tcp ? via_.tcp_count : 0u) + (via_.udp ? via_.udp_count : 0u) +
                           (via_.icmp ? via_.icmp_count : 0u);
    if (total > 255) {
        throw std::invalid_argument("Total number of bridges exceeds 255");
    }
    via_state_ = 0;
    return true;
}

bool Proxify::header_number(const QString& text) {
    if (via_state_ != 1) {
        return false;
    }
    if (pending_count_) {
        throw std::invalid_argument("Number of bridges has been already defined");
    }
    pending_count_ = to_uint8(text);
    via_state_ = 2;
    return true;
}

void Proxify::export_rule(ProxyRule& rule) const {
    rule.kind = ProxyRule::Kind::Proxify;
    export_protocol(rule);
    rule.via = via_;
    export_version(rule);
    Expression::export_rule(rule);
}

bool HasOnlyConnProtoInHeader::header_word(const QString& word) {
    return HasConnTransportInHeader::parse_word(word) || HasConnIPVersionInHeader::parse_word(word);
}

void HasOnlyConnProtoInHeader::export_rule(ProxyRule& rule) const {
    rule.kind = kind_;
    export_protocol(rule);
    export_version(rule);
    Expression::export_rule(rule);
    if (kind_ == ProxyRule::Kind::LogConnection && !rule.duration) {
        throw std::invalid_argument("Rule logconnection must have duration");
    }
}

FeedResult Redirect::feed(TokenId id, const QString& text) {
    const bool after_whitespace = previous_was_whitespace_;
    previous_was_whitespace_ = false;
    switch (id) {
        case TokenId::Semicolon:
            if (source_.isEmpty()) {
                throw std::invalid_argument("Source domain name is not defined");
            }
            if (destination_.isEmpty()) {
                throw std::invalid_argument("Destination domain name is not defined");
            }
            finished_ = true;
            return accepted;
        case TokenId::Whitespace:
            previous_was_whitespace_ = true;
            return accepted;
        case TokenId::Word:
            if (after_whitespace && text == QLatin1String("to")) {
                reading_destination_ = true;
                return accepted;
            }
            break;
        default:
            break;
    }
    (reading_destination_ ? destination_ : source_).append(text);
    return accepted;
}

void Redirect::export_rule(ProxyRule& rule) const {
    rule.kind = ProxyRule::Kind::Redirect;
    rule.redirect = RedirectPair{to_utf8(source_), to_utf8(destination_)};
    Expression::export_rule(rule);
}

FeedResult UnknownExpr::feed(TokenId id, const QString&) {
    if (id == TokenId::CloseBrace) {
        finished_ = true;
    }
    return accepted;
}

void UnknownExpr::export_rule(ProxyRule& rule) const {
    rule.kind = ProxyRule::Kind::Unknown;
    add_warning(rule, "Unknown rule: " + to_utf8(keyword_));
}

}  // namespace proxy_rules
