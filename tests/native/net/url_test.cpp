/*
 * Takes written URLs through parsing and compares what comes out: the origin, the request target,
 * the failure message, or the text of a reference resolved against a base. Each test walks a table
 * of its own and adds the written input to a failed check, which points to the row at fault.
 */
#include "net/url.hpp"

#include "support/failure_of.hpp"

#include <gtest/gtest.h>

namespace tarn::net {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

// A port is read as a decimal number and left out when it is the scheme's default: 0443 vanishes,
// while 017443 stays as 17443. IPv4 parts may be hexadecimal or octal, so 0x7F.010.0x.1. gives
// 127, 8, 0 and 1. In IPv6 the longest run of zero groups becomes the double colon, the first one
// on a tie, and a single zero group is written out.
TEST(Url, BringsHostsAndPortsIntoTheirOneForm) {
    for (const auto& [written, origin] : Cases{
             {" \x01HTTPS://Exa\tMPLE.com:0443/ ", "https://example.com"},
             {"https:\\\\example.com:017443", "https://example.com:17443"},
             {"https:example.com:", "https://example.com"},
             {"https://user:p@ss@example.com:0", "https://example.com:0"},
             {"https://pinned.example\\@other.example", "https://pinned.example"},
             {"https://ex%41mple.com.", "https://example.com."},
             {"https://Bücher.example", "https://xn--bcher-kva.example"},
             {"https://faß.example", "https://xn--fa-hia.example"},
             {"https://-a_b--c..é", "https://-a_b--c..xn--9ca"},
             {"https://１２７。０。０。１", "https://127.0.0.1"},
             {"https://127.1", "https://127.0.0.1"},
             {"https://0x7F.010.0x.1.", "https://127.8.0.1"},
             {"https://4294967295", "https://255.255.255.255"},
             {"https://1.2.3.4a", "https://1.2.3.4a"},
             {"https://[0:0:0:0:0:0:0:1]:8443", "https://[::1]:8443"},
             {"https://[2001:DB8:0:0:1:0:0:1]", "https://[2001:db8::1:0:0:1]"},
             {"https://[1:0:0:2:0:0:0:3]", "https://[1:0:0:2::3]"},
             {"https://[1:2:3:4:5:6:7::]", "https://[1:2:3:4:5:6:7:0]"},
             {"https://[::ffff:192.168.0.1]", "https://[::ffff:c0a8:1]"},
             {"https://[::]", "https://[::]"},
         })
        EXPECT_EQ(parse_url(written).origin(), origin) << written;
}

// Several rows sit just past a limit: 65536 for a port, 4294967296 for four bytes. The last IPv4
// part fills the bytes that are left, so in 1.2.65536 it may reach only 65535. A last label that
// is a number makes the host an IPv4 address, which is why example.1 fails as one.
TEST(Url, SaysWhyATextIsNoUrl) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> faults{
        {"relative URL without a base", {"", " ", "127.0.0.1:17443", "/api", "//example.com", ":", "é://a"}},
        {"empty host", {"https://", "https:", "https://:443", "https://user@/", "https://\u00ad", "other://:1"}},
        {"invalid port number", {"https://a:65536", "https://a:-1", "https://a:+1", "https://a:1:2", "other://a:x"}},
        {"invalid IPv4 address",
         {"https://256.0.0.1", "https://1.2.3.4.5", "https://1.2.65536", "https://4294967296", "https://1.09",
          "https://example.1", "https://1..1", "https://0x100000000000000000"}},
        {"invalid IPv6 address",
         {"https://[::1", "https://[]", "https://[::1]x", "https://[1:2:3:4:5:6:7]", "https://[1::2::3]",
          "https://[1:2:3:4:5:6:7:8::]", "https://[00001::]", "https://[::1.2.3]", "https://[::01.2.3.4]",
          "https://[1.2.3.4::]", "https://[fe80::1%25eth0]", "https://[:::]"}},
        {"invalid domain character", {"https://a b", "https://a<b", "https://a%2fb", "https://a%", "https://é%00"}},
        {"invalid international domain name", {"https://xn--a.example", "https://%ff", "https://a\u200d.example"}},
    };
    for (const auto& [message, texts] : faults) {
        for (const auto& text : texts)
            EXPECT_EQ(testing::failure_of([&] { parse_url(text); }), message) << text;
    }
}

// Dot segments are resolved in the path, also when written as %2E, but stay as they are in the
// query. Line breaks are dropped rather than encoded, which keeps the target on one line of the
// request.
TEST(Url, ResolvesAndEncodesTheTarget) {
    for (const auto& [written, target] : Cases{
             {"", "/"},
             {"//", "//"},
             {"/a/./b/../c", "/a/c"},
             {"/a/%2E%2e/../b/.", "/b/"},
             {"/a\\b/..", "/a/"},
             {"/a b/é{%zz}", "/a%20b/%C3%A9%7B%zz%7D"},
             {"/a\r\nHost: b", "/aHost:%20b"},
             {"?", "/?"},
             {"/a?b='c d'/../?#fragment", "/a?b=%27c%20d%27/../?"},
         })
        EXPECT_EQ(parse_url("https://host" + written).target(), target) << written;
}

// A relative path replaces the base's last segment, b, and climbing stops at the root. With the
// base's own scheme and no slashes a reference is still relative, so https:c gives /a/c, but
// http:other has another scheme and names a host.
TEST(Url, ResolvesAReferenceAgainstItsBase) {
    const auto base = parse_url("https://host:1/a/b?q#f");
    for (const auto& [reference, resolved] : Cases{
             {"", "https://host:1/a/b?q"},
             {"#g", "https://host:1/a/b?q#g"},
             {"?r", "https://host:1/a/b?r"},
             {"c", "https://host:1/a/c"},
             {"https:c", "https://host:1/a/c"},
             {"../../c?r", "https://host:1/c?r"},
             {"/c", "https://host:1/c"},
             {"/\\other/c", "https://other/c"},
             {"http:other", "http://other/"},
         })
        EXPECT_EQ(resolve_url(base, reference).text(), resolved) << reference;
}

} // namespace
} // namespace tarn::net
