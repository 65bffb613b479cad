#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tarn::platform {

/// Where the program serves its own page, and where the page reaches the program.
inline constexpr std::string_view packaged_origin = "tarn://localhost";

/// The scheme, host and port that the program's own page comes from.
class Origin {
public:
    explicit Origin(std::string origin) : root_(std::move(origin) + '/') {}

    [[nodiscard]] std::string entry_page() const { return root_ + "index.html"; }

    /// As the `Origin` header of a request names it.
    [[nodiscard]] std::string_view name() const { return std::string_view(root_).substr(0, root_.size() - 1); }

    /// For a URL in the web view's normal form, where a "/" always ends the authority.
    [[nodiscard]] bool contains(const char* url) const {
        return url != nullptr && std::string_view(url).starts_with(root_);
    }

private:
    std::string root_;
};

} // namespace tarn::platform
