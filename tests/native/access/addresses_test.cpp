#include "access/base_url.hpp"
#include "net/url.hpp"
#include "support/failure_of.hpp"

#include <gtest/gtest.h>

namespace tarn {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;
using testing::failure_of;

TEST(BaseUrl, IsReducedToItsOrigin) {
    for (const auto& [written, normalized] : Cases{
             {"\u00a0 HTTPS://Example.COM:443/\u3000\n", "https://example.com"},
             {"https://owner:secret@127.1:017443/.", "https://127.0.0.1:17443"},
             {"https://[0:0:0:0:0:0:0:1]/api/..", "https://[::1]"},
         })
        EXPECT_EQ(normalize_base_url(written), normalized);
}

TEST(BaseUrl, FailsWithTheFirstRuleThatItBreaks) {
    const std::string scheme = "The base URL must start with https://";
    const std::string query = "The base URL cannot include a query string or fragment.";
    const std::string path = "The base URL cannot include a path.";
    for (const auto& [written, failure] : Cases{
             {" ", "relative URL without a base"},
             {"127.0.0.1:17443", "relative URL without a base"},
             {"http://", "empty host"},
             {"localhost:17443", scheme},
             {"http://server/api?q", scheme},
             {"https://server/api?", query},
             {"https://server#", query},
             {"https://server/api", path},
             {"https://server//", path},
         })
        EXPECT_EQ(failure_of([&] { normalize_base_url(written); }), failure) << written;
}

/// What the server sees, after the URL has been read once more for sending.
std::string target_of(const Endpoint& path) {
    const auto url = net::parse_url(request_url("https://server", path));
    EXPECT_EQ(url.host, "server");
    return url.target();
}

TEST(Endpoint, KeepsAValueInsideItsSegment) {
    for (const auto& [id, segment] : Cases{
             {"steam_7656-a.b~c:d@e", "steam_7656-a.b~c:d@e"},
             {"../users/7", "..%2Fusers%2F7"},
             {"..\\a?b#c", "..%5Ca%3Fb%23c"},
             {"%2e%2e", "%252e%252e"},
             {".\t.", ".%09."},
             {" é{}", "%20%C3%A9%7B%7D"},
         })
        EXPECT_EQ(target_of(endpoint("/api/backups/{}/copies", id)), "/api/backups/" + segment + "/copies");

    for (const auto* id : {"", ".", ".."})
        EXPECT_EQ(failure_of([&] { endpoint("/api/backups/{}", id); }), "builder error");
}

TEST(Endpoint, KeepsAValueInsideItsQueryPair) {
    const auto audit = endpoint("/api/audit");
    EXPECT_EQ(target_of(audit.with_query("a", " b&c=d+e#").with_query("f", "")), "/api/audit?a=%20b%26c%3Dd%2Be%23&f=");
    EXPECT_EQ(target_of(audit.with_optional_query("a", " \u00a0")
                            .with_optional_query("b", std::nullopt)
                            .with_optional_query("c", " 10:00|4+2~*", QueryEncoding::form)),
              "/api/audit?c=+10%3A00%7C4%2B2%7E*");
}

TEST(Endpoint, TakesAWholePathAsGivenButNeverToAnotherHost) {
    EXPECT_EQ(target_of(Endpoint::verbatim("/api/events?key=a%2Fb&c")), "/api/events?key=a%2Fb&c");
    EXPECT_EQ(target_of(Endpoint::verbatim("@other/api")), "/@other/api");
    EXPECT_EQ(target_of(Endpoint::verbatim("")), "/");
}

} // namespace
} // namespace tarn
