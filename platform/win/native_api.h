#pragma once

#include <cstdint>

// The system entry points looked up at run time, once per process; each is
// null when the system lacks it. Here they are the platform's own: timer
// resolution and power throttling kept per requesting process in the stand-in
// state (section "native"; a request lapses with its process), system
// information classes recorded there as they were set. Entries without a
// user on this platform stay null.
struct NativeApi {
    // Power throttling of the calling process: class 4 with a 12-byte record (version, control, state).
    bool (*SetProcessInformation)(int informationClass, const void* information,
                                  std::uint32_t size) = nullptr;
    // The timer resolution range and the current one, in 100 ns units; status 0 on success.
    long (*NtQueryTimerResolution)(std::uint32_t* maximum, std::uint32_t* minimum,
                                   std::uint32_t* current) = nullptr;
    // Requests (set true) or withdraws the calling process's resolution; the one in force comes back.
    long (*NtSetTimerResolution)(std::uint32_t desired, bool set, std::uint32_t* actual) = nullptr;
    // Sets a system information class; status 0 on success.
    long (*NtSetSystemInformation)(int informationClass, const void* information,
                                   std::uint32_t length) = nullptr;
    // Unused here: the system process list, the resolver cache flush, IPv6 connection closing, error mode.
    void* NtQuerySystemInformation = nullptr;
    void* DnsFlushResolverCache = nullptr;
    void* NsiSetAllParameters = nullptr;
    void* SetThreadErrorMode = nullptr;

    // A copy of the entry points resolved for the process.
    NativeApi();
};

// Test control of the entry points: an entry named "missing" is null in every NativeApi made afterwards.
namespace native_api_standin {

// Names: SetProcessInformation, NtQueryTimerResolution, NtSetTimerResolution, NtSetSystemInformation.
void setMissing(const char* entry, bool missing);
// Every entry present again.
void reset();

}  // namespace native_api_standin
