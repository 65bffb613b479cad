#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

namespace tarn {

/// How a blank in a query value is written: "%20", or "+" as an HTML form does.
enum class QueryEncoding { percent, form };

/// The path and query of a request. A value that is put into one stays data: it cannot lead to another endpoint.
class Endpoint {
public:
    /// For a path that the page has put together itself, query included. A missing first "/" is added.
    static Endpoint verbatim(std::string_view path);

    [[nodiscard]] Endpoint with_query(std::string_view key, std::string_view value,
                                      QueryEncoding encoding = QueryEncoding::percent) const;

    /// Adds nothing for a value that is missing or blank. Any other goes out untrimmed.
    [[nodiscard]] Endpoint with_optional_query(std::string_view key, const std::optional<std::string>& value,
                                               QueryEncoding encoding = QueryEncoding::percent) const;

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    explicit Endpoint(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

namespace detail {

std::string encode_segment(std::string_view value);

template <typename>
using Segment = std::string;

} // namespace detail

/// `endpoint("/api/players/{}/kick", id)`: each value becomes one encoded segment. A value that is empty, "." or ".."
/// cannot be one, and fails with "builder error".
template <typename... Values>
Endpoint endpoint(fmt::format_string<detail::Segment<Values>...> pattern, const Values&... values) {
    return Endpoint::verbatim(fmt::format(pattern, detail::encode_segment(values)...));
}

} // namespace tarn
