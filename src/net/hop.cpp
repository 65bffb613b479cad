#include "net/hop.hpp"

#include "base/failure.hpp"
#include "net/ascii.hpp"

namespace tarn::net {
namespace {

constexpr int most_redirects = 10;

/// No pin applies to any other scheme, so nothing is ever sent to one.
template <typename Reader>
std::optional<Url> read_https_url(Reader read) {
    try {
        auto url = read();
        return url.scheme == "https" ? std::optional(std::move(url)) : std::nullopt;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

bool is_redirect(std::uint16_t status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool turns_into_get(std::uint16_t status, std::string_view method) {
    return status == 303 ? method != "HEAD" : status < 303 && method == "POST";
}

bool usually_has_body(std::string_view method) {
    return method == "POST" || method == "PUT" || method == "PATCH";
}

} // namespace

Hop::Hop(Request request) : request_(std::move(request)) {
    auto url = read_https_url([&] { return parse_url(request_.url); });
    if (!url)
        fail("builder error");
    url_ = std::move(*url);
    write();
}

AnswerReader::Expect Hop::expected_answer() const {
    return request_.method == "HEAD" ? AnswerReader::Expect::head_only : AnswerReader::Expect::body;
}

bool Hop::follow(const RawAnswer& answer) {
    const auto location = find_header(answer.headers, "Location");
    if (!is_redirect(answer.status) || !location)
        return false;
    auto next = read_https_url([&] { return resolve_url(url_, *location); });
    if (!next || ++redirects_ > most_redirects)
        fail("error following redirect for url ({})", url_.text());

    if (next->origin() != url_.origin())
        remove_headers({"Authorization", "Cookie", "Proxy-Authorization"});
    if (turns_into_get(answer.status, request_.method)) {
        request_.method = "GET";
        request_.body.reset();
        remove_headers({"Content-Type", "Content-Encoding"});
    }
    url_ = std::move(*next);
    write();
    return true;
}

void Hop::write() {
    const auto& body = request_.body;
    Headers headers{{.name = "Host", .value = url_.authority()}, {.name = "Accept", .value = "*/*"}};
    headers.insert(headers.end(), request_.headers.begin(), request_.headers.end());
    if (body && !find_header(headers, "Content-Type"))
        headers.push_back({.name = "Content-Type", .value = "application/json"});
    if (body || usually_has_body(request_.method))
        headers.push_back({.name = "Content-Length", .value = std::to_string(body ? body->size() : 0)});

    bytes_ = write_request_head(request_.method, url_.target(), headers);
    if (body)
        bytes_ += *body;
}

void Hop::remove_headers(std::initializer_list<std::string_view> names) {
    for (const auto name : names)
        std::erase_if(request_.headers, [&](const Header& header) { return equals_ignoring_case(header.name, name); });
}

} // namespace tarn::net
