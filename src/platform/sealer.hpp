#pragma once

#include "base/task.hpp"
#include "platform/cipher.hpp"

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
/// The keyring is asked once, when a key is first needed, and is waited for no longer than `patience`. Until it has
/// answered with a key, texts are sealed with one that lives in memory and so last for this run only.
class Sealer {
public:
    /// `find_or_add_secrets` for one entry. It runs on a thread of its own, which may outlive the sealer.
    using Keyring = std::function<std::vector<std::string>(const std::string& first_secret)>;

    Sealer(Keyring keyring, std::chrono::milliseconds patience) : keyring_(std::move(keyring)), patience_(patience) {}

    Task<std::string> seal(std::string text);

    /// Nothing when none of the user's keys sealed it.
    Task<std::optional<std::string>> open(std::string sealed);

private:
    struct Inquiry {
        CipherKey key_in_memory;
        std::shared_future<std::vector<std::string>> secrets;
        std::chrono::steady_clock::time_point deadline;
    };

    Inquiry ask_keyring_once();

    /// Never empty. The key to seal with comes first.
    Task<std::vector<CipherKey>> keys();

    Keyring keyring_;
    std::chrono::milliseconds patience_;
    std::mutex mutex_;
    std::optional<Inquiry> inquiry_;
};

} // namespace tarn::platform
