#include "platform/files.hpp"

#include "base/failure.hpp"
#include "base/utf8.hpp"
#include "platform/linux/descriptor.hpp"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <vector>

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

/// Nothing when the system refuses, with the reason left in `errno`.
std::optional<Descriptor> try_open(const fs::path& path, int flags, mode_t mode = 0) {
    const auto number = uninterrupted([&] { return ::open(system_name(path), flags | O_CLOEXEC, mode); });
    return number < 0 ? std::nullopt : std::optional<Descriptor>(std::in_place, number);
}

Descriptor open_file(const fs::path& path, int flags, mode_t mode = 0) {
    auto file = try_open(path, flags, mode);
    if (!file)
        fail_with_errno();
    return std::move(*file);
}

struct stat status_of(const Descriptor& file) {
    struct stat status {};
    checked([&] { return ::fstat(file.get(), &status); });
    return status;
}

[[noreturn]] void fail_as_no_file(const fs::path& path) {
    fail("{} is not a regular file", path.string());
}

[[noreturn]] void fail_as_too_large(std::uint64_t size, std::uint64_t largest) {
    fail("the file is {} bytes, more than the limit of {} MB", size, largest / (1024 * 1024));
}

/// Whether the group has one member, the file's owner, as a group of the user's own does. The members are those whose
/// account names it as their group, and those that it lists. Nothing that cannot be read is taken for private.
bool is_private_group(gid_t group, uid_t owner) {
    // The accounts are walked by one position for the whole process.
    static std::mutex walk;
    const std::scoped_lock lock(walk);
    std::vector<char> buffer(1 << 16);

    struct group entry {};
    struct group* found = nullptr;
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return false;
    std::vector<std::string> listed;
    for (char** member = entry.gr_mem; *member != nullptr; ++member)
        listed.emplace_back(*member);

    struct passwd account {};
    struct passwd* next = nullptr;
    std::string owner_name;
    bool owner_is_member = false;
    ::setpwent();
    int status = 0;
    while ((status = ::getpwent_r(&account, buffer.data(), buffer.size(), &next)) == 0 && next != nullptr) {
        if (account.pw_uid == owner)
            owner_name = account.pw_name;
        if (account.pw_gid != group)
            continue;
        if (account.pw_uid != owner) {
            ::endpwent();
            return false;
        }
        owner_is_member = true;
    }
    ::endpwent();
    if (status != ENOENT || owner_name.empty())
        return false;
    if (std::ranges::any_of(listed, [&](const std::string& name) { return name != owner_name; }))
        return false;
    return owner_is_member || !listed.empty();
}

/// Refuses what another user could have written, or could replace, as ssh does for its own files.
void require_private(const struct stat& status, const fs::path& path) {
    if (status.st_uid != ::geteuid())
        fail("{} is not used: it belongs to another user", path.string());
    const bool writable_by_group = (status.st_mode & S_IWGRP) != 0 && !is_private_group(status.st_gid, status.st_uid);
    if ((status.st_mode & S_IWOTH) != 0 || writable_by_group)
        fail("{} is not used: users other than its owner can write to it", path.string());
}

FileVersion version_of(const struct stat& status) {
    return {.present = true,
            .device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified_nanoseconds = status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::string read_text(const Descriptor& file, std::uint64_t largest) {
    // The size is only a hint: files grow, and some report none. The spare room lets the last read find the end.
    const auto hint = static_cast<std::uint64_t>(status_of(file).st_size);
    if (hint > largest)
        fail_as_too_large(hint, largest);
    std::string text(hint + 512, '\0');

    std::size_t size = 0;
    while (const auto count = checked([&] { return ::read(file.get(), &text[size], text.size() - size); })) {
        size += static_cast<std::size_t>(count);
        if (size > largest)
            fail_as_too_large(size, largest);
        if (size == text.size())
            text.resize(std::min<std::uint64_t>(size * 2, largest + 1));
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

/// A link leads to the folder that really holds the file, where whoever may write can put their own in its place.
void require_private_folder_behind_link(const fs::path& path) {
    struct stat link {};
    if (::lstat(system_name(path), &link) < 0 || !S_ISLNK(link.st_mode))
        return;
    const auto folder = behind_links(path).parent_path();
    struct stat status {};
    checked([&] { return ::stat(system_name(folder), &status); });
    require_private(status, folder);
}

} // namespace

std::string read_text_file(const fs::path& path, std::uint64_t largest) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer. A folder is left to fail as the system words it.
    const auto file = open_file(path, O_RDONLY | O_NONBLOCK);
    const auto mode = status_of(file).st_mode;
    if (!S_ISREG(mode) && !S_ISDIR(mode))
        fail_as_no_file(path);
    return read_text(file, largest);
}

void write_text_file(const fs::path& path, std::string_view text) {
    // Without O_NONBLOCK, opening a FIFO would wait for a reader; with it, one that has none fails with ENXIO. Only a
    // file is truncated, once it is known to be one.
    auto file = try_open(path, O_WRONLY | O_CREAT | O_NONBLOCK, DEFFILEMODE);
    if (!file && errno == ENXIO)
        fail_as_no_file(path);
    if (!file)
        fail_with_errno();
    if (!S_ISREG(status_of(*file).st_mode))
        fail_as_no_file(path);
    checked([&] { return ::ftruncate(file->get(), 0); });
    write_all(*file, text);
}

PrivateFile read_private_file(const fs::path& path, std::uint64_t largest) {
    const auto folder_path = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const auto folder = try_open(folder_path, O_RDONLY | O_DIRECTORY);
    if (!folder && errno == ENOENT)
        return {};
    if (!folder)
        fail_with_errno();
    require_private(status_of(*folder), folder_path);
    require_private_folder_behind_link(path);

    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const auto file = try_open(path, O_RDONLY | O_NONBLOCK);
    if (!file && errno == ENOENT)
        return {};
    if (!file)
        fail_with_errno();
    const auto status = status_of(*file);
    if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        fail_as_no_file(path);
    require_private(status, path);
    // Any program of the user's may have written it, and a sparse file costs its writer nothing.
    if (static_cast<std::uint64_t>(status.st_size) > largest)
        fail("{} is not used: it is {} bytes, more than the limit of {} MB", path.string(), status.st_size,
             largest / (1024 * 1024));
    auto text = read_text(*file, largest);
    return {.text = std::move(text), .version = version_of(status)};
}

namespace {

enum class Locking { held, busy, unsupported };

/// One try, which never waits: a caller that waits for the lock does so without holding a thread.
Locking try_lock(const Descriptor& file) {
    if (uninterrupted([&] { return ::flock(file.get(), LOCK_EX | LOCK_NB); }) == 0)
        return Locking::held;
    if (errno == ENOLCK || errno == EOPNOTSUPP)
        return Locking::unsupported;
    if (errno != EWOULDBLOCK)
        fail_with_errno();
    return Locking::busy;
}

/// Whether the path still names the open file, and not one that has taken its place.
bool still_named(const Descriptor& file, const fs::path& path) noexcept {
    struct stat named {};
    struct stat held {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(file.get(), &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

} // namespace

FileLock::FileLock(fs::path path) : path_(std::move(path)) {}

FileLock::~FileLock() = default;

LockOutcome FileLock::try_with(const std::function<void(const HeldLock&)>& work) {
    if (!file_) {
        require_private(status_of(open_or_create_folder(path_.parent_path())), path_.parent_path());
        // Not through a link, which could make the client create a file elsewhere.
        auto opened = try_open(path_, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
        if (!opened && errno == ELOOP)
            fail_as_no_file(path_);
        // Also when there is no such file yet, and the folder's own mode keeps it from being made.
        if (!opened && errno == EACCES) {
            struct stat found {};
            if (::lstat(path_.c_str(), &found) == 0)
                require_private(found, path_);
            fail("{} cannot be opened: {}", path_.string(), describe_os_error({EACCES, std::generic_category()}));
        }
        if (!opened)
            fail_with_errno();
        const auto status = status_of(*opened);
        if (!S_ISREG(status.st_mode))
            fail_as_no_file(path_);
        require_private(status, path_);
        file_ = std::make_unique<Descriptor>(std::move(*opened));
    }

    const auto locking = try_lock(*file_);
    if (locking == Locking::busy)
        return LockOutcome::busy;
    // Closing the file releases the lock, also when `work` throws; the next try opens the path's file afresh.
    const auto file = std::move(file_);
    if (locking == Locking::unsupported) {
        work(HeldLock{.exclusive = false});
        return LockOutcome::done;
    }
    // A file removed or replaced while this one waited is locked by no one else: the path's file is the lock now.
    const HeldLock held{.still_held = [&] { return still_named(*file, path_); }};
    if (!held.still_held())
        return LockOutcome::busy;
    work(held);
    return LockOutcome::done;
}

namespace {

/// Each draft's name is one that no file has: a name that every save shares would be another program's file as well,
/// for whoever makes one of that name beside the file.
fs::path draft_name(const fs::path& target, std::uint32_t number) {
    return fs::path(target) += fmt::format(".{:08x}.tmp", number);
}

bool is_draft_name(const fs::path& target, const fs::path& candidate) {
    const auto prefix = target.filename().string() + ".";
    const auto name = candidate.filename().string();
    constexpr std::size_t digits = 8;
    if (name.size() != prefix.size() + digits + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp"))
        return false;
    return std::ranges::all_of(name.substr(prefix.size(), digits), [](char digit) {
        return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
    });
}

/// A draft of the file's new content, beside it. Removed when it is dropped before it has taken the file's place. It is
/// locked while it lives, so that another save can tell it from one that a killed save left.
class Draft {
public:
    explicit Draft(const fs::path& target) {
        std::random_device random;
        for (;;) {
            path_ = draft_name(target, random());
            if (auto file = try_open(path_, O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR)) {
                file_.emplace(std::move(*file));
                // Where the file system has no locks, no draft is ever taken for an abandoned one.
                ::flock(file_->get(), LOCK_EX | LOCK_NB);
                return;
            }
            if (errno != EEXIST)
                fail_with_errno();
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    // Another writer, whose lock was broken, may have removed this draft, and a file of the same name taken its place.
    ~Draft() {
        if (file_ && in_place())
            ::unlink(path_.c_str());
    }

    [[nodiscard]] const Descriptor& file() const { return *file_; }

    /// Whether the draft's name is still this draft's.
    [[nodiscard]] bool in_place() const noexcept { return still_named(*file_, path_); }

    void put_in_place_of(const fs::path& target) {
        checked([&] { return ::rename(path_.c_str(), target.c_str()); });
        file_.reset();
    }

private:
    fs::path path_;
    std::optional<Descriptor> file_;
};

/// Removes the drafts beside the file that saves left when they were killed: files of a draft's name, of this user,
/// that no save holds locked. Best effort: a draft that stays costs only its room.
void remove_abandoned_drafts(const fs::path& target) {
    std::error_code unlisted;
    for (fs::directory_iterator entry(target.parent_path(), unlisted), end; !unlisted && entry != end;
         entry.increment(unlisted)) {
        const auto& candidate = entry->path();
        if (!is_draft_name(target, candidate))
            continue;
        const auto draft = try_open(candidate, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        struct stat status {};
        if (!draft || ::fstat(draft->get(), &status) < 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        if (::flock(draft->get(), LOCK_EX | LOCK_NB) == 0 && still_named(*draft, candidate))
            ::unlink(candidate.c_str());
    }
}

/// The version of the file at the path now.
FileVersion version_at(const fs::path& path) {
    struct stat status {};
    if (::stat(system_name(path), &status) == 0)
        return version_of(status);
    if (errno == ENOENT)
        return {};
    fail_with_errno();
}

} // namespace

Replacement replace_private_file(const fs::path& path, std::string_view text, const HeldLock& lock,
                                 const std::optional<FileVersion>& replaced) {
    const auto target = behind_links(path);
    const auto folder = open_or_create_folder(target.parent_path());
    require_private(status_of(folder), target.parent_path());

    // Under a lock no other save is under way, but for one whose lock was broken: its draft is locked, and stays.
    if (lock.exclusive)
        remove_abandoned_drafts(target);
    try {
        Draft draft(target);
        write_all(draft.file(), text);
        checked([&] { return ::fsync(draft.file().get()); });
        if (!lock.still_held() || !draft.in_place() || (replaced && version_at(target) != *replaced))
            return Replacement::withheld;
        draft.put_in_place_of(target);
    } catch (const Failure&) {
        // Under a lock that no longer holds, another writer may have removed the draft.
        if (!lock.still_held())
            return Replacement::withheld;
        throw;
    }
    sync_folder(folder);
    return Replacement::done;
}

} // namespace tarn::platform
