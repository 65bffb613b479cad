#pragma once

#include "net/answer_reader.hpp"
#include "net/url.hpp"

namespace tarn::net {

/// A request on its way to one URL: as the caller made it, or as a redirect changed it.
class Hop {
public:
    /// Fails with "builder error" if the request cannot be written, or is not for an https URL.
    explicit Hop(Request request);

    [[nodiscard]] const Url& url() const { return url_; }
    [[nodiscard]] AnswerReader::Expect expected_answer() const;
    /// The whole request as it goes on the wire.
    [[nodiscard]] const std::string& bytes() const { return bytes_; }

    /// Turns to where the answer redirects, or says that the answer is final. Fails if it must not be followed.
    bool follow(const RawAnswer& answer);

private:
    void write();
    void remove_headers(std::initializer_list<std::string_view> names);

    Request request_;
    Url url_;
    std::string bytes_;
    int redirects_ = 0;
};

} // namespace tarn::net
