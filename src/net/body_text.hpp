#pragma once

#include <string>
#include <string_view>

namespace tarn::net {

/// The body as UTF-8. Its encoding is that of its byte-order mark, else the known `charset` of the content type, else
/// UTF-8. Never fails: what does not decode becomes U+FFFD.
std::string decode_body(std::string bytes, std::string_view content_type);

} // namespace tarn::net
