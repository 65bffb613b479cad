/*
 * Checks how `AnswerReader` finds the end of an HTTP answer in a stream of bytes. The `read`
 * helper feeds it until it is complete and condenses status, body and fate of the connection, or
 * the kind of failure, into one string. An answer may end by its length, by its last chunk, by its
 * status or with the connection itself.
 */
#include "net/answer_reader.hpp"

#include "base/failure.hpp"

#include <gtest/gtest.h>

namespace tarn::net {
namespace {

using enum AnswerReader::Expect;

/// Feeds the bytes in portions, and then the end of the connection, for as long as the reader wants more.
std::string read(std::string_view bytes, std::size_t portion, AnswerReader::Expect expect = body) {
    AnswerReader reader(expect);
    try {
        // Once the bytes run out, `substr` gives an empty view, which tells the reader that the
        // connection has ended. The reader must then complete or throw, or this loop would not
        // end.
        while (!reader.is_complete()) {
            reader.feed(bytes.substr(0, portion));
            bytes.remove_prefix(std::min(portion, bytes.size()));
        }
    } catch (const BodyTooLarge&) {
        return "too large";
    } catch (const Failure&) {
        return reader.has_head() ? "broken body" : "broken head";
    }
    const bool keeps = reader.keeps_connection();
    const auto answer = reader.take();
    return fmt::format("{} '{}' {}", answer.status, answer.body, keeps ? "keep" : "close");
}

TEST(AnswerReader, FindsTheEndOfAnAnswerHoweverItArrives) {
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    // A body may have 268435456 bytes. A larger length is refused on its announcement, before the
    // bytes arrive, while exactly that length merely ends as a broken body when only two bytes
    // come. Chunk sizes are hexadecimal and add up: `10000000` is the whole allowance, so two
    // bytes already read push it over. Answers 100 and 103 are passed over in favour of the one
    // that follows.
    const std::vector<std::pair<std::string, std::string>> cases{
        {ok + "content-length: 2\r\n\r\nab", "200 'ab' keep"},
        {ok + "Content-Length: 2\r\nConnection: close\r\n\r\nab", "200 'ab' close"},
        {"HTTP/1.0 404 \r\nContent-Length: 0\r\n\r\n", "404 '' close"},
        {"HTTP/1.1 204 No Content\r\n\r\n", "204 '' keep"},
        {ok + "\r\nuntil the end", "200 'until the end' close"},
        {chunked + "2;x=y\r\nab\r\nA\r\n0123456789\r\n0\r\nTrailer: t\r\n\r\n", "200 'ab0123456789' keep"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Hints\r\nLink: l\r\n\r\n" + chunked + "0\r\n\r\n", "200 '' keep"},
        {ok + "Cookie: " + std::string(20'000, 'c') + "\r\nContent-Length: 0\r\n\r\n", "200 '' keep"},
        {"", "broken head"},
        {"SSH-2.0-OpenSSH\r\n\r\n", "broken head"},
        {ok + "Content-Le", "broken head"},
        {"HTTP/1.1 100 Continue\r\n\r\n", "broken head"},
        {ok + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", "broken head"},
        {ok + "Content-Length: 3\r\n\r\nab", "broken body"},
        {ok + "Content-Length: 268435456\r\n\r\nab", "broken body"},
        {ok + "Content-Length: 268435457\r\n\r\nab", "too large"},
        {ok + "Content-Length: 9000000000000000000\r\n\r\nab", "too large"},
        {chunked + "2\r\nab\r\n10000000\r\n", "too large"},
        {chunked + "2\r\nab\r\n", "broken body"},
        {chunked + "no size\r\nab\r\n0\r\n\r\n", "broken body"},
    };
    for (const auto& [bytes, outcome] : cases) {
        // Portions of 1 and 7 bytes split line ends, header names and chunk sizes, so the reader
        // has to carry its state between calls.
        for (const std::size_t portion : {1U, 7U, 100'000U})
            EXPECT_EQ(read(bytes, portion), outcome) << bytes.substr(0, 100) << " in portions of " << portion;
    }
}

TEST(AnswerReader, WaitsForNoBodyAfterAHeadRequest) {
    EXPECT_EQ(read("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", 100, head_only), "200 '' keep");
}

TEST(AnswerReader, LeavesWhatFollowsTheAnswerAndGivesUpTheConnection) {
    AnswerReader reader(head_only);
    // Unlike 100 and 103, a 101 is the final answer, and the bytes after it belong to the next
    // protocol. They must stay available in `surplus`.
    reader.feed("HTTP/1.1 101 Switching Protocols\r\n\r\nfirst frame");
    EXPECT_EQ(reader.surplus(), "first frame");
    EXPECT_FALSE(reader.keeps_connection());
}

} // namespace
} // namespace tarn::net
