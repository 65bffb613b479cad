#include "platform/linux/window/recovery.hpp"

#include "platform/linux/window/dialogs.hpp"
#include "platform/linux/window/signals.hpp"

#include <chrono>

namespace tarn::platform {
namespace {

using Clock = std::chrono::steady_clock;

/// A page that has lived this long did not die of something that it meets at every start.
constexpr std::chrono::minutes probation{1};

constexpr const char* question = "The user interface keeps stopping unexpectedly. Load it again?\n\n"
                                 "Cancel closes the client. Your server keeps running either way.";

class Recovery : public std::enable_shared_from_this<Recovery> {
public:
    Recovery(WebKitWebView* view, Origin origin) : view_(view), origin_(std::move(origin)) {}

    void handle_crash() {
        if (Clock::now() >= end_of_probation_) {
            reload();
            return;
        }
        auto* frame = GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(view_)));
        show_message_box(frame, question, MessageButtons::ok_cancel, [self = shared_from_this(), frame](bool accepted) {
            if (accepted)
                self->reload();
            else
                gtk_window_close(frame);
        });
    }

private:
    // From the start, not at the lost page's address: that screen may be what brings the process down.
    void reload() {
        end_of_probation_ = Clock::now() + probation;
        webkit_web_view_load_uri(view_, origin_.entry_page().c_str());
    }

    WebKitWebView* view_;
    Origin origin_;
    Clock::time_point end_of_probation_;
};

} // namespace

void recover_from_crashes(WebKitWebView* view, const Origin& origin,
                          decltype(WindowHandlers::on_page_lost) on_page_lost) {
    on_signal(view, "web-process-terminated",
              [recovery = std::make_shared<Recovery>(view, origin),
               on_page_lost = std::move(on_page_lost)](WebKitWebProcessTerminationReason /*reason*/) {
                  on_page_lost();
                  recovery->handle_crash();
              });
}

} // namespace tarn::platform
