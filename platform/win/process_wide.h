#pragma once

#include <memory>
#include <mutex>

// One process-wide implementation of a service interface, replaceable by
// tests; an empty replacement puts a fresh default back.
template <class Interface, class Default>
class ProcessWide {
public:
    std::shared_ptr<Interface> get() {
        std::lock_guard lock(mutex_);
        if (!current_) {
            current_ = std::make_shared<Default>();
        }
        return current_;
    }
    void set(std::shared_ptr<Interface> replacement) {
        std::lock_guard lock(mutex_);
        current_ = std::move(replacement);
    }

private:
    std::mutex mutex_;
    std::shared_ptr<Interface> current_;
};
