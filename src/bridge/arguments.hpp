#pragma once

#include "base/failure.hpp"
#include "bridge/invoke.hpp"
#include "json/json.hpp"

#include <map>

namespace tarn {

/// The arguments of one call. Every fault is thrown as a `Failure` with the text that the page gets.
class Arguments {
public:
    /// By key, each as its compact text, which costs about its size: a value that the page sends back may be a
    /// server's, of any size. A value that nests too deep to be read is none, and is refused once it is asked for.
    using Members = std::map<std::string, std::optional<json::Compact>, std::less<>>;

    /// Fails with the reader's message when the arguments are not JSON.
    explicit Arguments(const Invoke& invoke);

    /// The key may be absent only when `T` is a `std::optional`.
    template <typename T>
    [[nodiscard]] T read(std::string_view key) const {
        try {
            const auto* value = find(key, json::presence_of<T>);
            return value == nullptr ? T{} : json::decode_record_text<T>(value->text, json::Source::argument);
        } catch (const Failure& cause) {
            refuse(key, cause);
        }
    }

private:
    [[nodiscard]] const json::Compact* find(std::string_view key, json::Presence presence) const;
    [[noreturn]] void refuse(std::string_view key, const Failure& cause) const;

    std::string command_;
    /// None when the call carried raw bytes.
    std::optional<Members> members_;
};

} // namespace tarn
