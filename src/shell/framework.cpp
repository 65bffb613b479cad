/*
 * Sorts the page's calls into the framework's own operations, which need permission, and commands
 * for the dispatcher.
 */
#include "shell/framework.hpp"

#include "platform/opener.hpp"
#include "shell/operations.hpp"

namespace tarn::shell {

Framework::Framework(Configuration configuration, Dispatcher& dispatcher)
    : configuration_(std::move(configuration)), dispatcher_(dispatcher),
      main_window_(dispatcher.services().manage<MainWindow>()) {}

void Framework::call(Invoke invoke) {
    // Commands without the prefix skip this permission check and are answered by the dispatcher.
    if (!invoke.command.starts_with(operation_prefix)) {
        dispatcher_.dispatch_command(std::move(invoke));
        return;
    }
    try {
        if (!configuration_.permissions.allows(configuration_.window.label, invoke.command))
            fail("Command {} not allowed by ACL", invoke.command);
        run_operation(*this, invoke);
    } catch (const Failure& failure) {
        // Turns a refusal or a failed operation into the call's one answer, so an operation must
        // not throw after it has responded.
        invoke.respond({Answer::Kind::failure, failure.text()});
    }
}

void Framework::open_url(std::string url, std::function<void(Answer)> opened) const {
    if (!configuration_.permissions.allows_opening(url))
        fail("Not allowed to open url {}", url);
    // The worker runs this after `call` may have returned, so it owns the URL and the callback and
    // reports failures itself.
    dispatcher_.on_file_worker([url = std::move(url), opened = std::move(opened)] {
        try {
            platform::open_with_default_application(url);
            opened({Answer::Kind::result, "null"});
        } catch (const Failure& failure) {
            opened({Answer::Kind::failure, failure.text()});
        }
    });
}

} // namespace tarn::shell
