#pragma once

#include "base/failure.hpp"

#include <string>

namespace tarn::testing {

/// The text with which the action fails.
std::string failure_of(auto action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.text();
    }
    return "(no failure)";
}

} // namespace tarn::testing
