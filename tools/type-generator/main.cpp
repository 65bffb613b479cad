// Writes the page's TypeScript view of the native records and commands, or checks that it is up to date.

#include "typescript.hpp"

#include "app/application.hpp"
#include "platform/files.hpp"

#include <cstdlib>
#include <filesystem>
#include <span>

namespace tarn {
namespace {

void run(std::span<char* const> arguments) {
    const std::string_view action = arguments.size() == 3 ? arguments[1] : "";
    if (action != "write" && action != "check")
        fail("Usage: tarn-type-generator write|check FOLDER");

    const auto commands = command_table();
    const std::filesystem::path folder = arguments[2];
    const std::map<std::filesystem::path, std::string> modules{
        {folder / "records.generated.ts", typescript::records_module(commands)},
        {folder / "commands.generated.ts", typescript::commands_module(commands)},
    };
    for (const auto& [file, text] : modules) {
        // An unchanged file keeps its time, so that nothing is rebuilt for it.
        if (std::filesystem::exists(file) && platform::read_text_file(file) == text)
            continue;
        if (action == "check")
            fail("{} no longer matches the native declarations. Run `npm run generate`.", file.string());
        platform::write_text_file(file, text);
    }
}

} // namespace
} // namespace tarn

int main(int argc, char** argv) {
    try {
        tarn::run({argv, static_cast<std::size_t>(argc)});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
