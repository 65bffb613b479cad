#include "platform/files.hpp"

#include "support/failure_of.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <future>

namespace tarn::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::failure_of;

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
    EXPECT_EQ(read_text_file_if_present(folder / "no/such.txt"), std::nullopt);

    fs::create_symlink(file, file);
    EXPECT_EQ(failure_of([&] { read_text_file_if_present(file); }), "Too many levels of symbolic links (os error 40)");
}

TEST_F(Files, ReplacingCreatesFoldersAndAPrivateFile) {
    const auto nested = folder / "a/b/file.txt";
    replace_private_file(nested, "first", alone);
    fs::permissions(nested, fs::perms::all);
    write_text_file(folder / "a/b/file.txt.tmp", "left by a save that was cut short");

    replace_private_file(nested, "second", alone);

    EXPECT_EQ(read_text_file(nested), "second");
    EXPECT_EQ(fs::status(nested).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(nested.parent_path())), 1);
}

TEST_F(Files, ReplacingKeepsALink) {
    write_text_file(file, "old");
    fs::create_symlink(file, folder / "link");

    replace_private_file(folder / "link", "new", alone);

    EXPECT_EQ(read_text_file(file), "new");
}

// Two writers at once, as when the lock between them was broken: the second takes the draft's name while the first is
// about to put its draft in place. The first must not put the second's draft in place, and answer that it saved.
TEST_F(Files, AReplacementWhoseDraftWasTakenIsWithheld) {
    std::promise<void> second_drafted;
    std::promise<void> first_done;
    std::future<Replacement> second;
    const HeldLock first_lock{.still_held = [&] {
        second = std::async(std::launch::async, [&] {
            const HeldLock second_lock{.still_held = [&] {
                second_drafted.set_value();
                first_done.get_future().wait();
                return true;
            }};
            return replace_private_file(file, "second", second_lock);
        });
        second_drafted.get_future().wait();
        return true;
    }};

    const auto first = replace_private_file(file, "first", first_lock);
    first_done.set_value();

    EXPECT_EQ(first, Replacement::withheld);
    EXPECT_EQ(second.get(), Replacement::done);
    EXPECT_EQ(read_text_file(file), "second");
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1);
}

// A draft's name that cannot be taken is a failure under a lock that holds, and could be another writer's draft under
// one that was broken, which is then worth another try.
TEST_F(Files, AReplacementThatFailsUnderABrokenLockIsWithheld) {
    replace_private_file(file, "old", alone);
    fs::create_directory(folder / "file.txt.tmp");
    const HeldLock broken{.still_held = [] { return false; }};

    EXPECT_EQ(replace_private_file(file, "new", broken), Replacement::withheld);
    EXPECT_EQ(failure_of([&] { replace_private_file(file, "new", alone); }), "File exists (os error 17)");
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
