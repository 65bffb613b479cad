/*
 * Connects three signals of a web view, so that navigation stays within one origin, requests for
 * new windows become calls to `on_new_window`, and the context menu is cut down.
 */
#include "platform/linux/window/confinement.hpp"

#include "platform/linux/window/signals.hpp"

namespace tarn::platform {
namespace {

const char* target_of(WebKitNavigationAction* action) {
    return webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
}

const char* target_of(WebKitPolicyDecision* decision) {
    return target_of(
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision)));
}

/// True when no menu is to be shown.
gboolean reduce_context_menu(WebKitContextMenu* menu, GdkEvent* /*click*/, WebKitHitTestResult* clicked) {
    // FALSE lets the menu appear, here with its entries untouched.
    if (webkit_hit_test_result_context_is_editable(clicked) != FALSE)
        return FALSE;
    if (webkit_hit_test_result_context_is_selection(clicked) == FALSE)
        return TRUE;
    webkit_context_menu_remove_all(menu);
    webkit_context_menu_append(menu, webkit_context_menu_item_new_from_stock_action(WEBKIT_CONTEXT_MENU_ACTION_COPY));
    return FALSE;
}

} // namespace

void confine_view(WebKitWebView* view, const Origin& origin, decltype(WindowHandlers::on_new_window) on_new_window) {
    // This handler copies `on_new_window`, because the one for "create" moves from the parameter
    // and so has to come second.
    on_signal(view, "decide-policy",
              [origin, on_new_window](WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) -> gboolean {
                  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
                      return FALSE;
                  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
                      on_new_window(target_of(decision));
                  else if (origin.contains(target_of(decision)))
                      return FALSE;
                  // New-window requests and targets outside the origin both end up here; TRUE
                  // keeps WebKit's default handling from deciding again.
                  webkit_policy_decision_ignore(decision);
                  return TRUE;
              });
    // `window.open` asks for no policy decision.
    on_signal(view, "create", [on_new_window = std::move(on_new_window)](WebKitNavigationAction* action) -> GtkWidget* {
        on_new_window(target_of(action));
        // With no view handed back, WebKit opens no window, and the script's `window.open` yields
        // null.
        return nullptr;
    });
    on_signal(view, "context-menu", reduce_context_menu);
}

} // namespace tarn::platform
