/*
 * Looks up headers and writes the head of an HTTP/1.1 request, checking the method and the headers
 * before it formats a byte.
 */
#include "net/http.hpp"

#include "base/failure.hpp"
#include "net/ascii.hpp"

namespace tarn::net {

// The view points into `headers`, so it must not outlive them or a change to that value.
std::optional<std::string_view> find_header(const Headers& headers, std::string_view name) {
    for (const auto& header : headers) {
        if (equals_ignoring_case(header.name, name))
            return header.value;
    }
    return std::nullopt;
}

bool is_http_token(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return is_alphanumeric_or(c, "!#$%&'*+-.^_`|~"); });
}

std::string write_request_head(std::string_view method, std::string_view target, const Headers& headers) {
    const auto is_valid = [](const Header& header) {
        return is_http_token(header.name) && std::ranges::none_of(header.value, is_control);
    };
    // One header with a control character in its value refuses the whole request.
    if (!is_http_token(method) || !std::ranges::all_of(headers, is_valid))
        fail("builder error");

    auto head = fmt::format("{} {} HTTP/1.1\r\n", method, target);
    for (const auto& [name, value] : headers)
        head += fmt::format("{}: {}\r\n", name, value);
    return head + "\r\n";
}

} // namespace tarn::net
