#pragma once

#include "base/task.hpp"

#include <boost/asio/any_io_executor.hpp>

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>

namespace tarn::net {

class Slots;

/// One of the slots of a `Slots`, given back when it is destroyed.
class Slot {
public:
    Slot(Slot&& other) noexcept : slots_(std::exchange(other.slots_, nullptr)) {}
    Slot& operator=(Slot&& other) noexcept;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot();

private:
    friend class Slots;
    explicit Slot(Slots& slots) : slots_(&slots) {}

    Slots* slots_;
};

/// So many places, which tasks on any strand take in the order in which they asked. A task that waits for one holds no
/// thread, and ends its wait by throwing when it is cancelled, as by a time-out.
class Slots {
public:
    explicit Slots(std::size_t count) : free_(count) {}
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    Task<Slot> take();

private:
    friend class Slot;
    struct Waiter;
    class Place;

    /// None if a slot is free, which is then taken.
    std::shared_ptr<Waiter> wait_in_line(const boost::asio::any_io_executor& strand);
    /// Whether the waiter has been given a slot, which is then its task's.
    bool claim(Waiter& waiter);
    /// Takes the waiter out of the line, or gives back the slot that it was given and never claimed.
    void leave(const std::shared_ptr<Waiter>& waiter) noexcept;
    void give_back() noexcept;

    std::mutex mutex_;
    std::size_t free_;
    std::list<std::shared_ptr<Waiter>> waiting_;
};

/// The connections that the process may have open at once. A server that holds many requests could otherwise take
/// every file descriptor, and leave none for the store: the others wait their turn, each within its own time-out.
Slots& connection_slots();

/// Sizes the `connection_slots` to the files that the process may have open. Only a call before the first connection
/// counts.
void share_files_with_connections(std::size_t open_files);

} // namespace tarn::net
