/*
 * Keeps the installed host as a plain pointer, without owning it.
 */
#include "latency/measurement_host.h"

namespace {
MeasurementHost* installed = nullptr;
}

MeasurementHost* measurementHost() {
    return installed;
}

void setMeasurementHost(MeasurementHost* host) {
    installed = host;
}
