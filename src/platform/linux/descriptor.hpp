/*
 * Closes a file descriptor when its owner is destroyed, and lets ownership move to a new object
 * but not be copied.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace tarn::platform {

/// The owner of one open file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    // Leaves -1 behind, so that the number is closed only once.
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    ~Descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }

    [[nodiscard]] int get() const { return number_; }

private:
    int number_;
};

} // namespace tarn::platform
