#include "access/endpoint.hpp"

#include "base/failure.hpp"
#include "base/text.hpp"
#include "net/percent_encoding.hpp"

#include <algorithm>

namespace tarn {
namespace {

std::string encode_value(std::string_view value) {
    return net::percent_encode_all_but(value, "-._~:@");
}

std::string encode_form_value(std::string_view value) {
    auto encoded = net::percent_encode_all_but(value, "*-._ ");
    std::ranges::replace(encoded, ' ', '+');
    return encoded;
}

} // namespace

Endpoint Endpoint::verbatim(std::string_view path) {
    // Without the "/" a path such as "@elsewhere" would go on the base URL's host.
    return Endpoint(fmt::format("{}{}", path.starts_with('/') ? "" : "/", path));
}

Endpoint Endpoint::with_query(std::string_view key, std::string_view value, QueryEncoding encoding) const {
    const char separator = text_.find('?') == std::string::npos ? '?' : '&';
    const auto encoded = encoding == QueryEncoding::form ? encode_form_value(value) : encode_value(value);
    return Endpoint(fmt::format("{}{}{}={}", text_, separator, key, encoded));
}

Endpoint Endpoint::with_optional_query(std::string_view key, const std::optional<std::string>& value,
                                       QueryEncoding encoding) const {
    return value && !is_blank(*value) ? with_query(key, *value, encoding) : *this;
}

std::string detail::encode_segment(std::string_view value) {
    // No encoding helps these: a URL's reader resolves "%2E%2E" just as it does "..".
    if (value.empty() || value == "." || value == "..")
        fail("builder error");
    return encode_value(value);
}

} // namespace tarn
