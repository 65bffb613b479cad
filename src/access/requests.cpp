#include "access/requests.hpp"

namespace tarn {

Task<net::Answer> send_through_gate(ApiClient& client, ApiRequest request) {
    co_await require_trusted_profile(client);
    co_return co_await client.send(std::move(request));
}

Task<> delete_authorized_ignoring_body(ApiClient& client, std::string token, Endpoint path) {
    ApiRequest request{.method = "DELETE", .path = std::move(path), .access_token = std::move(token)};
    require_success(co_await send_through_gate(client, std::move(request)));
}

} // namespace tarn
