#pragma once

#include "base/failure.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace tarn::net {

/// Which certificate a connection accepts. It goes by the fingerprint alone, the SHA-256 of the certificate's DER
/// bytes as 64 lower-case hexadecimal digits: no authority and no host name has a say.
class CertificateRule {
public:
    static CertificateRule any() { return CertificateRule(std::nullopt); }
    static CertificateRule only(std::string fingerprint) { return CertificateRule(std::move(fingerprint)); }

    [[nodiscard]] bool accepts(std::string_view fingerprint) const { return !pin_ || *pin_ == fingerprint; }

private:
    explicit CertificateRule(std::optional<std::string> pin) : pin_(std::move(pin)) {}

    std::optional<std::string> pin_;
};

/// The handshake was ended because the server's certificate is not the pinned one. Nothing was sent to that server.
class PinRefused : public Failure {
public:
    PinRefused(std::string text, std::string presented) : Failure(std::move(text)), presented_(std::move(presented)) {}

    [[nodiscard]] const std::string& presented_fingerprint() const { return presented_; }

private:
    std::string presented_;
};

} // namespace tarn::net
