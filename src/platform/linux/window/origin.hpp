#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tarn::platform {

/// The scheme, host and port that the program's own page comes from.
class Origin {
public:
    explicit Origin(std::string origin) : root_(std::move(origin) + '/') {}

    [[nodiscard]] std::string entry_page() const { return root_ + "index.html"; }

    /// For a URL in the web view's normal form, where a "/" always ends the authority.
    [[nodiscard]] bool contains(const char* url) const {
        return url != nullptr && std::string_view(url).starts_with(root_);
    }

private:
    std::string root_;
};

} // namespace tarn::platform
