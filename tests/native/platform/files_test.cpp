#include "platform/files.hpp"

#include "support/failure_of.hpp"
#include "support/temporary_folder.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <limits>

namespace tarn::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::failure_of;
constexpr auto unbounded = std::numeric_limits<std::uint64_t>::max();

/// The lock of a caller that is the only writer.
const HeldLock alone{};

class Files : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;
    fs::path file = folder / "file.txt";
};

TEST_F(Files, TextComesBackByteForByte) {
    for (const auto& text : {std::string(100'000, 'x'), "\uFEFFa\r\n\0\U0001F411"s, ""s}) {
        write_text_file(file, text);
        EXPECT_EQ(read_text_file(file), text);
    }
}

TEST_F(Files, ReadsAFileThatReportsNoSize) {
    EXPECT_THAT(read_text_file("/proc/self/limits"), ::testing::HasSubstr("Max realtime timeout"));
}

TEST_F(Files, RefusesBytesThatAreNotUtf8) {
    for (const auto* bytes : {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        write_text_file(file, bytes);
        EXPECT_EQ(failure_of([&] { read_text_file(file); }), "stream did not contain valid UTF-8");
    }
}

TEST_F(Files, FailsWithTheSystemsText) {
    EXPECT_EQ(failure_of([&] { read_text_file(file); }), "No such file or directory (os error 2)");
    EXPECT_EQ(failure_of([&] { read_text_file(folder.path()); }), "Is a directory (os error 21)");
    EXPECT_EQ(failure_of([&] { write_text_file(file / "a", ""); }), "No such file or directory (os error 2)");
    // A device would take the text, or fail, or never answer: none is written to.
    EXPECT_EQ(failure_of([&] { write_text_file("/dev/full", "a"); }), "/dev/full is not a regular file");
    EXPECT_EQ(failure_of([&] { write_text_file(file.string() + "\0.json"s, ""); }),
              "file name contained an unexpected NUL byte");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(Files, OnlyAMissingFileIsAbsent) {
    EXPECT_EQ(read_private_file(folder / "no/such.txt", unbounded).text, std::nullopt);
    EXPECT_EQ(read_private_file(file, unbounded).version, FileVersion{});

    fs::create_symlink(file, file);
    EXPECT_EQ(failure_of([&] { read_private_file(file, unbounded); }),
              "Too many levels of symbolic links (os error 40)");
}

TEST_F(Files, ReplacingCreatesFoldersAndAPrivateFile) {
    const auto nested = folder / "a/b/file.txt";
    replace_private_file(nested, "first", alone);
    fs::permissions(nested, fs::perms::all);

    replace_private_file(nested, "second", alone);

    EXPECT_EQ(read_text_file(nested), "second");
    EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(nested.parent_path())), 1);
}

TEST_F(Files, ReplacingRemovesOnlyTheDraftsThatKilledSavesLeft) {
    const auto left = folder / "file.txt.0123abcd.tmp";
    const auto others = {"file.txt.tmp", "file.txt.0123ABCD.tmp", "file.txt.0123abcd.tmp.x", "other.txt.0123abcd.tmp"};
    for (const auto* name : others)
        write_text_file(folder / name, "another program's");
    // A save under way, whose lock was broken, holds its draft locked.
    const auto live = folder / "file.txt.89abcdef.tmp";
    write_text_file(live, "");
    const auto live_file = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(live_file, LOCK_EX), 0);

    // Where other clients may be at the same work, even a draft of its name may be theirs.
    write_text_file(left, "");
    replace_private_file(file, "unlocked", HeldLock{.exclusive = false});
    EXPECT_TRUE(fs::exists(left));
    replace_private_file(file, "locked", alone);

    EXPECT_FALSE(fs::exists(left));
    for (const auto* name : others)
        EXPECT_EQ(read_text_file(folder / name), "another program's");
    EXPECT_TRUE(fs::exists(live));
    ::close(live_file);
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 6);
}

// A data folder of the user's own that the user may not write to. Root may write anywhere, so the lock is tried by
// another user, in a process of its own.
TEST_F(Files, ALockFileThatCannotBeMadeIsNamedWithTheReason) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as another user";
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(::chown(folder.path().c_str(), nobody, nobody), 0);
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto lock_path = folder / "file.txt.lock";
    const auto lock_as_nobody = [&] {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            std::_Exit(2);
        FileLock lock(lock_path);
        const auto failure = failure_of([&] { lock.try_with([](const HeldLock&) {}); });
        std::fputs(failure.c_str(), stderr);
        std::_Exit(failure == lock_path.string() + " cannot be opened: Permission denied (os error 13)" ? 0 : 1);
    };
    EXPECT_EXIT(lock_as_nobody(), ::testing::ExitedWithCode(0), "");
}

TEST_F(Files, ReplacingKeepsALink) {
    write_text_file(file, "old");
    fs::create_symlink(file, folder / "link");

    replace_private_file(folder / "link", "new", alone);

    EXPECT_EQ(read_text_file(file), "new");
}

// Another program, such as a sync tool or an editor, that puts its own copy in place of the file while a save is
// under way: just before the draft would take the file's place.
TEST_F(Files, AReplacementOfAFileThatChangedSinceItWasReadIsWithheld) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"renamed over",
         [&] {
             write_text_file(folder / "copy", "theirs");
             fs::rename(folder / "copy", file);
         }},
        {"written in place", [&] { write_text_file(file, "theirs, longer"); }},
        {"removed", [&] { fs::remove(file); }},
    };
    for (const auto& [change, make] : changes) {
        replace_private_file(file, "read", alone);
        const auto read = read_private_file(file, unbounded);
        const HeldLock changed_meanwhile{.still_held = [&] {
            make();
            return true;
        }};

        EXPECT_EQ(replace_private_file(file, "mine", changed_meanwhile, read.version), Replacement::withheld) << change;
        EXPECT_NE(read_private_file(file, unbounded).text, "mine") << change;
        EXPECT_EQ(replace_private_file(file, "mine", alone, read_private_file(file, unbounded).version),
                  Replacement::done);
    }

    // One that was absent when it was read, and another program has made since.
    fs::remove(file);
    const auto absent = read_private_file(file, unbounded);
    EXPECT_EQ(absent.text, std::nullopt);
    const HeldLock made_meanwhile{.still_held = [&] {
        write_text_file(file, "theirs");
        return true;
    }};
    EXPECT_EQ(replace_private_file(file, "mine", made_meanwhile, absent.version), Replacement::withheld);
    EXPECT_EQ(read_text_file(file), "theirs");
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1);
}

// A failure under a lock that no longer holds may come of another writer's work, which is then worth another try.
TEST_F(Files, AReplacementThatFailsUnderABrokenLockIsWithheld) {
    replace_private_file(file, "old", alone);

    const auto fail_beyond_the_size_limit = [&] {
        const rlimit limit{.rlim_cur = 1000, .rlim_max = 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        const HeldLock broken{.still_held = [] { return false; }};
        std::_Exit(replace_private_file(file, std::string(2000, 'x'), broken) == Replacement::withheld ? 0 : 1);
    };
    EXPECT_EXIT(fail_beyond_the_size_limit(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(read_text_file(file), "old");
}

TEST_F(Files, AWriteThatStopsPartWayLeavesTheOldFileWhole) {
    replace_private_file(file, "old", alone);

    const auto save_beyond_the_size_limit = [&] {
        const rlimit limit{.rlim_cur = 1000, .rlim_max = 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto failure = failure_of([&] { replace_private_file(file, std::string(2000, 'x'), alone); });
        std::_Exit(failure == "File too large (os error 27)" ? 0 : 1);
    };
    EXPECT_EXIT(save_beyond_the_size_limit(), ::testing::ExitedWithCode(0), "");

    EXPECT_EQ(read_text_file(file), "old");
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1);
}

} // namespace
} // namespace tarn::platform
