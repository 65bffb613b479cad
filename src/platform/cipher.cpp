/*
 * Encrypts text under a 256-bit key into hexadecimal, and gives it back only if its tag matches.
 * One buffer holds nonce, body and tag: `seal` fills in the nonce and the text, `transform`
 * encrypts the body where it lies and writes the tag behind it, and `open` runs the cipher the
 * other way. Text that cannot be parsed or opened gives an empty optional, while a failure to draw
 * random bytes or to encrypt goes to `fail`.
 */
#include "platform/cipher.hpp"

#include "base/failure.hpp"

#include <boost/algorithm/hex.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace tarn::platform {
namespace {

constexpr std::size_t nonce_size = 12;
constexpr std::size_t tag_size = 16;

using Bytes = std::vector<unsigned char>;
using ByteSpan = std::span<unsigned char>;
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

enum class Direction { encrypt, decrypt };

void require(bool succeeded) {
    if (!succeeded)
        fail("failed to seal the saved session");
}

void randomize(ByteSpan bytes) {
    require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1);
}

std::string to_hex(std::span<const unsigned char> bytes) {
    std::string text;
    boost::algorithm::hex_lower(bytes.begin(), bytes.end(), std::back_inserter(text));
    return text;
}

/// Empty when the text is not hexadecimal.
Bytes from_hex(std::string_view text) {
    try {
        Bytes bytes;
        boost::algorithm::unhex(text.begin(), text.end(), std::back_inserter(bytes));
        return bytes;
    } catch (const boost::algorithm::hex_decode_error&) {
        return {};
    }
}

// Needs at least 28 bytes, the nonce and the tag, or the unsigned subtraction wraps; `open` checks
// this first.
ByteSpan body_of(ByteSpan message) {
    return message.subspan(nonce_size, message.size() - nonce_size - tag_size);
}

/// Runs the cipher in place over a message that is laid out as nonce, body, tag.
bool transform(Direction direction, const unsigned char* key, ByteSpan message) {
    const Context owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    auto* context = owner.get();
    const auto body = body_of(message);
    auto* tag = message.last(tag_size).data();
    const auto exchange_tag = [&](int request) { return EVP_CIPHER_CTX_ctrl(context, request, tag_size, tag) == 1; };
    const bool encrypts = direction == Direction::encrypt;

    int written = 0;
    // The order matters: decryption needs the expected tag before the final call, which compares
    // it, while encryption has a tag to read only after that call. The chain stops at the first
    // failure, a null context included. When decryption fails, the body may already hold
    // unverified text, so the caller must drop it.
    return context != nullptr &&
           EVP_CipherInit_ex2(context, EVP_aes_256_gcm(), key, message.data(), encrypts ? 1 : 0, nullptr) == 1 &&
           EVP_CipherUpdate(context, body.data(), &written, body.data(), static_cast<int>(body.size())) == 1 &&
           (encrypts || exchange_tag(EVP_CTRL_AEAD_SET_TAG)) && EVP_CipherFinal_ex(context, tag, &written) == 1 &&
           (!encrypts || exchange_tag(EVP_CTRL_AEAD_GET_TAG));
}

} // namespace

CipherKey CipherKey::generate() {
    CipherKey key;
    randomize(key.bytes_);
    return key;
}

std::optional<CipherKey> CipherKey::parse(std::string_view text) {
    CipherKey key;
    const auto bytes = from_hex(text);
    // Text that is not hexadecimal came back empty, so this check refuses it too.
    if (bytes.size() != key.bytes_.size())
        return std::nullopt;
    std::ranges::copy(bytes, key.bytes_.begin());
    return key;
}

std::string CipherKey::to_text() const {
    return to_hex(bytes_);
}

std::string CipherKey::seal(std::string_view text) const {
    // Five characters take 12 + 5 + 16 = 33 bytes, or 66 digits.
    Bytes message(nonce_size + text.size() + tag_size);
    // GCM must not meet the same nonce twice under one key, so each call draws a new one.
    randomize(ByteSpan(message).first(nonce_size));
    std::ranges::copy(text, body_of(message).begin());
    require(transform(Direction::encrypt, bytes_.data(), message));
    return to_hex(message);
}

std::optional<std::string> CipherKey::open(std::string_view sealed) const {
    auto message = from_hex(sealed);
    if (message.size() < nonce_size + tag_size || !transform(Direction::decrypt, bytes_.data(), message))
        return std::nullopt;
    const auto body = body_of(message);
    return std::string(body.begin(), body.end());
}

} // namespace tarn::platform
