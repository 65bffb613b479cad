/*
 * Builds the web view and starts loading the page, with the program itself answering the requests
 * of its own scheme. Each such request goes to the bridge first, and to `serve` only when the
 * bridge declines it. The context owns that handler and a share of the bridge, and the view holds
 * the context. Scheme, confinement, bridge and crash recovery are all in place before the load
 * begins.
 */
#include "platform/linux/window/web_view.hpp"

#include "platform/linux/window/confinement.hpp"
#include "platform/linux/window/page_bridge.hpp"
#include "platform/linux/window/recovery.hpp"
#include "platform/linux/window/signals.hpp"

#include <array>
#include <utility>

namespace tarn::platform {
namespace {

// Has to match the scheme in `packaged_origin`, or the entry page would never reach
// `answer_request`.
constexpr const char* own_scheme = "tarn";

/// What answers the requests of the own scheme.
struct Scheme {
    decltype(WindowHandlers::serve) serve;
    std::shared_ptr<PageBridge> bridge;
};

void answer_request(WebKitURISchemeRequest* request, gpointer scheme) {
    const auto& [serve, bridge] = *static_cast<Scheme*>(scheme);
    // True also covers calls that the bridge has refused or will answer later, so the request must
    // not be finished again here.
    if (bridge->take(request))
        return;
    const auto* path = webkit_uri_scheme_request_get_path(request);
    // Turns "/a%20b" into "/a b". A malformed escape such as "%zz" gives null, and the path is
    // then looked up as it came.
    const OwnedText decoded(g_uri_unescape_string(path, nullptr));
    const auto resource = serve(decoded ? decoded.get() : path);
    if (!resource) {
        const Owned<GError, g_error_free> error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found"));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    const auto& content = resource->content;
    // Copied, because WebKit may still read the stream after this function has returned and
    // `resource` is gone.
    const Owned<GBytes, g_bytes_unref> bytes(g_bytes_new(content.data(), content.size()));
    const Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes.get()));
    webkit_uri_scheme_request_finish(request, stream.get(), std::ssize(content),
                                     std::string(resource->content_type).c_str());
}

/// Under the default locale WebKit reports the language "C", which makes `Intl` throw.
void replace_default_locale(WebKitWebContext* context) {
    // The list ends with "C", so there is always a first entry. "C.UTF-8" is caught by its prefix,
    // while "de_DE.UTF-8" leaves WebKit's languages alone.
    const std::string_view language = *g_get_language_names();
    if (language == "C" || language.starts_with("C.") || language == "POSIX")
        webkit_web_context_set_preferred_languages(context, std::array<const char*, 2>{"en-US", nullptr}.data());
}

Owned<WebKitWebContext> create_context(Scheme scheme) {
    Owned<WebKitWebContext> context(webkit_web_context_new());
    // There is one page and no way back to another, so the caches of a browser would only cost memory.
    webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    // A development origin is reached directly, whatever proxy the desktop has set.
    webkit_website_data_manager_set_network_proxy_settings(webkit_web_context_get_website_data_manager(context.get()),
                                                           WEBKIT_NETWORK_PROXY_MODE_NO_PROXY, nullptr);
    replace_default_locale(context.get());

    webkit_web_context_register_uri_scheme(context.get(), own_scheme, answer_request, new Scheme(std::move(scheme)),
                                           [](gpointer released) { delete static_cast<Scheme*>(released); });
    // Only a secure context has the clipboard and `crypto.randomUUID`.
    webkit_security_manager_register_uri_scheme_as_secure(webkit_web_context_get_security_manager(context.get()),
                                                          own_scheme);
    return context;
}

void offer_to_web_driver(WebKitWebView* view, const std::string& program_name) {
    auto* context = webkit_web_view_get_context(view);
    webkit_web_context_set_automation_allowed(context, TRUE);
    on_signal(context, "automation-started", [view, program_name](WebKitAutomationSession* session) {
        const Owned<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
        webkit_application_info_set_name(info.get(), program_name.c_str());
        webkit_automation_session_set_application_info(session, info.get());
        // The driver gets the view that already exists instead of a new one. WebKit requires it to
        // have been built as controlled by automation.
        on_signal(session, "create-web-view", [view] { return view; });
    });
}

} // namespace

WebPage create_web_view(const WindowOptions& options, const WindowHandlers& handlers) {
    const Origin origin(options.development_origin.value_or(std::string(packaged_origin)));
    const auto bridge = std::make_shared<PageBridge>(origin, handlers.on_call);
    const auto context = create_context({handlers.serve, bridge});
    const bool automated = options.automation == Automation::allowed;
    // Both properties can be set only at construction. The new view's reference is floating, and
    // sinking it makes it ours, apart from the one that a container takes later.
    Owned<WebKitWebView> view(WEBKIT_WEB_VIEW(
        g_object_ref_sink(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                       "is-controlled-by-automation", static_cast<gboolean>(automated), nullptr))));
    if (automated)
        offer_to_web_driver(view.get(), options.program_name);

    auto* settings = webkit_web_view_get_settings(view.get());
    webkit_settings_set_enable_developer_extras(settings,
                                                static_cast<gboolean>(options.development_origin.has_value()));
    // No window ever opens. This only lets the request reach us after the page has awaited something.
    webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);

    if (GdkRGBA background; gdk_rgba_parse(&background, options.background.c_str()) != FALSE)
        webkit_web_view_set_background_color(view.get(), &background);

    confine_view(view.get(), origin, handlers.on_new_window);
    // Installed before recovery, as handlers run in the order they were connected: when the page's
    // process dies, the bridge drops the dead page's open request before the page is loaded again.
    bridge->install(view.get());
    recover_from_crashes(view.get(), origin, handlers.on_page_lost);
    webkit_web_view_load_uri(view.get(), origin.entry_page().c_str());
    return {std::move(view), bridge};
}

} // namespace tarn::platform
