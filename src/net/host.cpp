#include "net/host.hpp"

#include "base/failure.hpp"
#include "net/ascii.hpp"
#include "net/ip_address.hpp"
#include "net/percent_encoding.hpp"

#include <unicode/bytestream.h>
#include <unicode/idna.h>

#include <memory>

namespace tarn::net {
namespace {

using namespace std::string_view_literals;

constexpr auto forbidden_in_hosts = "\0\t\n\r #/:<>?@[\\]^|"sv;

bool is_forbidden_in_domains(char c) {
    return is_control(c) || c == '%' || forbidden_in_hosts.find(c) != std::string_view::npos;
}

std::string international_to_ascii(const std::string& domain) {
    constexpr auto options = UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII;
    // ICU always checks lengths and hyphens. The URL Standard does not.
    constexpr std::uint32_t tolerated = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                        UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
                                        UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;
    auto status = U_ZERO_ERROR;
    const std::unique_ptr<icu::IDNA> idna(icu::IDNA::createUTS46Instance(options, status));
    std::string ascii;
    icu::StringByteSink sink(&ascii);
    icu::IDNAInfo info;
    if (idna)
        idna->nameToASCII_UTF8(domain, sink, info, status);
    if (status > U_ZERO_ERROR || (info.getErrors() & ~tolerated) != 0)
        fail("invalid international domain name");
    return ascii;
}

std::string domain_to_ascii(std::string_view domain) {
    auto lower = to_ascii_lower(domain);
    const bool is_plain = std::ranges::all_of(lower, is_ascii) && lower.find("xn--") == std::string::npos;
    return is_plain ? lower : international_to_ascii(lower);
}

} // namespace

std::string parse_host(std::string_view text) {
    if (text.starts_with('[')) {
        const auto address = text.ends_with(']') ? parse_ipv6(without_brackets(text)) : std::nullopt;
        if (!address)
            fail("invalid IPv6 address");
        return '[' + format_ipv6(*address) + ']';
    }

    auto domain = domain_to_ascii(percent_decode(text));
    if (domain.empty())
        fail("empty host");
    if (std::ranges::any_of(domain, is_forbidden_in_domains))
        fail("invalid domain character");
    if (!ends_in_a_number(domain))
        return domain;

    const auto address = parse_ipv4(domain);
    if (!address)
        fail("invalid IPv4 address");
    return format_ipv4(*address);
}

void check_opaque_host(std::string_view text) {
    if (text.starts_with('['))
        parse_host(text);
    else if (text.find_first_of(forbidden_in_hosts) != std::string_view::npos)
        fail("invalid domain character");
}

std::string_view without_brackets(std::string_view host) {
    return host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

} // namespace tarn::net
