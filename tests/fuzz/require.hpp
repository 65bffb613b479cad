#pragma once

#include <fmt/core.h>

#include <cstdlib>

namespace tarn::fuzzing {

/// Ends the run, which makes libFuzzer keep the input, unless the property holds.
inline void require(bool holds, const char* property) {
    if (holds)
        return;
    fmt::print(stderr, "This does not hold: {}\n", property);
    std::abort();
}

} // namespace tarn::fuzzing
