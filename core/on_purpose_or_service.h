#pragma once

#include <utility>

// A value in use and whether a service named it. A value given on purpose (a test's peers, an
// operator's override) outlasts a service's: the service's replaces only the built-in value or one
// an earlier service named. `ServiceFields` maps a value to the comparable part a service sets, so
// that a value differing from the built-in one only elsewhere still takes the service's.
template <typename T, auto ServiceFields>
class OnPurposeOrService {
public:
    const T& value() const { return value_; }

    void setOnPurpose(T value) {
        value_ = std::move(value);
        fromService_ = false;
    }

    // Whether a service's value would replace the one in use.
    bool takesService() const { return fromService_ || ServiceFields(value_) == ServiceFields(T{}); }

    // False, and nothing changes, when the value in use was given on purpose.
    bool setFromService(T value) {
        if (!takesService()) {
            return false;
        }
        value_ = std::move(value);
        fromService_ = true;
        return true;
    }

private:
    T value_{};
    bool fromService_ = false;
};
