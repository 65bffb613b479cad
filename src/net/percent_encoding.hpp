#pragma once

#include <string>
#include <string_view>

namespace tarn::net {

/// Encodes controls, bytes beyond ASCII and the `reserved` characters. A "%" stays, so what was encoded stays so.
std::string percent_encode(std::string_view text, std::string_view reserved);

/// Encodes everything but letters, digits and the `kept` characters, so that the text is data wherever it is put.
std::string percent_encode_all_but(std::string_view text, std::string_view kept);

/// A "%" that two hexadecimal digits do not follow stands for itself.
std::string percent_decode(std::string_view text);

} // namespace tarn::net
