#include "access/api_client.hpp"

#include "access/base_url.hpp"
#include "base/failure.hpp"
#include "base/text.hpp"

namespace tarn {

ApiClient::ApiClient(const ConnectionProfile& profile, net::Timeout timeout)
    : base_url_(profile.baseUrl), pin_(trimmed_pin(profile)), http_(pin_, timeout) {}

Task<net::Answer> ApiClient::send(ApiRequest request) {
    if (request.access_token)
        request.headers.insert(request.headers.begin(), {"Authorization", "Bearer " + *request.access_token});
    return http_.send({.method = std::move(request.method),
                       .url = url_of(request.path),
                       .headers = std::move(request.headers),
                       .body = std::move(request.body),
                       .timeout = request.timeout});
}

std::string ApiClient::url_of(const Endpoint& path) const {
    return request_url(base_url_, path);
}

std::string describe_status(const net::Answer& answer) {
    return fmt::format("{} {}", answer.status, quote_bounded(answer.body));
}

void require_success(const net::Answer& answer) {
    if (!net::is_success(answer.status))
        throw Failure(describe_status(answer));
}

} // namespace tarn
