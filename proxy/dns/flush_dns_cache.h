#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

// The DNS client's cache-flush entry point as the system's run-time table gives it.
class DnsCacheFlushApi {
public:
    virtual ~DnsCacheFlushApi() = default;
    // Whether the entry point was found.
    virtual bool has_entry_point() = 0;
    // Flushes the cache; false with the system's error code in error.
    virtual bool flush_resolver_cache(std::uint32_t& error) = 0;
};

// This platform's form: the entry point exists, and each call is counted and
// changes nothing on the machine.
class RecordedDnsCacheFlush : public DnsCacheFlushApi {
public:
    bool has_entry_point() override { return true; }
    bool flush_resolver_cache(std::uint32_t& error) override;
    int calls() const { return calls_.load(); }

private:
    std::atomic<int> calls_{0};
};

// The process-wide entry point (a RecordedDnsCacheFlush until set).
std::shared_ptr<DnsCacheFlushApi> dnsCacheFlushApi();
// Replaces it; an empty pointer puts a fresh default back.
void setDnsCacheFlushApi(std::shared_ptr<DnsCacheFlushApi> api);

// Flushes the DNS client cache so that the next lookups go out to the network and
// their answers pass the packet path. Failures end in one log line; never throws.
void flush_windows_dns_cache();
