#include "platform/window.hpp"

#include "base/failure.hpp"
#include "platform/event_queue.hpp"
#include "platform/linux/page_environment.hpp"
#include "platform/linux/window/dialogs.hpp"
#include "platform/linux/window/frame.hpp"
#include "platform/linux/window/main_loop.hpp"
#include "platform/linux/window/signals.hpp"
#include "platform/linux/window/web_view.hpp"
#include "platform/stop_request.hpp"

#include <future>

namespace tarn::platform {
namespace {

/// Lets a steady stream of events gather. A batch of one costs both processes nearly as much as a batch of a hundred.
constexpr std::chrono::milliseconds batch_pause{12};

class WebViewWindow final : public Window, public std::enable_shared_from_this<WebViewWindow> {
public:
    WebViewWindow(const WindowOptions& options, const WindowHandlers& handlers)
        : WebViewWindow(create_web_view(options, handlers), options) {}

    WebViewWindow(WebPage page, const WindowOptions& options)
        : view_(std::move(page.view)), bridge_(std::move(page.bridge)), frame_(create_frame(options)) {
        auto* view = GTK_WIDGET(view_.get());
        // Asked of the content, so that the minimum holds whoever draws the decorations.
        gtk_widget_set_size_request(view, options.minimum_size.width, options.minimum_size.height);
        gtk_container_add(GTK_CONTAINER(frame_.get()), view);
        gtk_widget_grab_focus(view);
    }

    void show_until_closed() {
        on_signal(frame_.get(), "delete-event", [this](GdkEvent* /*event*/) -> gboolean {
            close();
            return TRUE;
        });
        on_signal(frame_.get(), "destroy", gtk_main_quit);
        gtk_widget_show_all(GTK_WIDGET(frame_.get()));
        hear_back_after_each_frame(frame_.get());
        release_frame_memory_when_still(frame_.get());
        gtk_main();
        view_.reset();
        frame_.reset();
    }

    /// Hides the window at once, so that a close feels immediate however long the program then takes to finish.
    void close() {
        if (!is_open())
            return;
        auto* frame = GTK_WIDGET(frame_.get());
        gtk_widget_hide(frame);
        gdk_display_flush(gtk_widget_get_display(frame));
        gtk_main_quit();
    }

    std::optional<Size> inner_size() override {
        const auto answer = std::make_shared<std::promise<std::optional<Size>>>();
        auto size = answer->get_future();
        post_to_main_thread([self = shared_from_this(), answer] { answer->set_value(self->read_inner_size()); });
        return size.get();
    }

    void request_inner_size(Size size) override {
        while_open([size](WebViewWindow& self) {
            // GTK takes logical pixels. Rounding up keeps a request for one pixel more from being no change at all.
            const auto logical = [scale = self.scale()](int physical) { return (physical + scale - 1) / scale; };
            gtk_window_resize(self.frame_.get(), logical(size.width), logical(size.height));
        });
    }

    void request_close() override {
        if (!is_open())
            fail("the window has closed already");
        while_open([](WebViewWindow& self) { gtk_window_close(self.frame_.get()); });
    }

    void send_event(std::string event) override {
        if (events_.push(std::move(event)))
            while_open(&WebViewWindow::deliver_events);
    }

    bool has_room_for_events() override { return events_.has_room(); }

    void on_room_for_events(std::function<void()> ready) override { events_.on_room(std::move(ready)); }

    void pick(const PickRequest& request, OnPicked on_picked) override {
        show_picker(frame_.get(), request, std::move(on_picked));
    }

    void show_message(const std::string& text, MessageButtons buttons, OnAnswered on_answered) override {
        show_message_box(frame_.get(), text, buttons, std::move(on_answered));
    }

private:
    /// The view loses its parent when the window is destroyed, which is a moment before the event loop ends.
    [[nodiscard]] bool is_open() const { return view_ && gtk_widget_get_parent(GTK_WIDGET(view_.get())) != nullptr; }

    [[nodiscard]] int scale() const { return gtk_widget_get_scale_factor(GTK_WIDGET(frame_.get())); }

    void while_open(std::function<void(WebViewWindow&)> work) {
        post_to_main_thread([self = shared_from_this(), work = std::move(work)] {
            if (self->is_open())
                work(*self);
        });
    }

    [[nodiscard]] std::optional<Size> read_inner_size() const {
        if (!is_open())
            return std::nullopt;
        Size logical{};
        gtk_window_get_size(frame_.get(), &logical.width, &logical.height);
        return Size{logical.width * scale(), logical.height * scale()};
    }

    /// Hands the page one batch, and goes on with the next when the page has dealt with it.
    void deliver_events() {
        auto batch = events_.take_batch();
        if (!batch)
            return;
        // The bridge may hold this until a page asks again, which no page may ever do.
        bridge_->hand_over(std::move(*batch), [window = weak_from_this()] {
            post_to_main_thread(batch_pause, [window] {
                if (const auto self = window.lock())
                    self->while_open(&WebViewWindow::deliver_events);
            });
        });
    }

    // The view comes first: its processes start up and load the page while the frame is being made.
    Owned<WebKitWebView> view_;
    std::shared_ptr<PageBridge> bridge_;
    Owned<GtkWindow> frame_;
    EventQueue events_;
};

} // namespace

void prepare_page_processes() {
    set_page_engine_settings();
}

void run_window(WindowOptions options, const WindowHandlers& handlers) {
    // The desktop finds the window's launcher by this name.
    g_set_prgname(options.program_name.c_str());
    g_set_application_name(options.title.c_str());
    if (gtk_init_check(nullptr, nullptr) == FALSE)
        fail("no display can be opened");

    const auto window = std::make_shared<WebViewWindow>(options, handlers);
    // The desktop has the icon's images now, and the window needs its file no more.
    std::string().swap(options.icon);
    handlers.on_created(window);
    // Asked to end, the program closes its window as its close button would, and so finishes its work first.
    on_stop_request([window] { post_to_main_thread([window] { window->close(); }); });
    window->show_until_closed();
}

} // namespace tarn::platform
