#include "net/name_lookup.hpp"

#include "base/failure.hpp"
#include "net/host.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <deque>
#include <mutex>
#include <thread>

namespace tarn::net {
namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

/// Where a lookup's thread leaves its result. The system's lookup cannot be interrupted, so the thread may outlive the
/// task that waits for it, and even the pool.
struct Mailbox {
    std::mutex mutex;
    asio::steady_timer* bell = nullptr; // Null once nobody waits.
    Addresses addresses;
    error_code error;
};

struct Job {
    std::string name;
    std::uint16_t port;
    std::shared_ptr<Mailbox> mailbox;
};

void look_up_and_ring(const Job& job) {
    const auto& mailbox = job.mailbox;
    {
        const std::scoped_lock lock(mailbox->mutex);
        // Its task has given up, at its time-out or because it was stopped.
        if (mailbox->bell == nullptr)
            return;
    }
    asio::io_context context;
    error_code error;
    const auto found =
        tcp::resolver(context).resolve(job.name, std::to_string(job.port), tcp::resolver::numeric_service, error);

    const std::scoped_lock lock(mailbox->mutex);
    mailbox->addresses.assign(found.begin(), found.end());
    mailbox->error = error;
    if (mailbox->bell == nullptr)
        return;
    // A timer is touched on its own strand only.
    asio::post(mailbox->bell->get_executor(), [mailbox] {
        if (mailbox->bell != nullptr)
            mailbox->bell->cancel();
    });
}

/// The threads that do the lookups: a few at most, however many requests there are, since a name server that drops
/// queries keeps each for many seconds. A thread ends when no lookup is left to do.
class LookupThreads : public std::enable_shared_from_this<LookupThreads> {
public:
    void add(Job job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (running_ == most_threads)
            return;
        // Detached, as its lookup may hang past the end of the process. It keeps the queue alive meanwhile.
        std::thread([self = shared_from_this()] { self->work(); }).detach();
        ++running_;
    }

private:
    static constexpr std::size_t most_threads = 8;

    void work() {
        while (const auto job = next())
            look_up_and_ring(*job);
    }

    std::optional<Job> next() {
        const std::scoped_lock lock(mutex_);
        if (jobs_.empty()) {
            --running_;
            return std::nullopt;
        }
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::deque<Job> jobs_;
    std::size_t running_ = 0;
};

LookupThreads& lookup_threads() {
    static const auto threads = std::make_shared<LookupThreads>();
    return *threads;
}

class Lookup {
public:
    Lookup(const asio::any_io_executor& strand, const Url& url) : bell_(strand, asio::steady_timer::time_point::max()) {
        mailbox_->bell = &bell_;
        lookup_threads().add({.name = url.host, .port = url.port_or_default(), .mailbox = mailbox_});
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;
    ~Lookup() {
        const std::scoped_lock lock(mailbox_->mutex);
        mailbox_->bell = nullptr;
    }

    auto wait() { return bell_.async_wait(asio::as_tuple(asio::use_awaitable)); }

    [[nodiscard]] Addresses result() const {
        const std::scoped_lock lock(mailbox_->mutex);
        if (mailbox_->addresses.empty())
            fail("failed to look up the server's name: {}", mailbox_->error.message());
        return mailbox_->addresses;
    }

private:
    asio::steady_timer bell_;
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
};

} // namespace

Task<Addresses> look_up(const Url& url) {
    error_code not_an_address;
    const auto address = asio::ip::make_address(without_brackets(url.host), not_an_address);
    if (!not_an_address)
        co_return Addresses(1, tcp::endpoint(address, url.port_or_default()));
    // The name of this machine needs no name server, and must not wait for the threads behind lookups that one leaves
    // unanswered. Which of the two a server listens on, the race of the connections finds out.
    if (url.host == "localhost")
        co_return Addresses{tcp::endpoint(asio::ip::address_v6::loopback(), url.port_or_default()),
                            tcp::endpoint(asio::ip::address_v4::loopback(), url.port_or_default())};

    const auto strand = co_await asio::this_coro::executor;
    Lookup lookup(strand, url);
    co_await lookup.wait();
    co_return lookup.result();
}

} // namespace tarn::net
