#include "platform/linux/window/page_bridge.hpp"

#include "embedded/page_bridge_js.hpp"
#include "platform/linux/window/main_loop.hpp"
#include "platform/linux/window/signals.hpp"

#include <string_view>
#include <utility>

namespace tarn::platform {
namespace {

// The page's script names the same two places.
constexpr std::string_view call_path = "/bridge/call";
constexpr std::string_view events_path = "/bridge/events";

constexpr unsigned resolved = 200;
constexpr unsigned rejected = 500;

std::string body_of(WebKitURISchemeRequest* request) {
    std::string body;
    const Owned<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request));
    if (!stream)
        return body;
    // The page's text is in memory already, so reading it does not wait.
    for (;;) {
        const Owned<GBytes, g_bytes_unref> part(g_input_stream_read_bytes(stream.get(), 1 << 16, nullptr, nullptr));
        gsize size = 0;
        const auto* data = part ? static_cast<const char*>(g_bytes_get_data(part.get(), &size)) : nullptr;
        if (size == 0)
            return body;
        body.append(data, size);
    }
}

/// The page's call, as its script writes it: the arguments' JSON text, a line feed, and the command. JSON text holds
/// no line feed of its own, and no arguments at all stand for raw bytes.
std::pair<std::string, std::optional<std::string>> read_call(std::string body) {
    const auto end = body.find('\n');
    if (end == std::string::npos)
        return {std::move(body), std::nullopt};
    auto command = body.substr(end + 1);
    body.resize(end);
    return {std::move(command), body.empty() ? std::nullopt : std::optional(std::move(body))};
}

void refuse(WebKitURISchemeRequest* request, const char* reason) {
    const Owned<GError, g_error_free> error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, reason));
    webkit_uri_scheme_request_finish_error(request, error.get());
}

/// Names the page that may read an answer, when it comes from another origin than the bridge.
using Reader = std::optional<std::string>;

void answer(WebKitURISchemeRequest* request, const Reader& reader, unsigned status, std::string text) {
    // Handed over without a copy: a batch or an answer may run to many megabytes.
    auto* owned = new std::string(std::move(text));
    const Owned<GBytes, g_bytes_unref> bytes(g_bytes_new_with_free_func(
        owned->data(), owned->size(), [](gpointer released) { delete static_cast<std::string*>(released); }, owned));
    const auto size = static_cast<gint64>(g_bytes_get_size(bytes.get()));
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    const Owned<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), size));
    webkit_uri_scheme_response_set_status(response.get(), status, nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), "application/json");
    if (reader) {
        auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
        soup_message_headers_append(headers, "Access-Control-Allow-Origin", reader->c_str());
        // The response takes the headers.
        webkit_uri_scheme_response_set_http_headers(response.get(), headers);
    }
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

Settle settler_for(WebKitURISchemeRequest* request, Reader reader) {
    // A worker may be the last to hold the call, but WebKit's objects belong to the main thread.
    const std::shared_ptr<WebKitURISchemeRequest> call(
        WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)),
        [](WebKitURISchemeRequest* released) { post_to_main_thread([released] { g_object_unref(released); }); });
    return [call, reader = std::move(reader)](Settlement settlement, std::string json) {
        post_to_main_thread([call, reader, settlement, json = std::move(json)]() mutable {
            answer(call.get(), reader, settlement == Settlement::resolve ? resolved : rejected, std::move(json));
        });
    };
}

} // namespace

PageBridge::PageBridge(Origin origin, decltype(WindowHandlers::on_call) on_call)
    : origin_(std::move(origin)), on_call_(std::move(on_call)) {
    if (origin_.name() != packaged_origin)
        reader_ = std::string(origin_.name());
}

void PageBridge::install(WebKitWebView* view) {
    auto* manager = webkit_web_view_get_user_content_manager(view);
    const Owned<WebKitUserScript, webkit_user_script_unref> script(
        webkit_user_script_new(embedded::page_bridge_js, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(manager, script.get());

    // The view holds its context, and with it the bridge, for as long as it sends these.
    on_signal(view, "load-changed", [this](WebKitLoadEvent event) {
        if (event == WEBKIT_LOAD_COMMITTED)
            forget_page();
    });
    on_signal(view, "web-process-terminated", [this](WebKitWebProcessTerminationReason /*reason*/) { forget_page(); });
}

bool PageBridge::take(WebKitURISchemeRequest* request) {
    const std::string_view path = webkit_uri_scheme_request_get_path(request);
    if (std::string_view(webkit_uri_scheme_request_get_http_method(request)) != "POST" ||
        (path != call_path && path != events_path))
        return false;
    // WebKit does not say which frame sent a request. That no frame can load another origin is up to `confine_view`.
    if (!origin_.contains(webkit_web_view_get_uri(webkit_uri_scheme_request_get_web_view(request))))
        refuse(request, "Not a call of the program's own page");
    else if (path == call_path)
        take_call(request);
    else
        take_request_for_events(request);
    return true;
}

void PageBridge::take_call(WebKitURISchemeRequest* request) {
    auto [command, arguments] = read_call(body_of(request));
    on_call_(std::move(command), std::move(arguments), settler_for(request, reader_));
}

void PageBridge::take_request_for_events(WebKitURISchemeRequest* request) {
    // Only a page that has replaced the one that asked before asks again while a request is open.
    forget_page();
    if (waiting_batch_) {
        answer(request, reader_, resolved, *std::exchange(waiting_batch_, std::nullopt));
        return;
    }
    waiting_page_.reset(WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)));
    if (dealt_with_)
        std::exchange(dealt_with_, nullptr)();
}

void PageBridge::hand_over(std::string batch, std::function<void()> dealt_with) {
    dealt_with_ = std::move(dealt_with);
    if (waiting_page_)
        answer(Owned<WebKitURISchemeRequest>(waiting_page_.release()).get(), reader_, resolved, std::move(batch));
    else
        waiting_batch_ = std::move(batch);
}

void PageBridge::forget_page() {
    if (waiting_page_)
        refuse(Owned<WebKitURISchemeRequest>(waiting_page_.release()).get(), "The page has gone");
}

} // namespace tarn::platform
