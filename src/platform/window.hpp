#pragma once

#include "platform/dialogs.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tarn::platform {

struct Size {
    int width;
    int height;

    bool operator==(const Size&) const = default;
};

/// The program's window with its web view. A handle may outlive the window.
class Window {
public:
    virtual ~Window() = default;

    /// The content area in physical pixels. Waits for the main thread, so it is for the other threads only.
    virtual std::optional<Size> inner_size() = 0;

    /// In physical pixels. For any thread; requests take effect in order.
    virtual void request_inner_size(Size size) = 0;

    /// Posts the request that the window's own close button makes. For the main thread; fails once it has closed.
    virtual void request_close() = 0;

    /// Queues the JSON text of one app event for the page, which gets every event, in order. For any thread.
    virtual void send_event(std::string event) = 0;

    /// Whether the page keeps up with the events sent to it. For any thread.
    virtual bool has_room_for_events() = 0;

    /// Calls `ready` once the page has caught up: at once if it has, or later on the main thread.
    virtual void on_room_for_events(std::function<void()> ready) = 0;

    /// The dialogs are for the main thread. They return at once, and call back there exactly once.
    virtual void pick(const PickRequest& request, OnPicked on_picked) = 0;
    virtual void show_message(const std::string& text, MessageButtons buttons, OnAnswered on_answered) = 0;
};

/// Whether a WebDriver may take control of the web view.
enum class Automation { refused, allowed };

struct WindowOptions {
    std::string program_name;
    std::string title;
    /// Of the content area, in logical pixels.
    Size size;
    Size minimum_size;
    /// The CSS colour that shows wherever the page has not painted yet.
    std::string background;
    /// The bytes of an ICO file.
    std::string icon;
    /// When set, the page comes from this origin instead of from `WindowHandlers::serve`.
    std::optional<std::string> development_origin;
    Automation automation = Automation::refused;
};

struct Resource {
    std::string content;
    std::string_view content_type;
};

enum class Settlement { resolve, reject };

/// Settles the promise of one call with a JSON text. For any thread.
using Settle = std::function<void(Settlement, std::string json)>;

/// What the window asks of the application. Each is called on the main thread.
struct WindowHandlers {
    /// The window exists and has begun to load its page. Comes before every other handler; what it throws is fatal.
    std::function<void(std::shared_ptr<Window>)> on_created;
    /// Answers a request to the program's own origin. The path is percent-decoded.
    std::function<std::optional<Resource>(std::string_view path)> serve;
    /// A call from a page of the program's own origin; no other page can call. The arguments are a JSON text, or none
    /// when the call carried raw bytes.
    std::function<void(std::string command, std::optional<std::string> arguments, Settle)> on_call;
    /// The page asked for a new window. None is ever opened.
    std::function<void(std::string_view url)> on_new_window;
    /// The process that ran the page has died, without ending what the page had begun. A new page may follow.
    std::function<void()> on_page_lost;
};

/// Readies the processes that will run the page. It changes the environment, so it comes before any thread is started.
void prepare_page_processes();

/// Opens the window and runs the window system's event loop on the calling thread until the window has closed, by its
/// close button, by `Window::request_close`, or when the process was asked to end (`on_stop_request`). The window
/// disappears at once, and the caller may then finish its work.
void run_window(WindowOptions options, const WindowHandlers& handlers);

} // namespace tarn::platform
