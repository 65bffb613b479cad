#include "platform/sealer.hpp"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <thread>

namespace tarn::platform {

namespace asio = boost::asio;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Task<std::optional<std::string>> Sealer::seal(std::string text) {
    const auto known = co_await keys(Wait::patience);
    co_return known.empty() ? std::nullopt : std::optional(known.front().seal(text));
}

Task<std::string> Sealer::seal_once_answered(std::string text) {
    const auto known = co_await keys(Wait::answer);
    co_return known.front().seal(text);
}

Task<std::optional<std::string>> Sealer::open(std::string sealed) {
    const auto known = co_await keys(Wait::patience);
    for (const auto& key : known) {
        if (auto text = key.open(sealed))
            co_return text;
    }
    co_return std::nullopt;
}

bool Sealer::withholds_keys() {
    const auto inquiry = ask_keyring_once();
    if (inquiry.secrets.wait_for(0s) != std::future_status::ready)
        return false;
    const auto& answer = inquiry.secrets.get();
    return answer.secrets.empty() && answer.withheld > 0;
}

Sealer::Inquiry Sealer::ask_keyring_once() {
    const std::scoped_lock lock(mutex_);
    if (!inquiry_) {
        // The key in memory is the one offered to an empty keyring, and the one to seal with where there is none.
        const auto key = CipherKey::generate();
        std::packaged_task ask(keyring_);
        auto secrets = ask.get_future().share();
        // Detached: a password prompt stays open for a user who takes their time, and never holds up the exit.
        std::thread(std::move(ask), key.to_text()).detach();
        inquiry_ = Inquiry{key, std::move(secrets), Clock::now() + patience_};
    }
    return *inquiry_;
}

Task<std::vector<CipherKey>> Sealer::keys(Wait wait) {
    const auto inquiry = ask_keyring_once();
    const auto has_answered = [&] { return inquiry.secrets.wait_for(0s) == std::future_status::ready; };

    // Polled, so that no worker is held and the keyring's thread never touches a pool that it may outlive. Past the
    // patience, a wait for the answer looks less often: the keyring may take all evening.
    asio::steady_timer pause(co_await asio::this_coro::executor);
    for (;;) {
        const bool patient = Clock::now() < inquiry.deadline;
        if (has_answered() || (!patient && wait == Wait::patience))
            break;
        pause.expires_after(patient ? 4ms : 100ms);
        co_await pause.async_wait(asio::use_awaitable);
    }
    if (!has_answered())
        co_return std::vector<CipherKey>{};

    std::vector<CipherKey> known;
    for (const auto& secret : inquiry.secrets.get().secrets) {
        if (const auto key = CipherKey::parse(secret))
            known.push_back(*key);
    }
    known.push_back(inquiry.key_in_memory);
    co_return known;
}

} // namespace tarn::platform
