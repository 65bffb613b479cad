/*
 * Checks sealing on two levels: the cipher key by itself, and the sealer that gets its keys from a
 * keyring. The keyring is a function that each test supplies, so it can hold keys, hold none or
 * answer late. Keys pass between the two levels as text, which lets a test open with a bare key
 * what a sealer sealed.
 */
#include "platform/sealer.hpp"

#include "support/run_task.hpp"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

namespace tarn::platform {
namespace {

using namespace std::chrono_literals;
using Secrets = KeyringSecrets;
using testing::run_task;

// Long enough that the wait for a keyring that answers at once does not run out.
constexpr auto endless = 1h;

Sealer::Keyring holding(std::vector<std::string> secrets) {
    return [secrets = std::move(secrets)](const std::string&) { return Secrets{.secrets = secrets}; };
}

// Test case 14 of the GCM paper: what earlier runs sealed must stay readable.
TEST(CipherKey, OpensAKnownMessage) {
    const auto key = CipherKey::parse(std::string(64, '0'));
    ASSERT_TRUE(key);
    // In hexadecimal: 12 bytes of nonce, 16 of ciphertext and 16 of tag. A change to this layout
    // would make texts sealed earlier unreadable.
    EXPECT_EQ(key->open("000000000000000000000000"
                        "cea7403d4d606b6e074ec5d3baf39d18"
                        "d0d1c8a799996bf0265b98b5d48ab919"),
              std::string(16, '\0'));
}

TEST(CipherKey, OpensOnlyWhatItSealedUnaltered) {
    const auto key = CipherKey::generate();
    const auto sealed = key.seal("token");

    EXPECT_EQ(key.open(sealed), "token");
    EXPECT_EQ(key.open(key.seal("")), "");
    // The same text must seal differently each time, because GCM must not use a nonce twice with
    // one key.
    EXPECT_NE(key.seal("token"), sealed);
    EXPECT_EQ(CipherKey::generate().open(sealed), std::nullopt);
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        auto altered = sealed;
        // Always a different digit, so each position in turn is really altered, be it in the
        // nonce, the ciphertext or the tag.
        altered[at] = altered[at] == '0' ? '1' : '0';
        EXPECT_EQ(key.open(altered), std::nullopt) << at;
        EXPECT_EQ(key.open(sealed.substr(0, at)), std::nullopt) << at;
    }
    EXPECT_EQ(key.open(std::string(sealed.size(), 'x')), std::nullopt);
}

TEST(Sealer, AnotherRunOpensWithAnyKeyOfTheKeyring) {
    const auto key = CipherKey::generate().to_text();
    Sealer first(holding({key}), endless);
    // The right key stands last, so opening has to get past a secret that is no key and a key that
    // does not fit.
    Sealer second(holding({"not a key", CipherKey::generate().to_text(), key}), endless);

    EXPECT_EQ(run_task(second.open(*run_task(first.seal("token")))), "token");
}

TEST(Sealer, WithoutAKeyringATextLastsForOneRunAndTheKeyringIsAskedOnce) {
    std::atomic<int> questions = 0;
    const auto absent = [&](const std::string&) {
        ++questions;
        return Secrets{};
    };
    Sealer first(absent, endless);
    const auto sealed = *run_task(first.seal("token"));

    EXPECT_EQ(run_task(first.open(sealed)), "token");
    EXPECT_EQ(questions, 1);
    // A second sealer stands for the next run: it has a key of its own and cannot open the text.
    // It comes after the count is checked, as it may ask the keyring too.
    EXPECT_EQ(run_task(Sealer(absent, endless).open(sealed)), std::nullopt);
}

TEST(Sealer, ASlowKeyringIsNotWaitedForAndNothingIsSealedUntilItAnswers) {
    const auto key = CipherKey::generate();
    std::promise<Secrets> answer;
    // The keyring blocks until the promise is kept, far beyond the 10 ms that the sealer waits.
    // The future is shared because a plain one cannot be read from a lambda with constant
    // captures.
    Sealer sealer([secrets = answer.get_future().share()](const std::string&) { return secrets.get(); }, 10ms);

    EXPECT_EQ(run_task(sealer.seal("meanwhile")), std::nullopt);
    EXPECT_EQ(run_task(sealer.open(key.seal("earlier"))), std::nullopt);

    // On a thread of its own, since this call waits for the answer that the test's thread gives
    // only on the next line.
    auto once_answered = std::async(std::launch::async, [&] { return run_task(sealer.seal_once_answered("later")); });
    answer.set_value({.secrets = {key.to_text()}});
    EXPECT_EQ(key.open(once_answered.get()), "later");
    EXPECT_EQ(run_task(sealer.open(key.seal("earlier"))), "earlier");
    EXPECT_EQ(key.open(*run_task(sealer.seal("after"))), "after");
}

} // namespace
} // namespace tarn::platform
