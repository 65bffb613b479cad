#include "shell/commands.hpp"

#include "base/text.hpp"
#include "bridge/commands.hpp"
#include "platform/files.hpp"
#include "platform/opener.hpp"
#include "shell/main_window.hpp"

namespace tarn::shell {
namespace {

void close_client(const MainWindow& main_window) {
    auto& window = main_window.get();
    try {
        window.request_close();
    } catch (const Failure& cause) {
        fail("Failed to close TARN: {}", cause.text());
    }
}

void open_trimmed(std::string_view kind, std::string_view target, auto open) {
    if (is_blank(target))
        fail("{} is required", kind);
    try {
        open(trim(target));
    } catch (const Failure& cause) {
        fail("failed to open {}: {}", kind, cause.text());
    }
}

// The screens pass on paths that a server supplied, and a server must not be able to start a program here.
void open_local_path(const std::string& path) {
    open_trimmed("path", path, platform::open_folder_or_document);
}

void open_external_url(const std::string& url) {
    open_trimmed("url", url, platform::open_with_default_application);
}

/// As much as the page is handed of a server's answer: a file beyond it would cost its size several times over on the
/// way to the page, and a sparse one could claim far more than the disk holds.
constexpr std::uint64_t largest_text_file = std::uint64_t{256} * 1024 * 1024;

std::string read_local_text_file(const std::string& path) {
    return platform::read_text_file(path, largest_text_file);
}

void write_local_text_file(const std::string& path, const std::string& text) {
    platform::write_text_file(path, text);
}

} // namespace

void add_local_commands(Commands& commands) {
    commands.local("close_client", close_client);
    // The desktop's launcher may wait for its session bus, and the file for its disk.
    commands.file("open_local_path", open_local_path, "path");
    commands.file("open_external_url", open_external_url, "url");
    commands.file("read_local_text_file", read_local_text_file, "path");
    commands.file("write_local_text_file", write_local_text_file, "path", "text");
}

} // namespace tarn::shell
