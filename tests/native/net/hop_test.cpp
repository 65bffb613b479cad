/*
 * Checks `Hop`, which holds one HTTPS request, gives its bytes, and turns itself into the next
 * request when an answer redirects. Construction refuses a request that cannot be written as it
 * stands. After that, `follow` returns true when the hop has moved on and false when the answer is
 * no redirect to follow, and it throws for a target that is not acceptable. The tests look at
 * `bytes` after each step, as that is what would be sent.
 */
#include "net/hop.hpp"

#include "support/failure_of.hpp"

#include <gmock/gmock.h>

namespace tarn::net {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

Hop authorized(std::string method) {
    return Hop({.method = std::move(method),
                .url = "https://server:1/a",
                .headers = {{"authorization", "Bearer t"}},
                .body = "{}"});
}

RawAnswer redirect(std::uint16_t status, std::string location) {
    return {.status = status, .headers = {{"location", std::move(location)}}};
}

TEST(Hop, WritesOnlyTheHeadersThatItMust) {
    // The fragment is never sent, and the space in the path is encoded.
    EXPECT_EQ(Hop({.url = "https://[::1]/a b?c#d"}).bytes(),
              "GET /a%20b?c HTTP/1.1\r\nHost: [::1]\r\nAccept: */*\r\n\r\n");
    // A POST without a body states a length of 0, while the GET above states none, and an empty
    // path becomes `/`.
    EXPECT_EQ(Hop({.method = "POST", .url = "https://server"}).bytes(),
              "POST / HTTP/1.1\r\nHost: server\r\nAccept: */*\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(authorized("PUT").bytes(),
              "PUT /a HTTP/1.1\r\nHost: server:1\r\nAccept: */*\r\nauthorization: Bearer t\r\n"
              "Content-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
    // JSON is only the default content type: a header given by the caller replaces it, whatever
    // the case of its name.
    EXPECT_EQ(Hop({.url = "https://server", .headers = {{"content-TYPE", "é"}}, .body = "1"}).bytes(),
              "GET / HTTP/1.1\r\nHost: server\r\nAccept: */*\r\ncontent-TYPE: é\r\nContent-Length: 1\r\n\r\n1");
}

TEST(Hop, RefusesWhatCouldBreakOutOfItsLine) {
    std::vector<Request> requests{
        {.url = "http://server"}, {.url = "https://"}, {.method = "GET /x", .url = "https://server"}};
    // Each header gets a request of its own, so one refusal cannot hide another. A line break
    // would start a new header, and a colon or an empty name would change where the name ends.
    for (const auto& header : Headers{{"A", "b\r\nC: d"},
                                      {"A", "b\n"},
                                      {"A", "b\tc"},
                                      {"A", "\x7f"},
                                      {"A", std::string(1, '\0')},
                                      {"A\n", "b"},
                                      {"A: b", "c"},
                                      {"", "b"}})
        requests.push_back({.url = "https://server", .headers = {header}});
    for (const auto& request : requests)
        EXPECT_EQ(testing::failure_of([&] { return Hop(request); }), "builder error");
}

TEST(Hop, KeepsMethodAndBodyUnlessTheRedirectAsksForAGet) {
    struct Case {
        std::uint16_t status;
        std::string method;
        std::string next_method;
    };
    // 301 and 302 turn only POST into GET, 303 turns PUT into GET but leaves HEAD, and 307 and 308
    // change nothing.
    for (const auto& [status, method, next_method] : std::vector<Case>{{301, "POST", "GET"},
                                                                       {302, "POST", "GET"},
                                                                       {302, "DELETE", "DELETE"},
                                                                       {303, "PUT", "GET"},
                                                                       {303, "HEAD", "HEAD"},
                                                                       {307, "POST", "POST"},
                                                                       {308, "PATCH", "PATCH"}}) {
        auto hop = authorized(method);
        ASSERT_TRUE(hop.follow(redirect(status, "b")));
        EXPECT_THAT(hop.bytes(), StartsWith(next_method + " /b "));
        EXPECT_THAT(hop.bytes(), HasSubstr("Bearer t"));
        // The body is dropped exactly when the method changes. The relative target `b` replaces
        // the last segment of `/a`.
        EXPECT_EQ(hop.bytes().ends_with("{}"), next_method == method) << status << method;
    }
}

TEST(Hop, LeavesTheTokenBehindForGoodAtAnotherHostOrPort) {
    for (const auto* elsewhere : {"https://other:1/", "https://server:2/"}) {
        auto hop = authorized("POST");
        // The second redirect leads back to the first server, and the token must still be missing:
        // it is removed from the hop itself, not just withheld from one request.
        for (const auto* location : {elsewhere, "https://server:1/a"}) {
            ASSERT_TRUE(hop.follow(redirect(307, location)));
            EXPECT_THAT(hop.bytes(), ::testing::Not(HasSubstr("Bearer")));
        }
    }
}

TEST(Hop, FollowsOnlyWhatRedirectsToHttps) {
    auto hop = authorized("POST");
    // A 302 without a location and other statuses with one are not followed.
    EXPECT_FALSE(hop.follow({.status = 302}));
    EXPECT_FALSE(hop.follow(redirect(201, "/b")));
    EXPECT_FALSE(hop.follow(redirect(304, "/b")));
    // The same hop serves all four targets, and each message names the original address, so a
    // refused redirect leaves the URL as it was.
    for (const auto* location : {"http://server:1/a", "wss://server:1/a", "file:///etc/passwd", "https://["})
        EXPECT_EQ(testing::failure_of([&] { hop.follow(redirect(307, location)); }),
                  "error following redirect for url (https://server:1/a)");
}

} // namespace
} // namespace tarn::net
