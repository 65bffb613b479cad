#include "base/failure.hpp"

namespace tarn {

std::string describe_os_error(std::error_code error) {
    return fmt::format("{} (os error {})", error.message(), error.value());
}

} // namespace tarn
