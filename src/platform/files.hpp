#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// Whole text files. Every operation fails with the system's text alone: "Permission denied (os error 13)".
namespace tarn::platform {

/// The file's bytes, which must be UTF-8. A byte order mark stays in the text. Anything but a file or a folder (after
/// links) is refused at once: a FIFO would never end, and a device such as /dev/zero would never stop filling memory.
/// So is a file of more than `largest` bytes, with its size and the limit.
std::string read_text_file(const std::filesystem::path& path,
                           std::uint64_t largest = std::numeric_limits<std::int64_t>::max());

/// Creates or truncates the file and writes the text. Creates no folder, and does not wait for the disk. Anything but a
/// file (after links) is refused, as by `read_text_file`: a FIFO could wait for ever, and a device take the text.
void write_text_file(const std::filesystem::path& path, std::string_view text);

/// Which file stood at a path when it was read, and in which state. Another program that renames its own copy over
/// the path, or writes into the file, leaves another version there.
struct FileVersion {
    bool present = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_nanoseconds = 0;

    bool operator==(const FileVersion&) const = default;
};

struct PrivateFile {
    /// Nothing when there is no such file.
    std::optional<std::string> text;
    FileVersion version;
};

/// Like `read_text_file`, but nothing when there is no such file, and for a file that only the current user may have
/// written: the file, and the folder that holds it (the one that a link leads to as well), must belong to the user, and
/// no one else may write to them. Fails, naming the path and what is wrong, when they do not, since another user could
/// then have put anything in it. A file that cannot be reached, or that is larger than `largest`, is a failure.
PrivateFile read_private_file(const std::filesystem::path& path, std::uint64_t largest);

/// What the work under a lock knows of it.
struct HeldLock {
    /// False where the file system has no locks: other processes may then be at the same work.
    bool exclusive = true;
    /// False once the lock's file has been removed or replaced, when a process that locks the path afresh locks another
    /// file, and the lock keeps no one out any more.
    std::function<bool()> still_held = [] { return true; };
};

enum class Replacement { done, withheld };

/// Replaces the file with one that only its owner may read, creating the folders above it; the folder that holds it
/// must be one that `read_private_file` accepts. Whenever the program or the machine stops, the file holds either its
/// old content or the new; on return the new content is on the disk. `lock` is the one that keeps other writers of the
/// file out. It is asked last whether it still holds, once the new content is ready: when it does not, or when this
/// call's draft is no longer at its name, the file stays as it was, and the answer is `withheld`. So it is, too, when
/// the call fails while the lock does not hold, and, given `replaced`, when the file at the path is no longer that
/// version just before the draft takes its place: another program has changed it, or renamed its own copy over it,
/// since it was read.
///
/// No file is replaced or removed but the file itself, the draft that this call created, and, while the lock is
/// exclusive, the drafts that killed saves left beside it: never a file that another program made, nor the draft of a
/// save still under way.
Replacement replace_private_file(const std::filesystem::path& path, std::string_view text, const HeldLock& lock,
                                 const std::optional<FileVersion>& replaced = std::nullopt);

enum class LockOutcome { done, busy };

class Descriptor;

/// An advisory lock on the file at `path`, which every process that asks for the same lock honours, and which the
/// system releases when the process ends. It is tried for as often as its holder likes, never waiting, and its file is
/// kept open meanwhile, as one who waits for it.
class FileLock {
public:
    explicit FileLock(std::filesystem::path path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Runs `work` while holding the lock, which is released on return. Creates the file, and the folders above it,
    /// and leaves them; the file must be a file of its own, not a link, and it and its folder the current user's own,
    /// as for `read_private_file`: another user could otherwise keep every save out. Runs nothing and answers `busy`
    /// when another holds the lock, or when the file was replaced while it was being locked, and a later try may
    /// succeed. Where the file system has no locks (an NFS home without a lock manager), `work` runs unlocked, as it
    /// would if the lock did not exist.
    LockOutcome try_with(const std::function<void(const HeldLock&)>& work);

private:
    std::filesystem::path path_;
    std::unique_ptr<Descriptor> file_;
};

} // namespace tarn::platform
