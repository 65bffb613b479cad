#include "platform/opener.hpp"

#include "base/failure.hpp"
#include "platform/linux/glib.hpp"
#include "platform/linux/page_environment.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace tarn::platform {
namespace {

namespace fs = std::filesystem;

/// Content types whose handler runs, installs or follows the file. The types of scripts derive from the first.
constexpr auto runnable_types = std::to_array<const char*>({
    "application/x-executable",
    "application/x-sharedlib",
    "application/x-pie-executable",
    "application/x-ms-dos-executable",
    "application/vnd.microsoft.portable-executable",
    "application/x-java-archive",
    "application/x-desktop",
    "application/x-mswinurl",
    "application/x-ms-shortcut",
});

/// The same by name: the type database may be missing, and knows few of the Windows kinds that Wine would run.
constexpr auto runnable_extensions = std::to_array<std::string_view>({
    ".appimage",   ".bash", ".bat",  ".cmd",  ".com", ".cpl", ".deb", ".desktop", ".exe", ".flatpak",
    ".flatpakref", ".hta",  ".jar",  ".jnlp", ".js",  ".jse", ".lnk", ".msc",     ".msi", ".php",
    ".pif",        ".pl",   ".ps1",  ".py",   ".pyc", ".pyw", ".rb",  ".reg",     ".rpm", ".run",
    ".scr",        ".sh",   ".snap", ".url",  ".vbe", ".vbs", ".wsf", ".wsh",     ".zsh",
});

/// The C interfaces would read up to the NUL, and so open something other than what was checked or meant.
void refuse_nul(std::string_view target) {
    if (target.find('\0') != std::string_view::npos)
        throw Failure(describe_os_error(std::make_error_code(std::errc::invalid_argument)));
}

fs::path resolve_existing(const fs::path& path) {
    std::error_code error;
    auto resolved = fs::canonical(path, error);
    if (error)
        throw Failure(describe_os_error(error));
    return resolved;
}

bool has_runnable_name(const fs::path& file) {
    const OwnedText extension(g_ascii_strdown(file.extension().c_str(), -1));
    return std::ranges::find(runnable_extensions, extension.get()) != runnable_extensions.end();
}

bool has_runnable_type(const fs::path& path) {
    const Owned<GFile> file(g_file_new_for_path(path.c_str()));
    ErrorSlot error;
    const Owned<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                                  G_FILE_QUERY_INFO_NONE, nullptr, error.out()));
    error.throw_if_set();

    const auto is_a = [type = g_file_info_get_content_type(info.get())](const char* kind) {
        return g_content_type_is_a(type, kind) != FALSE;
    };
    // The type database derives JSON from JavaScript, and that from programs.
    return !is_a("application/json") && std::ranges::any_of(runnable_types, is_a);
}

bool is_runnable(const fs::path& file, fs::perms permissions) {
    constexpr auto execute = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (permissions & execute) != fs::perms::none || has_runnable_name(file) || has_runnable_type(file);
}

void open_uri(const char* uri) {
    const Owned<GAppLaunchContext> context(g_app_launch_context_new());
    keep_page_environment_from(context.get());
    ErrorSlot error;
    g_app_info_launch_default_for_uri(uri, context.get(), error.out());
    error.throw_if_set();
}

void open_resolved(const fs::path& path) {
    const Owned<GFile> file(g_file_new_for_path(path.c_str()));
    open_uri(OwnedText(g_file_get_uri(file.get())).get());
}

} // namespace

void open_with_default_application(std::string_view target) {
    refuse_nul(target);
    const std::string text(target);
    if (g_uri_peek_scheme(text.c_str()) != nullptr)
        open_uri(text.c_str());
    else
        open_resolved(resolve_existing(text));
}

void open_folder_or_document(const fs::path& path) {
    refuse_nul(path.native());
    // What a symbolic link leads to is what gets judged, and what gets opened.
    const auto resolved = resolve_existing(path);
    std::error_code ignored;
    const auto status = fs::status(resolved, ignored);
    if (!fs::is_directory(status)) {
        if (!fs::is_regular_file(status))
            fail("it is neither a folder nor a regular file");
        if (is_runnable(resolved, status.permissions()))
            fail("programs, scripts, launchers and shortcuts are not opened");
    }
    open_resolved(resolved);
}

} // namespace tarn::platform
