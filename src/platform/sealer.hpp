#pragma once

#include "base/task.hpp"
#include "platform/cipher.hpp"
#include "platform/keyring.hpp"

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tarn::platform {

/// Seals short texts for the current user, with a key that the desktop's keyring keeps between runs.
///
/// The keyring is asked once, when a key is first needed, and is waited for no longer than `patience`. Where it has
/// answered that it holds no key and can keep none, texts are sealed with one that lives in memory and so last for this
/// run only. Until it has answered, nothing is sealed: what a key in memory sealed then would be lost at the next
/// start, though the keyring may yet keep a key.
class Sealer {
public:
    /// `find_or_add_secrets` for one entry. It runs on a thread of its own, which may outlive the sealer.
    using Keyring = std::function<KeyringSecrets(const std::string& first_secret)>;

    Sealer(Keyring keyring, std::chrono::milliseconds patience) : keyring_(std::move(keyring)), patience_(patience) {}

    /// Replaces the patience, before the keyring is first asked.
    void set_patience(std::chrono::milliseconds patience) { patience_ = patience; }

    /// Nothing when the keyring has not answered within the patience.
    Task<std::optional<std::string>> seal(std::string text);
    /// Waits for the keyring's answer for as long as it takes.
    Task<std::string> seal_once_answered(std::string text);

    /// Nothing when none of the user's keys sealed it, or when the keyring has not answered within the patience.
    Task<std::optional<std::string>> open(std::string sealed);

    /// Whether the keyring has answered that it holds the user's keys but gives none: what is sealed lasts for this
    /// run only, and what its keys sealed does not open.
    [[nodiscard]] bool withholds_keys();

private:
    struct Inquiry {
        CipherKey key_in_memory;
        std::shared_future<KeyringSecrets> secrets;
        std::chrono::steady_clock::time_point deadline;
    };

    enum class Wait { patience, answer };

    Inquiry ask_keyring_once();

    /// The key to seal with comes first. Empty when the keyring has not answered by the end of the wait.
    Task<std::vector<CipherKey>> keys(Wait wait);

    Keyring keyring_;
    std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::optional<Inquiry> inquiry_;
};

} // namespace tarn::platform
