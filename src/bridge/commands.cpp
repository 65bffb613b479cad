/*
 * Adds rows to the command table and throws `std::logic_error` for a repeated name.
 */
#include "bridge/commands.hpp"

#include <stdexcept>

namespace tarn {

void Commands::add(std::string_view name, Command command) {
    if (!table_.emplace(name, std::move(command)).second)
        throw std::logic_error(fmt::format("Two commands are named {}.", name));
}

} // namespace tarn
