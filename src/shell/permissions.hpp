#pragma once

#include "json/json.hpp"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tarn::shell {

/// Begins the name of every framework operation, and of none of the program's own commands.
inline constexpr std::string_view operation_prefix = "plugin:";

struct GrantedModule {
    std::string name;
    std::vector<std::string> operations;
};
TARN_RECORD(GrantedModule, name, operations)

/// config/permissions.json. A pattern that ends in "*" matches every text that begins like it.
struct Grant {
    /// Patterns of the labels of the windows that hold the grant.
    std::vector<std::string> windows;
    /// Patterns of the URLs that the page may have the system open.
    std::vector<std::string> openerUrls;
    std::vector<GrantedModule> modules;
};
TARN_RECORD(Grant, windows, openerUrls, modules)

/// Which framework operations the page may call. The program's own commands are not subject to it.
class PermissionSet {
public:
    explicit PermissionSet(const Grant& grant);

    /// `operation` is a full name, such as "plugin:event|listen".
    [[nodiscard]] bool allows(std::string_view window_label, std::string_view operation) const;
    [[nodiscard]] bool allows_opening(std::string_view url) const;

private:
    std::vector<std::string> windows_;
    std::vector<std::string> urls_;
    std::set<std::string, std::less<>> operations_;
};

} // namespace tarn::shell
