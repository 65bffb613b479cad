#include "net/slots.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <algorithm>
#include <atomic>

namespace tarn::net {
namespace asio = boost::asio;

/// Rung on the waiting task's own strand, where alone its timer may be touched.
struct Slots::Waiter {
    explicit Waiter(const asio::any_io_executor& strand) : bell(strand, asio::steady_timer::time_point::max()) {}

    asio::steady_timer bell;
    // Guarded by the mutex of the `Slots`.
    bool is_given_a_slot = false;
    bool is_claimed = false;
};

/// Stands in the line while its task waits, and leaves it however the wait ends: also when the task is destroyed
/// meanwhile, as when the pool stops, so that no slot goes to a task, nor a strand, that is gone.
class Slots::Place {
public:
    Place(Slots& slots, std::shared_ptr<Waiter> waiter) : slots_(slots), waiter_(std::move(waiter)) {}
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() {
        if (waiter_)
            slots_.leave(waiter_);
    }

    [[nodiscard]] Waiter* waiter() const { return waiter_.get(); }

private:
    Slots& slots_;
    std::shared_ptr<Waiter> waiter_;
};

Slot& Slot::operator=(Slot&& other) noexcept {
    if (this != &other) {
        if (slots_ != nullptr)
            slots_->give_back();
        slots_ = std::exchange(other.slots_, nullptr);
    }
    return *this;
}

Slot::~Slot() {
    if (slots_ != nullptr)
        slots_->give_back();
}

Task<Slot> Slots::take() {
    const auto strand = co_await asio::this_coro::executor;
    const Place place(*this, wait_in_line(strand));
    if (place.waiter() != nullptr) {
        co_await place.waiter()->bell.async_wait(asio::as_tuple(asio::use_awaitable));
        // A slot that came along with a cancellation is this task's all the same: it goes back with the `Slot`.
        if (!claim(*place.waiter()))
            throw boost::system::system_error(asio::error::operation_aborted);
    }
    co_return Slot(*this);
}

std::shared_ptr<Slots::Waiter> Slots::wait_in_line(const asio::any_io_executor& strand) {
    const std::scoped_lock lock(mutex_);
    if (free_ > 0) {
        --free_;
        return nullptr;
    }
    return waiting_.emplace_back(std::make_shared<Waiter>(strand));
}

bool Slots::claim(Waiter& waiter) {
    const std::scoped_lock lock(mutex_);
    waiter.is_claimed = waiter.is_given_a_slot;
    return waiter.is_claimed;
}

void Slots::leave(const std::shared_ptr<Waiter>& waiter) noexcept {
    {
        const std::scoped_lock lock(mutex_);
        if (waiter->is_claimed)
            return;
        if (!waiter->is_given_a_slot) {
            waiting_.remove(waiter);
            return;
        }
    }
    give_back();
}

void Slots::give_back() noexcept {
    std::shared_ptr<Waiter> next;
    {
        const std::scoped_lock lock(mutex_);
        if (waiting_.empty()) {
            ++free_;
            return;
        }
        next = std::move(waiting_.front());
        waiting_.pop_front();
        next->is_given_a_slot = true;
    }
    asio::post(next->bell.get_executor(), [next] { next->bell.cancel(); });
}

namespace {

std::atomic<std::size_t> most_connections = 256;

} // namespace

Slots& connection_slots() {
    static Slots slots(most_connections.load());
    return slots;
}

void share_files_with_connections(std::size_t open_files) {
    // Each may use a second descriptor for a moment, when IPv4 and IPv6 race, so a quarter of the files leaves half of
    // them to everything else, however low the system's limit. Past 256, more would only let a server hold more.
    most_connections = std::clamp<std::size_t>(open_files / 4, 1, 256);
}

} // namespace tarn::net
