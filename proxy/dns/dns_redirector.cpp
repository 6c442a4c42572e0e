#include "proxy/dns/dns_redirector.h"

#include <cstring>
#include <new>

#include "core/address_conversions.h"
#include "core/dns_wire.h"
#include "core/log.h"
#include "model/app.h"
#include "model/app_rules.h"

namespace {

using Bytes = dns_wire::Bytes;

constexpr std::uint32_t MadeUpTtl = 900;
constexpr std::uint8_t RcodeBits = 0x0F;
constexpr std::uint8_t NoSuchName = 3;

std::uint32_t load_raw32(const std::uint8_t* bytes) {
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof(value));
    return value;
}

void store16(std::vector<std::uint8_t>& message, std::size_t offset, std::uint16_t value) {
    message[offset] = static_cast<std::uint8_t>(value >> 8);
    message[offset + 1] = static_cast<std::uint8_t>(value);
}

void append16(std::vector<std::uint8_t>& message, std::uint16_t value) {
    message.push_back(static_cast<std::uint8_t>(value >> 8));
    message.push_back(static_cast<std::uint8_t>(value));
}

// The message up to the end of its first question, with the given answer count
// and no authority or additional records.
void copy_question(std::vector<std::uint8_t>& out, Bytes message, std::size_t question_end,
                   std::uint16_t answers) {
    out.assign(message.begin(), message.begin() + static_cast<std::ptrdiff_t>(question_end));
    store16(out, 6, answers);
    store16(out, 8, 0);
    store16(out, 10, 0);
}

// Every answer record must lie inside the message before any is changed, so
// that a message left alone is never half rewritten.
bool answers_fit(Bytes message, std::size_t offset, std::uint16_t count) {
    for (; count > 0; --count) {
        const auto record = dns_wire::fixed_record_at(message, offset);
        if (!record) {
            return false;
        }
        offset = record->next;
    }
    return true;
}

}  // namespace

DnsRedirector::DnsRedirector() : tree_(std::make_unique<DomainTemplateTree<Redirection>>()) {}

void DnsRedirector::clear() {
    tree_ = std::make_unique<DomainTemplateTree<Redirection>>();
}

void DnsRedirector::add_redirections(App* app, const std::vector<DnsRedirectionRule>& redirections) {
    if (!app) {
        return;
    }
    for (const auto& redirection : redirections) {
        if (const auto record = add_template(redirection.domain_name)) {
            record->app = app;
            record->address = redirection.address;
        }
    }
}

DnsRedirector::RedirectionPtr DnsRedirector::add_template(std::string_view name_template) {
    return tree_->add_template(name_template);
}

void DnsRedirector::rewrite_answer(std::optional<UdpPacketFilter::Verdict>& result,
                                   const std::uint8_t* packet, std::size_t size,
                                   std::vector<std::uint8_t>& new_packet, MessageCopy& copy) {
    // Never written through: with a copy the changes go into the copy.
    rewrite_answer(result, const_cast<std::uint8_t*>(packet), size, new_packet, &copy);
}

void DnsRedirector::rewrite_answer(std::optional<UdpPacketFilter::Verdict>& result, std::uint8_t* packet,
                                   std::size_t size, std::vector<std::uint8_t>& new_packet,
                                   MessageCopy* copy) {
    result.reset();
    if (copy) {
        *copy = MessageCopy();  // lets go of an earlier call's copy before this one may need the buffer
    }
    const Bytes message(packet, size);
    if (!dns_wire::is_response(message)) {
        return;
    }
    const auto question_end = dns_wire::first_question_end(message);
    dns_wire::LabelViews labels;
    if (!question_end || !dns_wire::question_labels(message, labels)) {
        return;
    }
    RedirectionPtr redirection;
    for (auto& candidate : tree_->find(labels)) {
        if (candidate->app && candidate->app->is_enabled()) {
            redirection = std::move(candidate);
            break;
        }
    }
    if (!redirection) {
        return;
    }
    const std::uint32_t address = redirection->address;

    const std::uint16_t question_type = dns_wire::read16(message, *question_end - 4);
    if (question_type == dns_wire::TypeAaaa) {
        copy_question(new_packet, message, *question_end, 0);
        new_packet[3] = static_cast<std::uint8_t>((new_packet[3] & ~RcodeBits) | NoSuchName);
        if (hasLog()) {
            logDebug("Create fake DNS-answer \"No such name\" for IPv6 for \"{}\"",
                     join_domain_labels(labels));
        }
        result = UdpPacketFilter::replaced;
        return;
    }

    const std::uint16_t answers = dns_wire::answer_count(message);
    if (answers != 0) {
        if (!answers_fit(message, *question_end, answers)) {
            return;
        }
        std::uint8_t* target = copy ? nullptr : packet;
        bool cname_seen = false;
        bool overwritten = false;
        std::size_t offset = *question_end;
        for (std::uint16_t index = 0; index < answers; ++index) {
            const auto record = *dns_wire::fixed_record_at(message, offset);
            offset = record.next;
            if (record.record_class != dns_wire::ClassIn) {
                continue;
            }
            if (record.type == dns_wire::TypeCname) {
                cname_seen = true;
            } else if (record.type == dns_wire::TypeA && record.data_length == 4) {
                if (!target) {
                    target = copy_message(message, *copy);
                    if (!target) {
                        return;
                    }
                }
                if (hasLog()) {
                    logDebug("Overwrite address in DNS-answer for {}: {} -> {}", join_domain_labels(labels),
                             network_ipv4_to_string(load_raw32(packet + record.data_offset)),
                             network_ipv4_to_string(address));
                }
                std::memcpy(target + record.data_offset, &address, sizeof(address));
                overwritten = true;
            }
        }
        if (overwritten) {
            result = UdpPacketFilter::modified;
            return;
        }
        if (!cname_seen) {
            return;
        }
    }

    copy_question(new_packet, message, *question_end, 1);
    new_packet[3] = static_cast<std::uint8_t>(new_packet[3] & ~RcodeBits);
    append16(new_packet, 0xC00C);  // owner: a pointer to the question name at offset 12
    append16(new_packet, dns_wire::TypeA);
    append16(new_packet, dns_wire::ClassIn);
    append16(new_packet, MadeUpTtl >> 16);
    append16(new_packet, MadeUpTtl & 0xFFFF);
    append16(new_packet, sizeof(address));
    const auto* address_bytes = reinterpret_cast<const std::uint8_t*>(&address);
    new_packet.insert(new_packet.end(), address_bytes, address_bytes + sizeof(address));
    if (hasLog()) {
        logDebug("Created fake DNS-answer instead of non-existing: {} -> {}", join_domain_labels(labels),
                 network_ipv4_to_string(address));
    }
    result = UdpPacketFilter::replaced;
}

std::uint8_t* DnsRedirector::copy_message(Bytes message, MessageCopy& copy) {
    std::unique_lock lock(buffer_mutex_);
    if (buffer_.size() < message.size()) {
        try {
            buffer_.resize(message.size());
        } catch (const std::bad_alloc&) {
            logError("Cannot allocate mutable buffer of incoming UDP packet");
            return nullptr;
        }
    }
    std::memcpy(buffer_.data(), message.data(), message.size());
    copy.lock_ = std::move(lock);
    copy.data_ = buffer_.data();
    return buffer_.data();
}
