#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarn {

/// How a call ends.
struct Answer {
    enum class Kind { result, failure };

    Kind kind;
    /// The result as compact JSON, or the failure's plain text.
    std::string text;
};

/// One call from the page.
struct Invoke {
    std::string command;
    /// The JSON text of the arguments. None when the call carried raw bytes in their place.
    std::optional<std::string> arguments;
    /// Called once: on the dispatching thread for a local command, on a worker for a server command. It is dropped
    /// uncalled when the program ends first.
    std::function<void(Answer)> respond;
};

} // namespace tarn
