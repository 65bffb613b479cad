#include "platform/files.hpp"

#include "base/failure.hpp"
#include "base/utf8.hpp"
#include "platform/linux/descriptor.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <thread>

namespace tarn::platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail_with_errno() {
    throw Failure(describe_os_error({errno, std::generic_category()}));
}

/// Repeats a system call that a signal interrupted.
auto uninterrupted(auto call) {
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

auto checked(auto call) {
    const auto result = uninterrupted(call);
    if (result < 0)
        fail_with_errno();
    return result;
}

// The system would stop at the NUL, and so act on another file than the one that was named.
const char* system_name(const fs::path& path) {
    if (path.native().find('\0') != std::string::npos)
        fail("file name contained an unexpected NUL byte");
    return path.c_str();
}

Descriptor open_file(const fs::path& path, int flags, mode_t mode = 0) {
    return Descriptor(checked([&] { return ::open(system_name(path), flags | O_CLOEXEC, mode); }));
}

std::string read_text(const Descriptor& file) {
    // The size is only a hint: files grow, and some report none. The spare room lets the last read find the end.
    struct stat status {};
    checked([&] { return ::fstat(file.get(), &status); });
    std::string text(static_cast<std::size_t>(status.st_size) + 512, '\0');

    std::size_t size = 0;
    while (const auto count = checked([&] { return ::read(file.get(), &text[size], text.size() - size); })) {
        size += static_cast<std::size_t>(count);
        if (size == text.size())
            text.resize(size * 2);
    }
    text.resize(size);

    if (!is_valid_utf8(text))
        fail("stream did not contain valid UTF-8");
    return text;
}

void write_all(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = checked([&] { return ::write(file.get(), bytes.data(), bytes.size()); });
        if (count == 0)
            fail("failed to write whole buffer");
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
}

void sync_folder(const Descriptor& folder) {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (uninterrupted([&] { return ::fsync(folder.get()); }) < 0 && errno != EINVAL)
        fail_with_errno();
}

/// Opens the folder, first creating whatever is missing of it. A new folder lasts only once its parent is synced.
Descriptor open_or_create_folder(const fs::path& path) {
    if (::access(system_name(path), F_OK) < 0 && errno == ENOENT && path.has_relative_path()) {
        const auto parent = open_or_create_folder(path.parent_path());
        if (::mkdir(path.c_str(), S_IRWXU) < 0 && errno != EEXIST)
            fail_with_errno();
        sync_folder(parent);
    }
    return open_file(path, O_RDONLY | O_DIRECTORY);
}

/// A user who keeps the file elsewhere and links to it expects the link to survive a save.
fs::path behind_links(const fs::path& path) {
    std::error_code unresolved;
    auto target = fs::canonical(system_name(path), unresolved);
    return unresolved ? fs::absolute(path) : target;
}

} // namespace

std::string read_text_file(const fs::path& path) {
    return read_text(open_file(path, O_RDONLY));
}

std::optional<std::string> read_text_file_if_present(const fs::path& path) {
    if (::access(system_name(path), F_OK) < 0 && errno == ENOENT)
        return std::nullopt;
    return read_text_file(path);
}

void write_text_file(const fs::path& path, std::string_view text) {
    write_all(open_file(path, O_WRONLY | O_CREAT | O_TRUNC, DEFFILEMODE), text);
}

LockOutcome with_file_lock(const fs::path& path, std::chrono::milliseconds patience,
                           const std::function<void()>& work) {
    open_or_create_folder(path.parent_path());
    const auto file = open_file(path, O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);

    // The system offers no wait with a limit, so the lock is tried again after each short pause.
    constexpr std::chrono::milliseconds pause{2};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (uninterrupted([&] { return ::flock(file.get(), LOCK_EX | LOCK_NB); }) < 0) {
        if (errno != EWOULDBLOCK)
            fail_with_errno();
        if (std::chrono::steady_clock::now() >= deadline)
            return LockOutcome::busy;
        std::this_thread::sleep_for(pause);
    }
    // Closing the file releases the lock, also when `work` throws.
    work();
    return LockOutcome::done;
}

void replace_private_file(const fs::path& path, std::string_view text) {
    const auto target = behind_links(path);
    const auto folder = open_or_create_folder(target.parent_path());

    // With one name for the draft, interrupted saves never pile up; the lock keeps a second running client off it.
    // Where the file system has no locks, O_EXCL below still keeps two writers out of one file.
    uninterrupted([&] { return ::flock(folder.get(), LOCK_EX); });
    const auto draft = fs::path(target) += ".tmp";
    ::unlink(draft.c_str());

    const auto file = open_file(draft, O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    try {
        write_all(file, text);
        checked([&] { return ::fsync(file.get()); });
        checked([&] { return ::rename(draft.c_str(), target.c_str()); });
    } catch (const Failure&) {
        ::unlink(draft.c_str());
        throw;
    }
    sync_folder(folder);
}

} // namespace tarn::platform
