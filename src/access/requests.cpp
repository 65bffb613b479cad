#include "access/requests.hpp"

namespace tarn {
namespace {

Task<> read_status(Task<net::Answer> exchange) {
    require_success(co_await std::move(exchange));
}

} // namespace

Task<net::Answer> send_through_gate(ApiClient client, ApiRequest request) {
    co_await require_trusted_profile(client, request.path);
    co_return co_await client.send(std::move(request));
}

Task<net::Answer> detail::send_authorized(const char* method, const ConnectionProfile& profile,
                                          const std::string& token, const Endpoint& path,
                                          std::optional<std::string> body) {
    ApiRequest request{.method = method, .path = path, .access_token = token};
    if (body)
        request.body = std::move(*body);
    return send_through_gate(build_api_client(profile), std::move(request));
}

Task<json::Compact> delete_authorized(const ConnectionProfile& profile, const std::string& token,
                                      const Endpoint& path) {
    return read_json_response<json::Compact>(detail::send_authorized("DELETE", profile, token, path));
}

Task<> delete_authorized_ignoring_body(const ConnectionProfile& profile, const std::string& token,
                                       const Endpoint& path) {
    return read_status(detail::send_authorized("DELETE", profile, token, path));
}

} // namespace tarn
