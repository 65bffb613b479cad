#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// AES-256-GCM. Keys and sealed texts are written in hexadecimal, because both are kept in places made for text.
namespace tarn::platform {

class CipherKey {
public:
    static CipherKey generate();
    static std::optional<CipherKey> parse(std::string_view text);
    [[nodiscard]] std::string to_text() const;

    /// A fresh nonce, the encrypted text and its tag.
    [[nodiscard]] std::string seal(std::string_view text) const;

    /// Nothing when another key sealed it, or when it was altered since.
    [[nodiscard]] std::optional<std::string> open(std::string_view sealed) const;

private:
    CipherKey() = default;

    std::array<unsigned char, 32> bytes_{};
};

} // namespace tarn::platform
