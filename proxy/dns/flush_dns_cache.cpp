#include "proxy/dns/flush_dns_cache.h"

#include <exception>

#include "core/log.h"
#include "platform/win/diagnostics_link.h"
#include "platform/win/process_wide.h"

namespace {

ProcessWide<DnsCacheFlushApi, RecordedDnsCacheFlush> processFlushApi;

}  // namespace

bool RecordedDnsCacheFlush::flush_resolver_cache(std::uint32_t& error) {
    ++calls_;
    error = 0;
    return true;
}

std::shared_ptr<DnsCacheFlushApi> dnsCacheFlushApi() {
    return processFlushApi.get();
}

void setDnsCacheFlushApi(std::shared_ptr<DnsCacheFlushApi> api) {
    processFlushApi.set(std::move(api));
}

void flush_windows_dns_cache() {
    try {
        const auto api = dnsCacheFlushApi();
        if (!api->has_entry_point()) {
            if (hasLog()) {
                logWarning("No function found to flush Windows DNS Cache");
            }
            return;
        }
        std::uint32_t error = 0;
        if (!api->flush_resolver_cache(error)) {
            if (hasLog()) {
                logError("Cannot flush Windows DNS Cache (error " + std::to_string(error) + ")");
            }
            return;
        }
        if (hasLog()) {
            logDebug("Windows DNS Cache cleared");
        }
        sendDiagnostics("dns_cache_clear", std::string());
    } catch (const std::exception& e) {
        if (hasLog()) {
            logError(std::string("Cannot flush Windows DNS Cache") + e.what());
        }
    }
}
