#include "platform/nfapi/handler_threads.h"

#include <future>

namespace nfapi::detail {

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
        worker.wake.wait(lock, [&] { return worker.stopping || !worker.tasks.empty(); });
        if (worker.tasks.empty()) {
            break;
        }
        Task task = std::move(worker.tasks.front());
        worker.tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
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

bool HandlerThreads::on_kit_thread() const {
    std::lock_guard lock(mutex_);
    for (const auto& worker : workers_) {
        if (worker->thread.get_id() == std::this_thread::get_id()) {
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
