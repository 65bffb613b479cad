#include "net/deadline.hpp"
#include "net/http_client.hpp"
#include "net/name_lookup.hpp"
#include "net/tcp.hpp"
#include "support/failure_of.hpp"
#include "support/run_task.hpp"

#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <semaphore>

namespace {

std::binary_semaphore hanging_lookup_may_end(0);

} // namespace

/// Takes the place of the system's lookup, so that the tests' names behave the same everywhere and ask no name server.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    const std::string_view asked = name;
    if (asked == "hangs.test")
        hanging_lookup_may_end.acquire();
    if (asked != "loopback.test")
        return EAI_NONAME;
    // Without a name, the system answers with the loopback address of each family.
    return reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"))(nullptr, service, hints, found);
}

namespace tarn::net {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using testing::failure_of;
using testing::run_task;

TEST(Waiting, ATimeOutCoversALookupThatHangsAndHoldsUpNoOther) {
    ProbeClient client(Timeout(1));
    EXPECT_EQ(failure_of([&] { run_task(client.get("https://hangs.test/a")); }),
              "error sending request for url (https://hangs.test/a)");
    EXPECT_FALSE(run_task(look_up(parse_url("https://loopback.test"))).empty());
    // The lookup now ends with nobody waiting, and its context gone.
    hanging_lookup_may_end.release();
}

TEST(Waiting, TheLongestTimeOutDoesNotWrapAround) {
    EXPECT_EQ(run_task(run_within(Timeout::max(), sleep_for(Timeout(1)))), Outcome::finished);
    EXPECT_EQ(run_task(run_within(Timeout(1), sleep_for(Timeout::max()))), Outcome::timed_out);
}

Task<> connect_and_check(Url url) {
    const auto socket = co_await connect_tcp(url, std::nullopt);
    tcp::no_delay no_delay;
    socket.get_option(no_delay);
    EXPECT_TRUE(no_delay);
    EXPECT_EQ(socket.remote_endpoint().port(), url.port);
}

/// A name of both families whose port is open on IPv4 alone.
class DualStackName : public ::testing::Test {
protected:
    asio::thread_pool pool{4};
    tcp::acceptor acceptor{pool, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
    Url url = parse_url(fmt::format("https://loopback.test:{}", acceptor.local_endpoint().port()));
};

TEST_F(DualStackName, IsReachedByTheFamilyThatAnswers) {
    run_task(connect_and_check(url));
}

TEST_F(DualStackName, EveryConnectEndsWhereverItsTimeOutStrikes) {
    std::vector<std::future<Outcome>> outcomes;
    for (unsigned index = 0; index < 200; ++index) {
        auto task = run_within(Timeout(index % 4), connect_and_check(url));
        outcomes.push_back(asio::co_spawn(asio::make_strand(pool), std::move(task), asio::use_future));
    }
    for (auto& outcome : outcomes)
        EXPECT_NO_THROW(outcome.get());
    // Returns only when no timer, socket or lookup is still waited for.
    pool.join();
}

} // namespace
} // namespace tarn::net
