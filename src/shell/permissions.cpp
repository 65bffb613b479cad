#include "shell/permissions.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace tarn::shell {
namespace {

bool matches_any(const std::vector<std::string>& patterns, std::string_view text) {
    return std::ranges::any_of(patterns, [text](std::string_view pattern) {
        return pattern.ends_with('*') ? text.starts_with(pattern.substr(0, pattern.size() - 1)) : text == pattern;
    });
}

} // namespace

PermissionSet::PermissionSet(const Grant& grant) : windows_(grant.windows), urls_(grant.openerUrls) {
    for (const auto& [name, operations] : grant.modules) {
        for (const auto& operation : operations)
            operations_.insert(fmt::format("{}{}|{}", operation_prefix, name, operation));
    }
}

bool PermissionSet::allows(std::string_view window_label, std::string_view operation) const {
    return operations_.contains(operation) && matches_any(windows_, window_label);
}

bool PermissionSet::allows_opening(std::string_view url) const {
    return matches_any(urls_, url);
}

} // namespace tarn::shell
