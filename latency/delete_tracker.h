#pragma once

#include <QObject>

// Owns everything of one probe call: its timer and sockets are children, and
// its connections use it as context. The first completion sets done and
// schedules the tracker's deletion, which ends them all; later completions of
// the same call see done and do nothing.
class DeleteTracker : public QObject {
public:
    explicit DeleteTracker(QObject* parent) : QObject(parent) {}

    // True once the call has delivered its result.
    bool done() const { return done_; }

    // Claims the call's one result. False when the call had already finished.
    [[nodiscard]] bool finish() {
        if (done_) {
            return false;
        }
        done_ = true;
        deleteLater();
        return true;
    }

private:
    bool done_ = false;
};
