/*
 * Tests how a store keeps refresh tokens and profile changes in a real profiles.json in a
 * temporary folder. A test opens one or more stores on that file, with a keyring function in place
 * of the desktop's, and drives their tasks with run_task, or on an io_context of its own where a
 * call must overlap another. Two stores on the one file act as two running clients. What was kept
 * is then read back through a store or from the raw text of the file.
 */
#include "store/store.hpp"

#include "platform/files.hpp"
#include "support/failure_of.hpp"
#include "support/run_task.hpp"
#include "support/temporary_folder.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_future.hpp>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace tarn {
namespace {

using testing::failure_of;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::run_task;
using Secrets = platform::KeyringSecrets;
/// These tests save tokens for profiles that the file does not list, as a sign-in on an unsaved profile does.
constexpr auto unlisted = Store::Listing::unlisted;

ConnectionProfile profile(std::string id) {
    return {.id = std::move(id), .label = "Server", .baseUrl = "https://a.example", .pinnedServerIdentity = "ab"};
}

/// A keyring that is empty at every start.
Secrets forgetful_keyring(const std::string& first_secret) {
    // The answer is the very secret offered, as if it had just been kept. Two stores opened with
    // this share no key, so the second does not open what the first sealed.
    return {.secrets = {first_secret}};
}

class SavedTokens : public ::testing::Test {
protected:
    // The store asks for the path through a function that reads the fixture's member, so a store
    // must not outlive the test that opened it.
    Store open_store(platform::Sealer::Keyring keyring = forgetful_keyring) {
        return {[this] { return file; }, std::move(keyring)};
    }

    testing::TemporaryFolder folder;
    std::filesystem::path file = folder / "profiles.json";
};

TEST_F(SavedTokens, EachProfileKeepsItsLatest) {
    auto store = open_store();
    run_task(store.save_refresh_token(profile("a"), "first", unlisted));
    // Ids that differ only in case are two profiles: this save must leave the token of a alone,
    // and removing a must later leave this one.
    run_task(store.save_refresh_token(profile("A"), "other", unlisted));
    run_task(store.save_refresh_token(profile("a"), "second", unlisted));
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), "second");

    run_task(store.remove_saved_refresh_token("a"));
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), std::nullopt);
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("A"))), "other");
}

TEST_F(SavedTokens, OneInTheClearServesUntilTheNextSaveSealsIt) {
    // The key a stands twice in the object, and the last one counts: the load gives clear-token,
    // not overridden.
    platform::write_text_file(file, R"({"profiles":[],"refreshTokens":{"a":"overridden","a":"clear-token"}})");
    auto store = open_store();
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), "clear-token");

    run_task(store.save_refresh_token(profile("a"), "clear-token", unlisted));

    // Only the raw text shows the sealing, since a load gives the same token whether it was sealed
    // or not.
    EXPECT_THAT(platform::read_text_file(file), Not(HasSubstr("clear-token")));
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), "clear-token");
}

TEST_F(SavedTokens, OneThatCannotBeOpenedCountsAsNoneAndStays) {
    // This store is gone at the end of the statement, and its key with it. The store opened below
    // gets another key and so finds a token that it cannot open.
    run_task(open_store().save_refresh_token(profile("a"), "token", unlisted));
    const auto saved = platform::read_text_file(file);

    EXPECT_EQ(run_task(open_store().load_saved_refresh_token(profile("a"))), std::nullopt);
    EXPECT_EQ(platform::read_text_file(file), saved);
}

TEST_F(SavedTokens, TheStoreIsFreeWhileTheKeyringIsAwaited) {
    std::promise<void> asked;
    std::promise<Secrets> answer;
    // The function blocks its caller until the test gives the answer. It may be asked just once,
    // as a second set_value would throw.
    auto store = open_store([&asked, secrets = answer.get_future().share()](const std::string&) {
        asked.set_value();
        return secrets.get();
    });
    auto saving =
        std::async(std::launch::async, [&] { run_task(store.save_refresh_token(profile("a"), "token", unlisted)); });
    // From here on the save is known to be waiting for the keyring, so the update below really
    // overlaps it.
    asked.get_future().wait();

    run_task(store.update([](ProfileStore& content) {
        EXPECT_THAT(content.refreshTokens.value, ::testing::IsEmpty());
        content.lastSelectedProfileId = "meanwhile";
    }));
    answer.set_value({});
    saving.get();

    // Holds only if the save, on finishing, adds its token to the content as it is now, not as it
    // was before the update.
    EXPECT_EQ(store.load().lastSelectedProfileId, "meanwhile");
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), "token");
}

// What a key in memory sealed would be lost at the next start, while the keyring may yet keep a key.
TEST_F(SavedTokens, ATokenIsSavedOnlyOnceTheKeyringHasAnsweredWithItsKey) {
    const auto key = platform::CipherKey::generate().to_text();
    std::promise<Secrets> answer;
    auto store = open_store([secrets = answer.get_future().share()](const std::string&) { return secrets.get(); });
    store.set_keyring_patience(std::chrono::milliseconds(1));
    boost::asio::io_context context;
    const auto answered = [&](auto& call) {
        // Steps the context only until this call is ready, since a plain run() could wait for work
        // that goes on after the failure and needs the keyring's answer. A context that ran out of
        // work runs nothing more until it is restarted.
        for (context.restart(); call.wait_for(std::chrono::seconds(0)) != std::future_status::ready;)
            context.run_one();
        return failure_of([&] { call.get(); });
    };
    const auto save = [&](const std::string& id, const std::string& token) {
        auto call = boost::asio::co_spawn(context, store.save_refresh_token(profile(id), token, unlisted),
                                          boost::asio::use_future);
        return answered(call);
    };

    const std::string late =
        "The desktop's keyring has not answered yet: the sign-in is kept if it answers while TARN Client runs.";
    // These three saves fail in time but stay pending: the second replaces the first, and the
    // removal below cancels the third. Once the keyring answers, only latest may reach the file.
    EXPECT_EQ(save("a", "superseded"), late);
    EXPECT_EQ(save("a", "latest"), late);
    EXPECT_EQ(save("b", "removed"), late);
    auto removal = boost::asio::co_spawn(context, store.remove_saved_refresh_token("b"), boost::asio::use_future);
    EXPECT_EQ(answered(removal), "(no failure)");
    EXPECT_THAT(store.load().refreshTokens.value, ::testing::IsEmpty());

    answer.set_value({.secrets = {key}});
    // Lets the pending saves finish before another store reads the file.
    context.restart();
    context.run();
    auto next_start = open_store([&](const std::string&) { return Secrets{.secrets = {key}}; });
    EXPECT_EQ(run_task(next_start.load_saved_refresh_token(profile("a"))), "latest");
    EXPECT_THAT(next_start.load().refreshTokens.value, ::testing::ElementsAre(::testing::Key("a")));
}

TEST_F(SavedTokens, OverlappingOperationsLoseNoChange) {
    constexpr std::size_t thread_count = 4;
    constexpr std::size_t rounds = 10;
    auto store = open_store();
    const auto work = [&](std::size_t thread) {
        for (std::size_t round = 0; round < rounds; ++round) {
            // Each id is used once, such as 2-7 for round 7 of thread 2, so a lost write shows as
            // a count below 4 * 10 = 40.
            const auto id = fmt::format("{}-{}", thread, round);
            run_task(store.update([&](ProfileStore& content) { content.profiles.push_back(profile(id)); }));
            run_task(store.save_refresh_token(profile(id), id, unlisted));
            EXPECT_EQ(run_task(store.load_saved_refresh_token(profile(id))), id);
        }
    };

    std::vector<std::jthread> threads(thread_count);
    for (std::size_t thread = 0; thread < thread_count; ++thread)
        threads[thread] = std::jthread(work, thread);
    // Destroying a jthread joins it, so the counts are read after the last write.
    threads.clear();

    EXPECT_EQ(store.load().profiles.size(), thread_count * rounds);
    EXPECT_EQ(store.load().refreshTokens.value.size(), thread_count * rounds);
}

TEST_F(SavedTokens, AnUpdateFailsUnchangedWhileAnotherHoldsTheFile) {
    auto holder = open_store();
    auto other = open_store();
    // No patience at all: an update gives up as soon as it finds the file held.
    other.set_lock_patience({});
    const auto select = [&](Store& store, std::string id) {
        run_task(store.update([&](ProfileStore& content) { content.lastSelectedProfileId = std::move(id); }));
    };

    // A token that the server gave cannot be asked for again, so its save goes on once the holder lets go.
    boost::asio::io_context saves;
    // Spawning only queues the save. It starts when the loop below steps the context, by which
    // time the holder has the file.
    auto saving = boost::asio::co_spawn(saves, other.save_refresh_token(profile("a"), "token", unlisted),
                                        boost::asio::use_future);
    run_task(holder.update([&](ProfileStore& content) {
        content.lastSelectedProfileId = "held";
        EXPECT_EQ(failure_of([&] { select(other, "other"); }),
                  "Another running TARN Client is using profiles.json, so nothing was changed. Try again in a moment.");
        // Stops at the failure and leaves the save's later tries queued in the context, for the
        // run at the end to finish.
        while (saving.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            saves.run_one();
        EXPECT_EQ(failure_of([&] { saving.get(); }), "Another running TARN Client is using profiles.json: the sign-in "
                                                     "is kept if it lets go while TARN Client runs.");
    }));

    EXPECT_EQ(other.load().lastSelectedProfileId, "held");
    EXPECT_THAT(other.load().refreshTokens.value, ::testing::IsEmpty());
    select(other, "other");
    EXPECT_EQ(holder.load().lastSelectedProfileId, "other");
    saves.run();
    EXPECT_THAT(other.load().refreshTokens.value, ::testing::SizeIs(1));
}

// Fifty at once, on one thread: none holds it while it waits, none gets a deadline of its own once those before it
// have failed, and only the first tries for the file meanwhile, while the others sleep until their turn.
TEST_F(SavedTokens, UpdatesBehindAnotherProcessShareOneDeadlineAndHoldNoThread) {
    constexpr std::chrono::milliseconds patience{300};
    constexpr std::size_t count = 50;
    auto holder = open_store();
    auto waiting = open_store();
    waiting.set_lock_patience(patience);

    run_task(holder.update([&](ProfileStore& /*content*/) {
        boost::asio::io_context context;
        std::vector<std::future<void>> updates;
        const auto called = std::chrono::steady_clock::now();
        for (std::size_t index = 0; index < count; ++index) {
            auto update = waiting.update([](ProfileStore& content) { content.lastSelectedProfileId = "lost"; });
            updates.push_back(boost::asio::co_spawn(context, std::move(update), boost::asio::use_future));
        }
        const auto steps = context.run();
        for (auto& update : updates)
            EXPECT_THROW(update.get(), Failure);
        // Fifty deadlines one after another would take 50 * 300 ms = 15 s, while a shared one ends
        // within 600 ms.
        EXPECT_LT(std::chrono::steady_clock::now() - called, 2 * patience);
        // The first one's tries, and a few steps for each update. Each that polled would take one every few ms.
        EXPECT_LT(steps, 10 * count + patience / std::chrono::milliseconds(2));
    }));
    EXPECT_EQ(waiting.load().lastSelectedProfileId, std::nullopt);
}

TEST_F(SavedTokens, ADeletionHidesTheTokenFromItsCallOn) {
    auto store = open_store();
    run_task(store.save_refresh_token(profile("a"), "a", unlisted));
    run_task(store.save_refresh_token(profile("b"), "b", unlisted));

    // Only makes the task. The token must be hidden already, before any step of the deletion has
    // run.
    auto deletion = store.delete_profile("a");
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), std::nullopt);
    run_task(std::move(deletion));
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), std::nullopt);

    // One that never ran hides nothing once it is gone.
    { const auto never_run = store.delete_profile("b"); }
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("b"))), "b");
}

// A second client that locks a lock file put in place of the held one saves at once. The first must not then write
// over that save with the content that it read before.
TEST_F(SavedTokens, ALockFileReplacedDuringAnUpdateCostsNoSave) {
    auto first = open_store();
    auto second = open_store();
    const auto lock_file = std::filesystem::path(file) += ".lock";
    int runs = 0;

    run_task(first.update([&](ProfileStore& content) {
        // Only the first run swaps the lock file. Doing so on each run could make every one of
        // them start over.
        if (++runs == 1) {
            platform::write_text_file(folder / "new.lock", "");
            // The rename gives the name to a new file, while the first store's lock stays on the
            // old one. The nested update therefore gets its lock without waiting for the first.
            std::filesystem::rename(folder / "new.lock", lock_file);
            run_task(second.update([](ProfileStore& meanwhile) { meanwhile.profiles.push_back(profile("second")); }));
        }
        content.profiles.push_back(profile("first"));
    }));

    // The first run's result is dropped, and the function runs again on the content that the
    // second store saved. So the profile first appears once, and after second.
    EXPECT_EQ(runs, 2);
    const auto saved = first.load().profiles;
    EXPECT_THAT(saved, ::testing::ElementsAre(::testing::Field(&ConnectionProfile::id, "second"),
                                              ::testing::Field(&ConnectionProfile::id, "first")));
}

// A sync tool or an editor does not take the lock: it renames its own copy over the file while a save is under way.
TEST_F(SavedTokens, AFileThatAnotherProgramReplacedDuringAnUpdateIsNotOverwritten) {
    auto store = open_store();
    run_task(store.update([](ProfileStore& content) { content.profiles.push_back(profile("before")); }));
    int runs = 0;

    run_task(store.update([&](ProfileStore& content) {
        if (++runs == 1) {
            platform::write_text_file(folder / "copy", R"({"profiles":[{"id":"theirs","label":"","baseUrl":""}]})");
            std::filesystem::rename(folder / "copy", file);
        }
        content.lastSelectedProfileId = "mine";
    }));

    EXPECT_EQ(runs, 2);
    const auto saved = store.load();
    // The other program's content wins as a whole: the profile before is not brought back, and the
    // selection is applied on top of theirs.
    EXPECT_THAT(saved.profiles, ::testing::ElementsAre(::testing::Field(&ConnectionProfile::id, "theirs")));
    EXPECT_EQ(saved.lastSelectedProfileId, "mine");
}

TEST_F(SavedTokens, ARefusedTokenIsRemovedOnlyWhileItIsTheOneSaved) {
    auto store = open_store();
    run_task(store.save_refresh_token(profile("a"), "sent", unlisted));
    const auto sent = run_task(store.load_saved_token(profile("a")));
    ASSERT_TRUE(sent);
    run_task(store.save_refresh_token(profile("a"), "newer", unlisted));

    // True means that another token has taken the place of the one sent, and that one stays.
    // False, below, means that the given token was still the saved one and is now removed.
    EXPECT_TRUE(run_task(store.remove_saved_token_unless_replaced("a", *sent)));
    const auto newer = run_task(store.load_saved_token(profile("a")));
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->token, "newer");

    EXPECT_FALSE(run_task(store.remove_saved_token_unless_replaced("a", *newer)));
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), std::nullopt);
}

// The saved token was sealed with the keyring's key: one sealed with a key in memory in its place opens in no later
// run.
TEST_F(SavedTokens, WhileTheKeyringWithholdsItsKeysATokenLastsTheRunAndTheSavedOneStays) {
    const std::string saved = R"({"profiles":[],"refreshTokens":{"a":"sealed v1 00","b":"sealed v1 00"}})";
    platform::write_text_file(file, saved);
    auto store = open_store([](const std::string&) { return Secrets{.withheld = 1}; });
    const auto save = [&](const std::string& id, const std::string& token) {
        return failure_of([&] { run_task(store.save_refresh_token(profile(id), token, unlisted)); });
    };
    const std::string locked = "The desktop's keyring is locked: the sign-in is kept only while TARN Client runs.";

    // The save reports a failure, yet the token is held in memory and the load below gives it.
    EXPECT_EQ(save("a", "refused"), locked);
    const auto refused = run_task(store.load_saved_token(profile("a")));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->token, "refused");
    EXPECT_FALSE(run_task(store.remove_saved_token_unless_replaced("a", *refused)));
    // With the token of this run removed, what is left is the sealed one, which cannot be opened
    // and so counts as none.
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), std::nullopt);

    EXPECT_EQ(save("a", "signed out"), locked);
    EXPECT_EQ(save("b", "deleted"), locked);
    EXPECT_EQ(platform::read_text_file(file), saved);
    // Signing out and deleting, unlike the refusal above, must clear both places: the token in
    // memory and the sealed one in the file.
    run_task(store.remove_saved_refresh_token("a"));
    run_task(store.delete_profile("b"));
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("a"))), std::nullopt);
    EXPECT_EQ(run_task(store.load_saved_refresh_token(profile("b"))), std::nullopt);
    EXPECT_THAT(store.load().refreshTokens.value, ::testing::IsEmpty());
}

} // namespace
} // namespace tarn
