#pragma once

#include <cstdint>
#include <optional>

// Access rights a process is opened with.
namespace process_access {
constexpr std::uint32_t setInformation = 0x0200;
constexpr std::uint32_t queryInformation = 0x0400;
constexpr std::uint32_t queryLimitedInformation = 0x1000;
}  // namespace process_access

// Scheduling priority classes, from lowest to highest.
namespace priority_class {
constexpr std::uint32_t idle = 0x40;
constexpr std::uint32_t belowNormal = 0x4000;
constexpr std::uint32_t normal = 0x20;
constexpr std::uint32_t aboveNormal = 0x8000;
constexpr std::uint32_t high = 0x80;
constexpr std::uint32_t realtime = 0x100;
}  // namespace priority_class

// The priority class a nice value falls in, and the nice value a class is set as.
std::uint32_t priorityClassOfNice(int nice);
std::optional<int> niceOfPriorityClass(std::uint32_t priorityClass);

// One open process. The handle pins the process, so a recycled id cannot
// make the calls reach another one.
class ProcessHandle {
public:
    // Throws WinApiError "Cannot open process <id> with access rights <rights>" when there is no such
    // process.
    ProcessHandle(std::uint32_t processId, std::uint32_t accessRights);
    ~ProcessHandle();
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;

    std::uint32_t processId() const { return processId_; }
    // The process's priority class; 0 when it cannot be read.
    std::uint32_t priorityClass() const;
    // Sets the class for every thread of the process; false when any could not be changed.
    bool setPriorityClass(std::uint32_t priorityClass);

private:
    bool stillSameProcess() const;

    std::uint32_t processId_;
    int handle_ = -1;  // a pidfd; -1 where the kernel has none
};
