#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/udp_packet_filter.h"
#include "proxy/dns/domain_template_tree.h"

class App;
struct DnsRedirectionRule;

// Carries out the applications' DNS redirections by rewriting the DNS answers
// that come back to the machine while the owning application is enabled. The
// templates are registered before the packet path starts and only read after.
class DnsRedirector {
public:
    struct Redirection {
        App* app = nullptr;         // not owned: applications outlive the packet path
        std::uint32_t address = 0;  // IPv4, network order, written into answers as it stands
    };
    using RedirectionPtr = std::shared_ptr<Redirection>;

    // The redirector's changed copy of a message whose caller buffer must stay
    // untouched. While it is held no other call can change the copy; release it
    // (destroy or reuse it) once the copy has been handed on. A thread holds at
    // most one: a second copying call while it holds one would wait for itself.
    class MessageCopy {
    public:
        const std::uint8_t* data() const { return data_; }

    private:
        friend class DnsRedirector;
        std::unique_lock<std::mutex> lock_;
        const std::uint8_t* data_ = nullptr;
    };

    DnsRedirector();
    DnsRedirector(const DnsRedirector&) = delete;
    DnsRedirector& operator=(const DnsRedirector&) = delete;

    // Drops every registered redirection; the copy buffer stays.
    void clear();
    // Registers the application's redirections; a refused template is skipped.
    void add_redirections(App* app, const std::vector<DnsRedirectionRule>& redirections);
    // The record of the template (both fields zero when new); null when refused.
    RedirectionPtr add_template(std::string_view name_template);

    // Rewrites a DNS answer (the UDP payload) for an enabled redirection.
    // result: nothing when the message is left alone; modified when A records
    // now carry the address (in packet itself when copy is null, else in the
    // copy, packet untouched); replaced when new_packet holds a new message.
    void rewrite_answer(std::optional<UdpPacketFilter::Verdict>& result, std::uint8_t* packet,
                        std::size_t size, std::vector<std::uint8_t>& new_packet, MessageCopy* copy);
    // The same for a caller buffer that must not be written.
    void rewrite_answer(std::optional<UdpPacketFilter::Verdict>& result, const std::uint8_t* packet,
                        std::size_t size, std::vector<std::uint8_t>& new_packet, MessageCopy& copy);

private:
    // Copies the message into the buffer and hands the copy, locked, to copy; null when the buffer cannot
    // grow.
    std::uint8_t* copy_message(std::span<const std::uint8_t> message, MessageCopy& copy);

    std::unique_ptr<DomainTemplateTree<Redirection>> tree_;
    std::mutex buffer_mutex_;
    std::vector<std::uint8_t> buffer_;  // grows to the largest copied message, never shrinks
};
