#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace zembrolia::bench {

/// On a clock that all processes share.
inline double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The most that this process has had resident so far, in MiB.
inline double peakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

inline double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(values.size() * percent / 100));
}

inline double median(const std::vector<double>& values) {
    return percentile(values, 50);
}

}  // namespace zembrolia::bench
