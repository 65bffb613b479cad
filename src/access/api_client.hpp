#pragma once

#include "access/endpoint.hpp"
#include "access/timings.hpp"
#include "net/http_client.hpp"
#include "store/profile_server.hpp"
#include "json/json.hpp"

namespace tarn {

/// A request to a profile's server, before it has a URL.
struct ApiRequest {
    std::string method;
    Endpoint path;
    /// Goes out as "Authorization: Bearer …", ahead of `headers`.
    std::optional<std::string> access_token;
    net::Headers headers;
    /// JSON text.
    std::optional<std::string> body;
    /// Replaces the client's time-out for this request.
    std::optional<net::Timeout> timeout;
};

/// One command's way to a profile's server. Every connection that it opens accepts only the profile's pin.
/// It must outlive the tasks that use it, and they run one after the other.
class ApiClient {
public:
    ApiClient(const ConnectionProfile& profile, net::Timeout timeout);

    /// The answer, whatever its status. Does not run the trust gate.
    Task<net::Answer> send(ApiRequest request);

    [[nodiscard]] const std::string& pin() const { return pin_; }
    [[nodiscard]] std::string url_of(const Endpoint& path) const;

private:
    std::string base_url_;
    std::string pin_;
    net::PinnedClient http_;
};

inline ApiClient build_api_client(const ConnectionProfile& profile, net::Timeout timeout = default_request_timeout) {
    return {profile, timeout};
}

/// The status and the body, in the form that the page takes apart again. A long body is quoted only in part.
std::string describe_status(const net::Answer& answer);

/// Fails with `describe_status` unless the status is 200 to 299.
void require_success(const net::Answer& answer);

template <typename Result>
Result read_json_response(const net::Answer& answer) {
    require_success(answer);
    return json::decode_record_text<Result>(answer.body);
}

template <typename Result>
Task<Result> read_json_response(Task<net::Answer> exchange) {
    const auto answer = co_await std::move(exchange);
    co_return read_json_response<Result>(answer);
}

} // namespace tarn
