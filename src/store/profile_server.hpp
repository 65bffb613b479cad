#pragma once

#include "store/records.hpp"

#include <string>
#include <string_view>

namespace tarn {

/// "https://", the host, and the port unless it is 443. Fails with the first rule that the text breaks.
std::string normalize_base_url(std::string_view base_url);

/// The fingerprint that the profile's connections accept. Empty, and so accepting none, when it pins nothing.
std::string trimmed_pin(const ConnectionProfile& profile);

/// Whether a sign-in made through one profile belongs to the other as well: both reach the same address and accept
/// the same identity. An address that no request can use stands for itself, as written.
bool names_same_server(const ConnectionProfile& first, const ConnectionProfile& second);

} // namespace tarn
