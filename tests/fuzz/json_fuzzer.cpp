#include "require.hpp"

#include "base/failure.hpp"
#include "base/utf8.hpp"
#include "json/json.hpp"

namespace tarn::fuzzing {
namespace {

// One-letter keys, which the fuzzer finds quickly, for one member of each kind.
struct Inner {
    json::Defaulted<bool> b;
    json::ListOrEmpty<std::int64_t> i;
};
TARN_RECORD(Inner, b, i)

struct Outer {
    std::string s;
    std::optional<std::uint16_t> u;
    json::Omittable<double> f;
    std::optional<json::Value> v;
    json::Defaulted<std::map<std::string, std::string>> m;
    json::ListOrEmpty<Inner> r;
};
TARN_RECORD(Outer, s, u, f, v, m, r)

template <typename T>
std::optional<T> try_to_read(std::string_view text) {
    try {
        return json::decode_record_text<T>(text);
    } catch (const Failure& failure) {
        require(is_valid_utf8(failure.text()), "a message is text");
        return std::nullopt;
    }
}

/// The value written, or the failure's text.
template <typename T>
std::string outcome_of_reading(std::string_view text) {
    try {
        return "read " + json::write(json::decode_record_text<T>(text));
    } catch (const Failure& failure) {
        return "failed " + failure.text();
    }
}

void check_value(std::string_view text, const json::Value& value) {
    require(try_to_read<json::Raw>(text).has_value(), "what can be read can be skipped");
    require(json::parse(json::write(value)) == value, "the compact form reads back");
    require(json::parse(json::write(value, json::Layout::pretty)) == value, "the pretty form reads back");
}

void check_record(const Outer& record) {
    const auto written = json::write(record);
    require(json::write(json::decode_record_text<Outer>(written)) == written, "a record reads back");
    const auto sorted = json::write_sorted(record);
    require(sorted == json::write(json::to_value(record)), "a record is sorted as its value would write it");
    require(json::write(json::decode_record_text<Outer>(sorted, json::Source::argument)) == written,
            "a record reads back from its sorted text");
}

void check(const std::string_view bytes) {
    require(outcome_of_reading<json::Compact>(bytes) == outcome_of_reading<json::Value>(bytes),
            "a compact value reads and writes as a value does");
    if (const auto value = try_to_read<json::Value>(bytes))
        check_value(bytes, *value);
    require(outcome_of_reading<json::Written<Outer>>(bytes) == outcome_of_reading<Outer>(bytes),
            "a record handed on reads and writes as the record does");
    if (const auto record = try_to_read<Outer>(bytes))
        check_record(*record);

    const std::string text(bytes);
    require(json::decode_record_text<std::string>(json::write(text)) == to_valid_utf8(text),
            "any bytes can be written as a string");
}

} // namespace
} // namespace tarn::fuzzing

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer chooses the name.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    tarn::fuzzing::check({data, size});
    return 0;
}
