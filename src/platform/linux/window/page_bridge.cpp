#include "platform/linux/window/page_bridge.hpp"

#include "embedded/page_bridge_js.hpp"
#include "platform/linux/glib.hpp"
#include "platform/linux/window/main_loop.hpp"
#include "platform/linux/window/signals.hpp"

namespace tarn::platform {
namespace {

constexpr const char* handler_name = "tarn";

std::optional<std::string> text_at(JSCValue* array, unsigned index) {
    const Owned<JSCValue> element(jsc_value_object_get_property_at_index(array, index));
    if (jsc_value_is_string(element.get()) == FALSE)
        return std::nullopt;
    const Owned<GBytes, g_bytes_unref> bytes(jsc_value_to_string_as_bytes(element.get()));
    gsize size = 0;
    const auto* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes.get(), &size)) : nullptr;
    return size == 0 ? std::string() : std::string(data, size);
}

/// The promise of one call.
class PendingCall {
public:
    PendingCall(JSCValue* message, WebKitScriptMessageReply* reply)
        : context_(g_object_ref(jsc_value_get_context(message))), reply_(webkit_script_message_reply_ref(reply)) {}

    void settle(Settlement settlement, const std::string& json) const {
        const Owned<JSCValue> answer(jsc_value_new_array(context_.get(), G_TYPE_BOOLEAN,
                                                         static_cast<gboolean>(settlement == Settlement::resolve),
                                                         G_TYPE_STRING, json.c_str(), G_TYPE_NONE));
        webkit_script_message_reply_return_value(reply_.get(), answer.get());
    }

private:
    Owned<JSCContext> context_;
    Owned<WebKitScriptMessageReply, webkit_script_message_reply_unref> reply_;
};

Settle settler_for(JSCValue* message, WebKitScriptMessageReply* reply) {
    // A worker may be the last to hold the call, but WebKit's objects belong to the main thread.
    const std::shared_ptr<PendingCall> call(new PendingCall(message, reply), [](PendingCall* released) {
        post_to_main_thread([released] { delete released; });
    });
    return [call](Settlement settlement, std::string json) {
        post_to_main_thread([call, settlement, json = std::move(json)] { call->settle(settlement, json); });
    };
}

} // namespace

void install_page_bridge(WebKitWebView* view, const Origin& origin, decltype(WindowHandlers::on_call) on_call) {
    auto* manager = webkit_web_view_get_user_content_manager(view);
    const Owned<WebKitUserScript, webkit_user_script_unref> script(
        webkit_user_script_new(embedded::page_bridge_js, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(manager, script.get());

    // WebKit does not say which frame sent a message. That no frame can load another origin is up to `confine_view`.
    on_signal(manager, "script-message-with-reply-received",
              [view, origin, on_call = std::move(on_call)](JSCValue* message, WebKitScriptMessageReply* reply) {
                  if (origin.contains(webkit_web_view_get_uri(view)) && jsc_value_is_array(message) != FALSE)
                      on_call(text_at(message, 0).value_or(""), text_at(message, 1), settler_for(message, reply));
                  else
                      webkit_script_message_reply_return_error_message(reply, "Not a call of the program's own page");
                  return gboolean{TRUE};
              });
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, handler_name, nullptr);
}

} // namespace tarn::platform
