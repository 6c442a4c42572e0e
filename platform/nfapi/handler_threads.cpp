#include "platform/nfapi/handler_threads.h"

#include <future>

namespace nfapi::detail {

thread_local HandlerThreads::Worker* HandlerThreads::running_for_ = nullptr;
thread_local std::unique_ptr<HandlerThreads::Worker> HandlerThreads::orphaned_;

HandlerThreads::~HandlerThreads() {
    stop();
}

void HandlerThreads::start(int count, const Task& on_start, const Task& on_end) {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < count; ++i) {
        auto worker = std::make_unique<Worker>();
        Worker& ref = *worker;
        worker->thread = std::thread([&ref, on_start, on_end] { loop(ref, on_start, on_end); });
        workers_.push_back(std::move(worker));
    }
}

void HandlerThreads::loop(Worker& worker, const Task& on_start, const Task& on_end) {
    on_start();
    std::unique_lock lock(worker.mutex);
    while (true) {
        // A task run in another thread for this worker's keys ends before the next starts,
        // and before the worker ends (the other thread still uses it).
        worker.wake.wait(lock, [&] { return !worker.busy && (worker.stopping || !worker.tasks.empty()); });
        if (worker.tasks.empty()) {
            break;
        }
        Task task = std::move(worker.tasks.front());
        worker.tasks.pop_front();
        worker.busy = true;
        lock.unlock();
        task();
        lock.lock();
        worker.busy = false;
    }
    lock.unlock();
    on_end();
}

void HandlerThreads::stop() {
    std::vector<std::unique_ptr<Worker>> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& worker : workers) {
        {
            std::lock_guard lock(worker->mutex);
            worker->stopping = true;
        }
        worker->wake.notify_all();
    }
    for (auto& worker : workers) {
        if (worker->thread.get_id() == std::this_thread::get_id()) {
            // Stopped from its own task: it ends after that task, and its state must outlive it.
            worker->thread.detach();
            worker.release();
        } else if (running_for_ == worker.get()) {
            // Stopped from a task run in its stead: it ends once that task is over, and the
            // thread running it joins it then.
            orphaned_ = std::move(worker);
        } else {
            worker->thread.join();
        }
    }
}

bool HandlerThreads::post(std::uint64_t key, Task task) {
    std::lock_guard lock(mutex_);
    if (workers_.empty()) {
        return false;
    }
    Worker& worker = *workers_[key % workers_.size()];
    {
        std::lock_guard worker_lock(worker.mutex);
        worker.tasks.push_back(std::move(task));
    }
    worker.wake.notify_one();
    return true;
}

bool HandlerThreads::run(std::uint64_t key, const Task& task) {
    if (on_kit_thread()) {
        task();
        return true;
    }
    std::packaged_task<void()> packaged(task);
    auto done = packaged.get_future();
    if (!post(key, [&packaged] { packaged(); })) {
        return false;
    }
    done.wait();
    return true;
}

bool HandlerThreads::run_here_if_idle(std::uint64_t key, const Task& task) {
    if (running_for_) {
        return false;
    }
    Worker* worker = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (workers_.empty()) {
            return false;
        }
        worker = workers_[key % workers_.size()].get();
        std::lock_guard worker_lock(worker->mutex);
        if (worker->busy || worker->stopping || !worker->tasks.empty() ||
            worker->thread.get_id() == std::this_thread::get_id()) {
            return false;
        }
        worker->busy = true;
    }
    running_for_ = worker;
    task();
    running_for_ = nullptr;
    {
        std::lock_guard worker_lock(worker->mutex);
        worker->busy = false;
    }
    worker->wake.notify_all();
    if (orphaned_) {
        orphaned_->thread.join();
        orphaned_.reset();
    }
    return true;
}

bool HandlerThreads::on_kit_thread() const {
    if (running_for_) {
        return true;
    }
    std::lock_guard lock(mutex_);
    for (const auto& worker : workers_) {
        if (worker->thread.get_id() == std::this_thread::get_id() || running_for_ == worker.get()) {
            return true;
        }
    }
    return false;
}

int HandlerThreads::count() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(workers_.size());
}

}  // namespace nfapi::detail
