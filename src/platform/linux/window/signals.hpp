#pragma once

#include <glib-object.h>

#include <functional>
#include <utility>

namespace tarn::platform {

namespace detail {

template <typename Result, typename... Arguments>
void connect(gpointer instance, const char* signal, std::function<Result(Arguments...)> handler) {
    using Handler = decltype(handler);
    const auto call = [](gpointer /*instance*/, Arguments... arguments, gpointer connected) -> Result {
        return (*static_cast<Handler*>(connected))(arguments...);
    };
    const auto release = [](gpointer connected, GClosure*) { delete static_cast<Handler*>(connected); };
    g_signal_connect_data(instance, signal, G_CALLBACK(+call), new Handler(std::move(handler)), release,
                          G_CONNECT_DEFAULT);
}

} // namespace detail

/// Connects a lambda, which then lives as long as the instance. Its parameters must be exactly those of the signal,
/// without the instance and the user data, and it must not throw.
template <typename Handler>
void on_signal(gpointer instance, const char* signal, Handler handler) {
    detail::connect(instance, signal, std::function(std::move(handler)));
}

} // namespace tarn::platform
