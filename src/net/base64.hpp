#pragma once

#include <openssl/evp.h>

#include <string>
#include <string_view>

namespace tarn::net {

inline std::string encode_base64(std::string_view bytes) {
    // OpenSSL also writes a NUL, which lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

} // namespace tarn::net
