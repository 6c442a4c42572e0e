#pragma once

#include <QObject>
#include <utility>

// Owns a QObject whose deletion the event loop carries out: letting go of it only asks for the
// deletion, so a signal still being delivered to it, or a caller further up the stack that holds
// it, finishes first. The object keeps the parent it was made with.
template <class T>
class LaterDeleted {
public:
    LaterDeleted() = default;
    explicit LaterDeleted(T* object) : object_(object) {}
    ~LaterDeleted() { reset(); }
    LaterDeleted(const LaterDeleted&) = delete;
    LaterDeleted& operator=(const LaterDeleted&) = delete;

    // Takes the new object; the one held before goes.
    LaterDeleted& operator=(T* object) {
        reset();
        object_ = object;
        return *this;
    }
    void reset() {
        if (T* leaving = std::exchange(object_, nullptr)) {
            leaving->deleteLater();
        }
    }
    // Hands the object over without deleting it.
    T* release() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};
