#include "shell/run.hpp"

#include "shell/assets.hpp"
#include "shell/closing.hpp"
#include "shell/context.hpp"
#include "shell/fatal_report.hpp"
#include "shell/framework.hpp"
#include "shell/main_window_hook.hpp"
#include "shell/window_options.hpp"
#include "store/store.hpp"

#include <cstdlib>
#include <functional>

namespace tarn::shell {
namespace {

constexpr int exit_code_of_failed_start = 101;

/// The application and its window, joined: calls one way, answers and app events the other.
class WindowHost final : public AppEvents {
public:
    explicit WindowHost(CreateApplication create_application)
        : dispatcher_(create_application(*this)), context_(build_on_context_thread([] {
              return Context{read_configuration(), packaged_files()};
          })),
          framework_(context_.configuration, *dispatcher_) {}

    void run_until_closed(platform::Automation automation) {
        auto options = main_window_options(context_);
        options.automation = automation;
        const platform::WindowHandlers handlers{.on_created = std::bind_front(&WindowHost::adopt, this),
                                                .serve = std::bind_front(find_asset, context_.files),
                                                .on_call = std::bind_front(&WindowHost::call, this),
                                                .on_new_window = std::bind_front(&WindowHost::open_outside, this),
                                                .on_page_lost = std::bind_front(&WindowHost::end_live_updates, this)};
        try {
            platform::run_window(std::move(options), handlers);
        } catch (const Failure& cause) {
            fail("the application cannot be run: {}", cause.text());
        }
    }

    /// The window has gone, and what the store was asked to do is done, or named.
    int finish() {
        auto& store = dispatcher_->services().get<Store>();
        return finish_queued_work(*dispatcher_, store.lock_patience(),
                                  std::bind_front(&Store::finish_late_saves, &store));
    }

private:
    void adopt(const std::shared_ptr<platform::Window>& window) {
        framework_.main_window().set(window);
        setup_main_window(window);
    }

    void call(std::string command, std::optional<std::string> arguments, platform::Settle settle) {
        auto respond = [settle = std::move(settle)](Answer answer) {
            if (answer.kind == Answer::Kind::result)
                settle(platform::Settlement::resolve, std::move(answer.text));
            else
                settle(platform::Settlement::reject, json::write(answer.text));
        };
        framework_.call({std::move(command), std::move(arguments), std::move(respond)});
    }

    void open_outside(std::string_view url) const {
        try {
            framework_.open_url(std::string(url), [](const Answer&) {});
        } catch (const Failure&) { // NOLINT(bugprone-empty-catch): a request for a window has no answer to fail with.
        }
    }

    /// The stream belongs to the lost page's sign-in, which the next page may not get back.
    void end_live_updates() {
        framework_.call({.command = "stop_event_stream", .arguments = "{}", .respond = [](const Answer&) {}});
    }

    void deliver(std::string_view event, std::string payload) override {
        if (framework_.subscriptions().has(event))
            framework_.main_window().get().send_event(envelope(event, payload));
    }

    bool has_room() override { return framework_.main_window().get().has_room_for_events(); }

    void on_room(std::function<void()> ready) override {
        framework_.main_window().get().on_room_for_events(std::move(ready));
    }

    std::unique_ptr<Dispatcher> dispatcher_;
    Context context_;
    Framework framework_;
};

} // namespace

void run(CreateApplication create_application, platform::Automation automation) {
    platform::prepare_page_processes();
    try {
        WindowHost host(create_application);
        host.run_until_closed(automation);
        // Nothing is torn down: a task that waits for a name lookup or for the keyring would keep the process alive
        // behind its closed window. Only the store's queued changes and the file commands are waited for.
        std::quick_exit(host.finish());
    } catch (const std::exception& error) {
        report_fatal("main", error.what());
        std::quick_exit(exit_code_of_failed_start);
    }
}

} // namespace tarn::shell
