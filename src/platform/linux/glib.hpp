#pragma once

#include "base/failure.hpp"

#include <gio/gio.h>

#include <memory>

namespace tarn::platform {

template <auto release>
struct Releases {
    void operator()(auto* handle) const { release(handle); }
};

/// The owner of one reference to a GObject, or to any other handle together with the function that releases it.
template <typename Handle, auto release = g_object_unref>
using Owned = std::unique_ptr<Handle, Releases<release>>;

using OwnedText = Owned<char, g_free>;

/// The place where a GLib function puts its error.
class ErrorSlot {
public:
    ErrorSlot() = default;
    ErrorSlot(const ErrorSlot&) = delete;
    ErrorSlot& operator=(const ErrorSlot&) = delete;
    ~ErrorSlot() { g_clear_error(&error_); }

    GError** out() { return &error_; }

    [[nodiscard]] bool is_set() const { return error_ != nullptr; }

    void throw_if_set() const {
        if (is_set())
            throw Failure(error_->message);
    }

private:
    GError* error_ = nullptr;
};

} // namespace tarn::platform
