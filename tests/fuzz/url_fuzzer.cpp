#include "require.hpp"

#include "base/failure.hpp"
#include "net/url.hpp"

#include <algorithm>

namespace tarn::fuzzing {
namespace {

template <typename Reader>
void check(Reader read) {
    net::Url url;
    try {
        url = read();
    } catch (const Failure&) {
        return;
    }
    if (url.host.empty())
        return;

    const auto text = url.text();
    require(std::ranges::all_of(text, [](char c) { return c > ' ' && c < 0x7f; }), "a URL fits into a request line");
    require(url.path.starts_with('/'), "a path is absolute");
    // A base URL is read, joined with a path and read again: it must still name the same server.
    url.user_info.clear();
    require(net::parse_url(text) == url, "a URL reads back");
}

} // namespace
} // namespace tarn::fuzzing

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer chooses the name.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace tarn;
    static const auto base = net::parse_url("https://server:17443/api/backups?cursor=1");
    fuzzing::check([&] { return net::parse_url({data, size}); });
    fuzzing::check([&] { return net::resolve_url(base, {data, size}); });
    return 0;
}
