/*
 * Compares pairs of connection profiles that differ only in address and pin, and checks whether
 * they count as the same server.
 */
#include "store/profile_server.hpp"

#include <gtest/gtest.h>

namespace tarn {
namespace {

// The id and label are the same in each profile, so the outcome can depend only on the two
// arguments.
ConnectionProfile profile(std::string base_url, std::optional<std::string> pin) {
    return {.id = "a", .label = "Server", .baseUrl = std::move(base_url), .pinnedServerIdentity = std::move(pin)};
}

TEST(ProfileServer, IsTheNormalizedAddressAndTheTrimmedPin) {
    struct Case {
        ConnectionProfile first;
        ConnectionProfile second;
        bool same;
    };
    // Scheme and host case, the default port and outer blanks make no difference, and a blank pin
    // equals none. The case of a pin does matter: ab is not AB. An address that cannot be parsed
    // is compared as trimmed text.
    for (const auto& [first, second, same] : std::vector<Case>{
             {profile("https://a.example", "ab"), profile(" HTTPS://A.example:443/\n", " ab\t"), true},
             {profile("https://a.example", std::nullopt), profile("https://a.example", " "), true},
             {profile("no address", "ab"), profile(" no address ", "ab"), true},
             {profile("https://a.example", "ab"), profile("https://b.example", "ab"), false},
             {profile("https://a.example", "ab"), profile("https://a.example:8443", "ab"), false},
             {profile("https://a.example", "ab"), profile("https://a.example", "AB"), false},
             {profile("https://a.example", "ab"), profile("https://a.example", std::nullopt), false},
             {profile("no address", "ab"), profile("https://a.example", "ab"), false},
         }) {
        EXPECT_EQ(names_same_server(first, second), same) << first.baseUrl << " " << second.baseUrl;
        // The order of the two profiles must not matter, so each pair is also asked the other way
        // round.
        EXPECT_EQ(names_same_server(second, first), same);
    }
}

} // namespace
} // namespace tarn
