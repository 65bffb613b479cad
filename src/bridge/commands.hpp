#pragma once

#include "base/task.hpp"
#include "bridge/arguments.hpp"
#include "bridge/services.hpp"

#include <functional>
#include <map>
#include <tuple>
#include <variant>

namespace tarn {

/// A call's place in the order of arrival: a later call has a greater number. Tasks start in no particular order, so a
/// command that must not overtake a later one takes this as a leading parameter.
enum class CallNumber : std::uint64_t {};

/// Everything that a command's parameters are filled from.
struct Call {
    CallNumber number;
    const Services& services;
    Arguments arguments;
};

/// One row of the command table.
struct Command {
    struct Parameter {
        std::string_view key;
        const json::Type* type;
    };
    /// Both read the arguments, run the command and give its result as JSON.
    using LocalBody = std::function<std::string(const Call&)>;
    using ServerBody = std::function<Task<std::string>(const Call&)>;
    /// Called on the main thread, at the call: the task that it makes then runs on the pool.
    struct QueuedBody {
        ServerBody start;
    };
    /// A local body that runs on the file worker.
    struct FileBody {
        LocalBody run;
    };

    std::vector<Parameter> parameters;
    const json::Type* result;
    std::variant<LocalBody, QueuedBody, FileBody, ServerBody> body;
};

namespace detail {

/// Connects a function's parameters to a call: the last `KeyCount` to its arguments, those before to services.
template <std::size_t KeyCount, typename... Parameters>
class Binding {
public:
    explicit Binding(std::array<std::string_view, KeyCount> keys) : keys_(keys) {}

    /// The values to call the function with. The braces make sure that they are read from left to right.
    [[nodiscard]] auto read(const Call& call) const {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return std::tuple<decltype(value<Index>(call))...>{value<Index>(call)...};
        }
        (std::index_sequence_for<Parameters...>{});
    }

    /// Whether the values read from the call may outlive the call, in the task of a function that is not a coroutine.
    static constexpr bool takes_arguments_by_value() {
        return []<std::size_t... Index>(std::index_sequence<Index...>) {
            return (!std::is_reference_v<Parameter<service_count + Index>> && ...);
        }
        (std::make_index_sequence<KeyCount>{});
    }

    [[nodiscard]] std::vector<Command::Parameter> parameters() const {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return std::vector<Command::Parameter>{
                {keys_[Index], &json::Codec<std::remove_cvref_t<Parameter<service_count + Index>>>::type}...};
        }
        (std::make_index_sequence<KeyCount>{});
    }

private:
    static_assert(KeyCount <= sizeof...(Parameters), "The table names more arguments than the function takes.");
    static constexpr std::size_t service_count = sizeof...(Parameters) - KeyCount;

    template <std::size_t Index>
    using Parameter = std::tuple_element_t<Index, std::tuple<Parameters...>>;

    template <std::size_t Index>
    [[nodiscard]] decltype(auto) value(const Call& call) const {
        using Plain = std::remove_cvref_t<Parameter<Index>>;
        if constexpr (std::is_same_v<Plain, CallNumber>) {
            return CallNumber{call.number};
        } else if constexpr (Index < service_count) {
            static_assert(std::is_lvalue_reference_v<Parameter<Index>>, "An argument lacks its key in the table.");
            return call.services.get<Plain>();
        } else {
            return call.arguments.read<Plain>(keys_[Index - service_count]);
        }
    }

    std::array<std::string_view, KeyCount> keys_;
};

template <typename Result>
inline constexpr const json::Type* result_type =
    &json::Codec<std::conditional_t<std::is_void_v<Result>, std::nullptr_t, Result>>::type;

template <typename Result>
Task<std::string> encode_result(Task<Result> task) {
    if constexpr (std::is_void_v<Result>) {
        co_await std::move(task);
        co_return json::write(nullptr);
    } else if constexpr (json::is_written<Result>) {
        // The text that the page gets already, and often the largest thing that the client holds: not copied.
        auto result = co_await std::move(task);
        co_return std::move(result.text);
    } else {
        const auto result = co_await std::move(task);
        co_return json::write(result);
    }
}

/// `values` lives in this task, so the command may take its arguments by value or by reference.
template <typename Result, typename... Parameters, typename Values>
Task<std::string> run_and_encode(Task<Result> (*function)(Parameters...), Values values) {
    auto task = std::apply(function, std::move(values));
    co_return co_await encode_result(std::move(task));
}

} // namespace detail

/// The table of commands. A command is a plain function and one line here:
///
///     Task<void> start_event_stream(EventStreamState& state, ConnectionProfile profile, std::string token);
///     commands.server("start_event_stream", start_event_stream, "profile", "accessToken");
///
/// The keys name the function's last parameters, which are read from the call's arguments. The parameters before them
/// are references to services, or the `CallNumber`. The result is written as JSON, `void` as null. A command fails by
/// throwing `Failure`. Names and keys are string literals.
class Commands {
public:
    using Table = std::map<std::string_view, Command>;

    /// A command that runs to its end on the main thread. It never waits on the network, nor on another process.
    template <typename Result, typename... Parameters, typename... Keys>
    void local(std::string_view name, Result (*function)(Parameters...), Keys... keys) {
        add_local(name, function, keys...);
    }

    /// A command whose work must not be lost when the program closes: one that may wait for another process, such as
    /// one that holds the store's lock, or one that saves what a server gave it. The function is called on the main
    /// thread at the call, so that what it does before its task first waits, such as taking its
    /// place in the store's line, happens in the order of the calls. Its task runs on the pool, and the window never
    /// waits; while the program closes, it is waited for. The function takes its arguments by value.
    template <typename Result, typename... Parameters, typename... Keys>
    void queued(std::string_view name, Task<Result> (*function)(Parameters...), Keys... keys) {
        using Binding = detail::Binding<sizeof...(Keys), Parameters...>;
        static_assert(Binding::takes_arguments_by_value(), "A queued command's arguments end with the call.");
        const Binding binding({keys...});
        const Command::ServerBody start = [=](const Call& call) {
            return detail::encode_result(std::apply(function, binding.read(call)));
        };
        add(name, {binding.parameters(), detail::result_type<Result>, Command::QueuedBody{start}});
    }

    /// A local command on a file that the user chose, which may be large or on a slow disk, or one that hands something
    /// to the desktop, which may be slow to answer. It runs to its end on the file worker, after every such command
    /// that was called before it, and neither the window nor the store's queue waits for it.
    template <typename Result, typename... Parameters, typename... Keys>
    void file(std::string_view name, Result (*function)(Parameters...), Keys... keys) {
        add_local<Command::FileBody>(name, function, keys...);
    }

    /// A command that runs as a task on the pool, on a strand of its own.
    template <typename Result, typename... Parameters, typename... Keys>
    void server(std::string_view name, Task<Result> (*function)(Parameters...), Keys... keys) {
        const detail::Binding<sizeof...(Keys), Parameters...> binding({keys...});
        const Command::ServerBody body = [=](const Call& call) {
            return detail::run_and_encode(function, binding.read(call));
        };
        add(name, {binding.parameters(), detail::result_type<Result>, body});
    }

    /// Declares a record that reaches the page as an app event's payload, so that the page gets its type as well.
    template <json::Record Payload>
    void event_payload() {
        event_payloads_.push_back(&json::Codec<Payload>::type);
    }

    [[nodiscard]] const Table& table() const { return table_; }
    [[nodiscard]] const std::vector<const json::Type*>& event_payloads() const { return event_payloads_; }

private:
    template <typename Body = Command::LocalBody, typename Result, typename... Parameters, typename... Keys>
    void add_local(std::string_view name, Result (*function)(Parameters...), Keys... keys) {
        const detail::Binding<sizeof...(Keys), Parameters...> binding({keys...});
        const Command::LocalBody body = [=](const Call& call) {
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, binding.read(call));
                return json::write(nullptr);
            } else {
                return json::write(std::apply(function, binding.read(call)));
            }
        };
        add(name, {binding.parameters(), detail::result_type<Result>, Body{body}});
    }

    void add(std::string_view name, Command command);

    Table table_;
    std::vector<const json::Type*> event_payloads_;
};

} // namespace tarn
