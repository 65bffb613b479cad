/*
 * Turns text into a `Url`, resolves references against a base, and writes a `Url` back as text.
 * `parse_url` and `resolve_url` clean the text, take the scheme off and pass the rest to
 * `read_absolute` or `read_relative`. From there a view moves along the text: each step removes
 * what it has read and leaves the next delimiter in front, so authority, path, query and fragment
 * must be read in this order.
 */
#include "net/url.hpp"

#include "base/failure.hpp"
#include "net/ascii.hpp"
#include "net/host.hpp"
#include "net/percent_encoding.hpp"

#include <algorithm>
#include <limits>

namespace tarn::net {
namespace {

// In a URL of the web's own schemes, a backslash counts as a slash.
constexpr std::string_view slashes = "/\\";

bool is_slash(char c) {
    return c == '/' || c == '\\';
}

bool starts_with_two_slashes(std::string_view text) {
    return text.size() >= 2 && is_slash(text[0]) && is_slash(text[1]);
}

// Also decides how a URL is read: `read_absolute` keeps no more than the scheme of one that has no
// default port.
std::optional<std::uint16_t> default_port(std::string_view scheme) {
    if (scheme == "https" || scheme == "wss")
        return 443;
    if (scheme == "http" || scheme == "ws")
        return 80;
    if (scheme == "ftp")
        return 21;
    return std::nullopt;
}

/// Removes from `text` what stands before the first of the delimiters, and returns it.
std::string_view take_until(std::string_view& text, std::string_view delimiters) {
    // The delimiter itself stays in `text`. Without one, everything is taken and `text` ends up
    // empty.
    const auto taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(taken.size());
    return taken;
}

/// The text without blanks and controls at its ends, and without tabs and line breaks anywhere.
std::string clean(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
        fail("URLs more than 4 GB are not supported");
    // Where char is signed, bytes from 0x80 up would be negative and count as blanks without the
    // cast.
    const auto is_padding = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && is_padding(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_padding(text.back()))
        text.remove_suffix(1);
    std::string cleaned(text);
    std::erase_if(cleaned, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return cleaned;
}

std::optional<std::string> take_scheme(std::string_view& text) {
    const auto colon = text.find(':');
    const auto scheme = text.substr(0, colon);
    const auto is_scheme_character = [](char c) { return is_alphanumeric_or(c, "+-."); };
    // Nothing is removed unless a scheme is found, so that the caller can still read the text as
    // relative. "WSS:x" gives "wss" and leaves "x"; in "a/b:c" the slash rules a scheme out. The
    // colon is tested first because `front` needs a character.
    if (colon == std::string_view::npos || !is_letter(text.front()) ||
        !std::ranges::all_of(scheme, is_scheme_character))
        return std::nullopt;
    text.remove_prefix(colon + 1);
    return to_ascii_lower(scheme);
}

struct Authority {
    std::string_view user_info;
    std::string_view host;
    std::string_view port;
};

Authority split_authority(std::string_view text) {
    Authority authority;
    if (const auto at = text.rfind('@'); at != std::string_view::npos) {
        authority.user_info = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    // The colons of an IPv6 address stand between brackets.
    const auto colon = text.find(':', text.starts_with('[') ? text.find(']') : 0);
    // "[::1]:8080" gives the host "[::1]" and the port "8080". Without a colon, the whole text is
    // the host.
    authority.host = text.substr(0, colon);
    if (colon != std::string_view::npos)
        authority.port = text.substr(colon + 1);
    return authority;
}

std::optional<std::uint16_t> parse_port(std::string_view text) {
    const auto port = parse_unsigned<std::uint16_t>(text);
    if (!port && !text.empty())
        fail("invalid port number");
    return port;
}

void take_authority(Url& url, std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(slashes), text.size()));
    const auto authority = split_authority(take_until(text, "/\\?#"));
    url.user_info = authority.user_info;
    url.host = parse_host(authority.host);
    url.port = parse_port(authority.port);
    // Under https, "h:443" and "h" thus compare equal.
    if (url.port == default_port(url.scheme))
        url.port.reset();
}

void remove_last_segment(std::string& path) {
    // Takes the slash too: "/a/b" becomes "/a". A path without a slash stays as it is.
    path.erase(std::min(path.rfind('/'), path.size()));
}

/// Appends the segments to `path`, resolving "." and ".." also where their dots are percent-encoded.
void append_segments(std::string& path, std::string_view segments) {
    // Runs at least once, so that no segments at all still give "/". From an empty path, "a/../b"
    // goes through "/a" and "" to "/b"; "a/.." ends as "/", because a dot segment in last place
    // leaves a slash.
    for (bool is_last = false; !is_last;) {
        const auto segment = take_until(segments, slashes);
        is_last = segments.empty();
        segments.remove_prefix(is_last ? 0 : 1);

        // Decoded for the comparison alone. What is appended comes from the segment as written, so
        // an encoded slash does not turn into a separator.
        const auto decoded = percent_decode(segment);
        if (decoded == "..")
            remove_last_segment(path);
        if (decoded != "." && decoded != "..")
            path += '/' + percent_encode(segment, " \"<>`{}");
        else if (is_last)
            path += '/';
    }
}

void take_absolute_path(Url& url, std::string_view& text) {
    const auto path = take_until(text, "?#");
    url.path.clear();
    append_segments(url.path, path.substr(path.empty() ? 0 : 1));
}

void read_query_and_fragment(Url& url, std::string_view text) {
    // A bare "?" gives a query that is empty but present, and `target` writes its "?" back.
    if (text.starts_with('?'))
        url.query = percent_encode(take_until(text, "#").substr(1), " \"'<>");
    if (text.starts_with('#'))
        url.fragment = percent_encode(text.substr(1), " \"<>`");
}

/// Nothing uses such a URL, but a fault in its authority is still reported as that fault.
void check_foreign_url(std::string_view scheme, std::string_view text) {
    if (!text.starts_with("//"))
        return;
    text.remove_prefix(2);
    if (scheme == "file")
        return;
    const auto written = take_until(text, "/?#");
    const auto authority = split_authority(written);
    if (authority.host.empty() && !written.empty())
        fail("empty host");
    check_opaque_host(authority.host);
    parse_port(authority.port);
}

Url read_absolute(std::string scheme, std::string_view text) {
    Url url{.scheme = std::move(scheme)};
    if (!default_port(url.scheme)) {
        check_foreign_url(url.scheme, text);
        return url;
    }
    take_authority(url, text);
    take_absolute_path(url, text);
    read_query_and_fragment(url, text);
    return url;
}

// `url` starts as a copy of the base and loses what the reference replaces. With "/a/b?q" as the
// base's path and query, "c" gives "/a/c", "?x" gives "/a/b?x", and "" or "#f" keeps "/a/b?q". The
// base's fragment goes in each case.
Url read_relative(Url url, std::string_view text) {
    url.fragment.reset();
    if (!text.empty() && !text.starts_with('#') && !text.starts_with('?')) {
        url.query.reset();
        if (is_slash(text.front())) {
            take_absolute_path(url, text);
        } else {
            remove_last_segment(url.path);
            append_segments(url.path, take_until(text, "?#"));
        }
    }
    read_query_and_fragment(url, text);
    return url;
}

} // namespace

std::uint16_t Url::port_or_default() const {
    return port.value_or(default_port(scheme).value_or(0));
}

std::string Url::authority() const {
    return port ? fmt::format("{}:{}", host, *port) : host;
}

std::string Url::origin() const {
    return scheme + "://" + authority();
}

std::string Url::target() const {
    return query ? path + '?' + *query : path;
}

std::string Url::text() const {
    return origin() + target() + (fragment ? '#' + *fragment : "");
}

Url parse_url(std::string_view text) {
    // Needs a name of its own: `rest` is a view into it.
    const auto cleaned = clean(text);
    std::string_view rest = cleaned;
    auto scheme = take_scheme(rest);
    if (!scheme)
        fail("relative URL without a base");
    return read_absolute(std::move(*scheme), rest);
}

Url resolve_url(const Url& base, std::string_view reference) {
    const auto cleaned = clean(reference);
    std::string_view rest = cleaned;
    auto scheme = take_scheme(rest).value_or(base.scheme);
    // Repeating the base's scheme does not make a reference absolute: on an https base, "https:c"
    // is read like "c". "//h/c" takes nothing but the scheme from the base.
    if (scheme != base.scheme || starts_with_two_slashes(rest))
        return read_absolute(std::move(scheme), rest);
    return read_relative(base, rest);
}

} // namespace tarn::net
