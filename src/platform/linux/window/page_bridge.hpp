#pragma once

#include "platform/linux/glib.hpp"
#include "platform/linux/window/origin.hpp"
#include "platform/window.hpp"

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarn::platform {

/// The way between the pages of `origin` and the program. It carries only text, as requests of the program's own
/// scheme: a call is a POST whose answer is the call's result, and the page keeps one request open for its app events,
/// which answers it with the next batch. Everything here runs on the main thread.
class PageBridge {
public:
    PageBridge(Origin origin, decltype(WindowHandlers::on_call) on_call);

    /// Gives the pages of the view their `__TARN_BRIDGE__`, and follows the view from one page to the next.
    void install(WebKitWebView* view);

    /// Deals with a request of the own scheme if it is one of the bridge's, and says whether it was.
    bool take(WebKitURISchemeRequest* request);

    /// Answers the page's next request for events with `batch`, and calls `dealt_with` once the page has dealt with it
    /// and asks for more, or once a new page asks.
    void hand_over(std::string batch, std::function<void()> dealt_with);

private:
    /// The page has been replaced, or its process has died: the request that it kept open will never be read, and
    /// the next batch waits for the next page to ask.
    void forget_page();

    void take_call(WebKitURISchemeRequest* request);
    void take_request_for_events(WebKitURISchemeRequest* request);

    Origin origin_;
    decltype(WindowHandlers::on_call) on_call_;
    /// The page's origin, when it is not the bridge's own.
    std::optional<std::string> reader_;
    /// The page's open request for events, while no batch is there for it.
    Owned<WebKitURISchemeRequest> waiting_page_;
    /// A batch that no request has asked for yet.
    std::optional<std::string> waiting_batch_;
    /// For the batch that has been handed over or is waiting.
    std::function<void()> dealt_with_;
};

} // namespace tarn::platform
