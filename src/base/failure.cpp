/*
 * Turns exceptions and system errors into text for the user, checking for known exception types
 * before falling back on `what`.
 */
#include "base/failure.hpp"

#include <new>

namespace tarn {

std::string describe_exception(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const Failure*>(&error))
        return failure->text();
    // The library's own `what` may be no more than a type name.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return "out of memory";
    return error.what();
}

std::string describe_os_error(std::error_code error) {
    return fmt::format("{} (os error {})", error.message(), error.value());
}

} // namespace tarn
