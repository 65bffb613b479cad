#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::net {

/// Unsigned, so that any number of milliseconds that the page may ask for is a valid time-out.
using Timeout = std::chrono::duration<std::uint64_t, std::milli>;

struct Header {
    std::string name;
    std::string value;
};

using Headers = std::vector<Header>;

struct Request {
    std::string method = "GET";
    std::string url;
    /// Sent in this order, after `Host` and `Accept`. A name may occur more than once.
    Headers headers;
    /// Goes out as "application/json" unless `headers` name another content type.
    std::optional<std::string> body;
    /// Replaces the client's time-out for this request.
    std::optional<Timeout> timeout;
};

constexpr bool is_success(std::uint16_t status) {
    return status >= 200 && status <= 299;
}

/// The final answer to a request, after any redirects.
struct Answer {
    std::uint16_t status = 0;
    /// Valid UTF-8, whatever the server sent.
    std::string body;
};

/// The value of the first header of that name, in any letter case.
std::optional<std::string_view> find_header(const Headers& headers, std::string_view name);

/// Whether the text can be a method or a header's name.
bool is_http_token(std::string_view text);

/// The request line and the headers, with the empty line that ends them. Fails with "builder error" rather than let a
/// control character out, which could end a line early and smuggle in a header or a request.
std::string write_request_head(std::string_view method, std::string_view target, const Headers& headers);

} // namespace tarn::net
