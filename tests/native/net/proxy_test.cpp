/*
 * Checks whether a request goes through the configured proxy and how the proxy's address and
 * credentials are taken from its setting. `choose_proxy` gives nothing for a host on the exception
 * list, which means a direct connection, and throws for a proxy it cannot use.
 */
#include "net/proxy.hpp"

#include "support/failure_of.hpp"

#include <gtest/gtest.h>

namespace tarn::net {
namespace {

std::optional<Proxy> proxy_for(const std::string& host, const ProxySettings& settings) {
    return choose_proxy(settings, parse_url("https://" + host));
}

TEST(Proxy, IsLeftOutForTheExceptionsOnly) {
    struct Case {
        std::string exceptions;
        std::vector<std::string> direct;
        std::vector<std::string> proxied;
    };
    for (const auto& [exceptions, direct, proxied] : std::vector<Case>{
             {"", {}, {"example.com", "example.com.", "localhost", "127.0.0.1"}},
             {"a, *", {"example.com", "127.0.0.1", "[::1]"}, {}},
             {"other,, Example.COM ", {"example.com:17443", "a.b.example.com"}, {"notexample.com", "example.com.au"}},
             {".example.com", {"example.com", "a.example.com"}, {"notexample.com"}},
             {"10.0.0.1", {"10.0.0.1"}, {"10.0.0.10", "110.0.0.1"}},
             {"192.168.4.0/22", {"192.168.4.0", "192.168.7.255"}, {"192.168.8.0", "192.168.3.255", "[c0a8:400::]"}},
             {"0.0.0.0/0", {"8.8.8.8"}, {"example.com", "[::1]"}},
             {"::1,[::2],fd00::/8", {"[::1]", "[::2]", "[fd12::1]"}, {"[::3]", "[fe00::1]", "0.0.0.1"}},
             {"10.0.0.1/33,10.0.0.1/,/0", {}, {"10.0.0.1"}},
         }) {
        const ProxySettings settings{.proxy = "proxy:3128", .exceptions = exceptions};
        for (const auto& host : direct)
            EXPECT_FALSE(proxy_for(host, settings)) << host << " with " << exceptions;
        for (const auto& host : proxied)
            EXPECT_TRUE(proxy_for(host, settings)) << host << " with " << exceptions;
    }
}

TEST(Proxy, HasItsAddressAndCredentialsFromItsUrl) {
    struct Case {
        std::string written;
        std::string host;
        std::uint16_t port;
        std::optional<std::string> authorization;
    };
    // A missing scheme means http and a missing port 80. Credentials are percent-decoded before
    // they are encoded again: `ann:p%40ss:` becomes `ann:p@ss:`, where the last colon belongs to
    // the password. A user without a password still gets the colon.
    for (const auto& [written, host, port, authorization] : std::vector<Case>{
             {"proxy:3128", "proxy", 3128, std::nullopt},
             {"HTTP://[::1]/", "[::1]", 80, std::nullopt},
             {"http://ann:p%40ss:@proxy:8080", "proxy", 8080, "Basic YW5uOnBAc3M6"},
             {"ann@proxy", "proxy", 80, "Basic YW5uOg=="},
         }) {
        const auto proxy = proxy_for("server", {.proxy = written}).value();
        EXPECT_EQ(proxy.url.host, host);
        EXPECT_EQ(proxy.url.port_or_default(), port);
        EXPECT_EQ(proxy.authorization, authorization);
    }
}

TEST(Proxy, ThatCannotBeUsedIsNotBypassed) {
    // Failing here matters: falling back to a direct connection would silently go around the proxy
    // that was asked for.
    EXPECT_EQ(testing::failure_of([] { proxy_for("server", {.proxy = "socks5://proxy"}); }),
              "unsupported proxy scheme socks5");
    EXPECT_EQ(testing::failure_of([] { proxy_for("server", {.proxy = "proxy:port"}); }), "invalid port number");
}

} // namespace
} // namespace tarn::net
