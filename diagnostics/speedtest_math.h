#pragma once

#include <QList>
#include <algorithm>

// The mean of the values from skipFirst on (all of them when there are no more), without the
// lowest `fraction` (at least 2) and the dropHighest highest once there are 8 values or more.
template <typename T>
float trimmedMean(const QList<T>& values, float fraction, qsizetype dropHighest, qsizetype skipFirst) {
    QList<float> kept;
    for (qsizetype i = values.size() > skipFirst ? skipFirst : 0; i < values.size(); ++i) {
        kept.append(static_cast<float>(values[i]));
    }
    if (kept.isEmpty() || fraction >= 1) {
        return 0;
    }
    std::sort(kept.begin(), kept.end());
    const qsizetype n = kept.size();
    qsizetype low = 0;
    qsizetype high = n;
    if (n >= 8 && n > dropHighest && fraction > 0) {
        low = std::max<qsizetype>(2, static_cast<qsizetype>(fraction * static_cast<float>(n - dropHighest)));
        high = n - dropHighest;
    }
    float sum = 0;
    for (qsizetype i = low; i < high; ++i) {
        sum += kept[i];
    }
    return sum / static_cast<float>(high - low);
}
