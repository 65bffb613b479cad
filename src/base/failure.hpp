#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <system_error>
#include <utility>

namespace tarn {

/// The one way in which an operation fails. Its text reaches the page unchanged; the dispatcher catches it.
class Failure : public std::exception {
public:
    explicit Failure(std::string text) : text_(std::move(text)) {}

    /// The whole text. Unlike `what`, it survives a NUL that a server put into its answer.
    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    [[nodiscard]] const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

/// What anything thrown says to the user: a `Failure` its text, and an allocation that failed "out of memory".
std::string describe_exception(const std::exception& error);

/// An error of the operating system as the user reads it: "No such file or directory (os error 2)".
std::string describe_os_error(std::error_code error);

} // namespace tarn
