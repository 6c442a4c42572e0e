#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace nfapi::detail {

// The kit's handler threads. Work for one endpoint always runs on the same
// thread, in order; different endpoints run on different threads at once.
class HandlerThreads {
public:
    using Task = std::function<void()>;

    HandlerThreads() = default;
    HandlerThreads(const HandlerThreads&) = delete;
    HandlerThreads& operator=(const HandlerThreads&) = delete;
    ~HandlerThreads();

    // Starts `count` threads; each runs on_start first and on_end last.
    void start(int count, const Task& on_start, const Task& on_end);
    // Runs what is queued, then ends the threads (one that calls this is left to end by itself).
    void stop();
    // Queues the task on the thread of the key; false when not running.
    bool post(std::uint64_t key, Task task);
    // Runs the task on the thread of the key and waits for it (inline on a kit thread);
    // false when not running.
    bool run(std::uint64_t key, const Task& task);
    // Runs the task in the calling thread, as the key's thread would, when that thread has
    // nothing queued and is not running a task: a lone datagram then skips a wake-up. False,
    // with nothing run, otherwise; the key's tasks keep their order either way.
    bool run_here_if_idle(std::uint64_t key, const Task& task);
    bool on_kit_thread() const;
    int count() const;

private:
    struct Worker {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Task> tasks;
        bool busy = false;  // a task of this worker's keys is running, here or in another thread
        bool stopping = false;
        std::thread thread;
    };

    static void loop(Worker& worker, const Task& on_start, const Task& on_end);

    // The worker whose task the calling thread runs in its stead, if any, and that worker
    // once stopped meanwhile (its thread is joined when the task is over).
    static thread_local Worker* running_for_;
    static thread_local std::unique_ptr<Worker> orphaned_;

    mutable std::mutex mutex_;  // guards workers_ (the list, not each worker's queue)
    std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace nfapi::detail
