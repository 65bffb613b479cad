#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole text files. Every operation fails with the system's text alone: "Permission denied (os error 13)".
namespace tarn::platform {

/// The file's bytes, which must be UTF-8. A byte order mark stays in the text.
std::string read_text_file(const std::filesystem::path& path);

/// Like `read_text_file`, but nothing when there is no such file. A file that cannot be reached is a failure.
std::optional<std::string> read_text_file_if_present(const std::filesystem::path& path);

/// Creates or truncates the file and writes the text. Creates no folder, and does not wait for the disk.
void write_text_file(const std::filesystem::path& path, std::string_view text);

/// Replaces the file with one that only its owner may read, creating the folders above it. Whenever the program or
/// the machine stops, the file holds either its old content or the new; on return the new content is on the disk.
void replace_private_file(const std::filesystem::path& path, std::string_view text);

enum class LockOutcome { done, busy };

/// Runs `work` while holding an advisory lock on the file at `path`, which every process that asks for the same lock
/// honours, and which the system releases when the process ends. Creates the file, and the folders above it, and
/// leaves them. Runs nothing and answers `busy` when another holder keeps the lock for longer than `patience`.
LockOutcome with_file_lock(const std::filesystem::path& path, std::chrono::milliseconds patience,
                           const std::function<void()>& work);

} // namespace tarn::platform
