/*
 * Times a piece of work on a clock that never goes back, and picks percentiles from such samples.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace nextstop::bench {

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// `share` is 0.5 for the median.
inline double Percentile(std::vector<double> samples, double share) {
    // Sorts its own copy. The index is rounded down: of 1500 samples the median is number 749,
    // counted from 0.
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

}  // namespace nextstop::bench
