#include "accounts/commands.hpp"

#include "access/requests.hpp"
#include "accounts/session_queue.hpp"
#include "accounts/session_records.hpp"
#include "bridge/commands.hpp"
#include "store/store.hpp"

namespace tarn {
namespace {

Task<SetupStatusResponse> get_setup_status(const ConnectionProfile& profile) {
    return fetch_setup_status(profile);
}

/// `setup_token` is the server's one-time token for creating its first owner. This does not sign in.
Task<> initialize_owner(const ConnectionProfile& profile, const std::string& setup_token, const std::string& username,
                        const std::string& password) {
    const auto body = json::object("token", setup_token, "username", username, "password", password);
    auto client = build_api_client(profile);
    const auto path = endpoint("/api/setup/initialize");
    co_await require_trusted_profile(client, path);
    co_await post_public_json<json::Compact>(client, path, body);
}

/// The server has accepted the sign-in, and the session is good whether or not its token can be kept for the next
/// start.
Task<> keep_refresh_token(Store& store, const ConnectionProfile& profile, Store::Listing at_start,
                          LoginResponse& session) {
    try {
        co_await store.save_refresh_token(profile, session.refreshToken, at_start);
    } catch (const Failure& cause) {
        session.notKeptReason = cause.text();
    }
}

Task<LoginResponse> login_owner(Store& store, SessionQueue& queue, ConnectionProfile profile, std::string username,
                                std::string password) {
    const auto turn = co_await queue.wait_turn(profile.id);
    const auto listing = store.listing(profile.id);
    const auto body = json::object("username", username, "password", password);
    auto client = build_api_client(profile);
    const auto path = endpoint("/api/auth/login");
    co_await require_trusted_profile(client, path);
    auto session = co_await post_public_json<LoginResponse>(client, path, body);
    co_await keep_refresh_token(store, profile, listing, session);
    co_return session;
}

/// After a refused refresh. Best-effort: a store that cannot be changed now must not hide why the refresh failed.
Task<bool> removed_unless_replaced(Store& store, const ConnectionProfile& profile, const Store::SavedToken& sent) {
    try {
        co_return !co_await store.remove_saved_token_unless_replaced(profile.id, sent);
    } catch (const Failure&) {
        co_return true;
    }
}

Endpoint refresh_endpoint() {
    return endpoint("/api/auth/refresh");
}

/// Past the gate the token may have reached the server, which accepts it only once. Two clients that restore one
/// saved sign-in at once both send it; the one refused then finds the token that the other was given, and tries that.
Task<LoginResponse> refresh_session(Store& store, ApiClient& client, const ConnectionProfile& profile,
                                    Store::SavedToken saved) {
    for (bool last_try = false;; last_try = true) {
        const auto body = json::object("refreshToken", saved.token);
        std::string failure;
        try {
            co_return co_await post_public_json<LoginResponse>(client, refresh_endpoint(), body);
        } catch (const Failure& cause) {
            failure = fmt::format("Saved session refresh failed. {}", cause.text());
        }
        if (co_await removed_unless_replaced(store, profile, saved) || last_try)
            fail("{}", failure);
        auto newer = co_await store.load_saved_token(profile);
        if (!newer)
            fail("{}", failure);
        saved = std::move(*newer);
    }
}

Task<std::optional<LoginResponse>> restore_owner_session(Store& store, SessionQueue& queue, ConnectionProfile profile) {
    const auto turn = co_await queue.wait_turn(profile.id);
    const auto listing = store.listing(profile.id);
    auto saved = co_await store.load_saved_token(profile);
    if (!saved)
        co_return std::nullopt;

    auto client = build_api_client(profile);
    const auto path = refresh_endpoint();
    co_await require_trusted_profile(client, path);
    // The probe takes a while, in which the profile may have been deleted or its token replaced: what is sent is what
    // is saved now, if anything.
    saved = co_await store.load_saved_token(profile);
    if (!saved)
        co_return std::nullopt;
    auto session = co_await refresh_session(store, client, profile, std::move(*saved));
    // The server has taken the saved token in exchange: dropping the session now would sign the user out for good.
    co_await keep_refresh_token(store, profile, listing, session);
    co_return session;
}

Task<> logout_owner(Store& store, SessionQueue& queue, ConnectionProfile profile) {
    const auto turn = co_await queue.wait_turn(profile.id);
    const auto saved_token = co_await store.load_saved_refresh_token(profile);
    if (saved_token) {
        const auto body = json::object("refreshToken", *saved_token);
        auto client = build_api_client(profile);
        const auto path = endpoint("/api/auth/logout");
        co_await require_trusted_profile(client, path);
        co_await post_public_json<json::Compact>(client, path, body);
    }
    // Also without a token: one that a locked keyring hides today must not sign the user in tomorrow.
    co_await store.remove_saved_refresh_token(profile.id);
}

Task<> change_owner_password(Store& store, SessionQueue& queue, const ConnectionProfile& profile,
                             const std::string& token, const std::string& current_password,
                             const std::string& new_password) {
    const auto turn = co_await queue.wait_turn(profile.id);
    const auto body = json::object("currentPassword", current_password, "newPassword", new_password);
    co_await post_authorized_json<json::Compact>(profile, token, endpoint("/api/auth/change-password"), body);
    // The password has changed, and the answer must say so. A token that cannot be removed now is one that the server
    // no longer takes: the next restore is refused, and removes it then.
    try {
        co_await store.remove_saved_refresh_token(profile.id);
    } catch (const Failure&) {
        co_return;
    }
}

} // namespace

void add_session_commands(Commands& commands) {
    commands.server("get_setup_status", get_setup_status, "profile");
    commands.server("initialize_owner", initialize_owner, "profile", "token", "username", "password");
    // The token that a sign-in is given, or that a sign-out ends, is saved before the program ends, or named.
    commands.queued("login_owner", login_owner, "profile", "username", "password");
    commands.queued("restore_owner_session", restore_owner_session, "profile");
    commands.queued("logout_owner", logout_owner, "profile");
    commands.server("change_owner_password", change_owner_password, "profile", "accessToken", "currentPassword",
                    "newPassword");
}

} // namespace tarn
