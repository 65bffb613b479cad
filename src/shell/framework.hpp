#pragma once

#include "bridge/dispatcher.hpp"
#include "shell/configuration.hpp"
#include "shell/main_window.hpp"
#include "shell/subscriptions.hpp"

namespace tarn::shell {

/// Where a host hands in the page's calls. It answers the framework's own operations (events, dialogs, the opener, the
/// application's identity) within the permission set, and passes every other call on to the dispatcher.
class Framework {
public:
    /// Adds `MainWindow` to the dispatcher's services.
    Framework(Configuration configuration, Dispatcher& dispatcher);

    /// For the main thread. Answers the call exactly once.
    void call(Invoke invoke);

    /// Has the system open a URL, if the permission set allows it, and fails at once if it does not. The opening waits
    /// for the desktop, on the file worker, and is answered from there.
    void open_url(std::string url, std::function<void(Answer)> opened) const;

    [[nodiscard]] MainWindow& main_window() { return main_window_; }
    [[nodiscard]] Subscriptions& subscriptions() { return subscriptions_; }

private:
    Configuration configuration_;
    Dispatcher& dispatcher_;
    MainWindow& main_window_;
    Subscriptions subscriptions_;
};

} // namespace tarn::shell
