#pragma once

#include "bridge/commands.hpp"

#include <string>

namespace tarn::typescript {

/// The module with one interface for each record that a command takes or gives, or that an app event carries.
std::string records_module(const Commands& commands);

/// The module with each command's signature and the keys of its arguments.
std::string commands_module(const Commands& commands);

} // namespace tarn::typescript
