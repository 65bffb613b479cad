#include "typescript.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace tarn::typescript {
namespace {

using json::Kind;
using json::Type;

constexpr std::string_view banner = "// Written by `npm run generate` from the native declarations. Do not edit.\n";

using Records = std::map<std::string_view, const Type*>;

std::string spell(const Type& type) {
    switch (type.kind) {
    case Kind::null:
        return "null";
    case Kind::boolean:
        return "boolean";
    case Kind::number:
        return "number";
    case Kind::text:
        return "string";
    case Kind::untyped:
        return "unknown";
    case Kind::nullable:
        return spell(*type.element) + (type.element->kind == Kind::untyped ? "" : " | null");
    case Kind::list:
        return type.element->kind == Kind::nullable ? fmt::format("({})[]", spell(*type.element))
                                                    : spell(*type.element) + "[]";
    case Kind::map:
        return fmt::format("Record<string, {}>", spell(*type.element));
    case Kind::record:
        break;
    }
    return std::string(type.name);
}

/// Adds the record that the spelling of `type` names, if there is one.
void add_named(Records& records, const Type& type) {
    if (type.element != nullptr)
        add_named(records, *type.element);
    else if (type.kind == Kind::record &&
             records.emplace(type.name, &type).first->second->fields.data() != type.fields.data())
        fail("Two records are named {}.", type.name);
}

/// The records, and every record inside them.
Records with_nested(Records records) {
    for (std::size_t known = 0; std::exchange(known, records.size()) != records.size();) {
        for (const auto& [name, record] : records) {
            for (const auto& field : record->fields)
                add_named(records, *field.type);
        }
    }
    return records;
}

Records named_by_signatures(const Commands& commands) {
    Records records;
    for (const auto& [name, command] : commands.table()) {
        add_named(records, *command.result);
        for (const auto& parameter : command.parameters)
            add_named(records, *parameter.type);
    }
    return records;
}

Records received_by_page(const Commands& commands) {
    Records records;
    for (const auto& [name, command] : commands.table())
        add_named(records, *command.result);
    for (const auto* payload : commands.event_payloads())
        add_named(records, *payload);
    return with_nested(std::move(records));
}

/// TypeScript lets only the last parameters be left out.
std::string spell_parameters(std::span<const Command::Parameter> parameters) {
    const auto is_nullable = [](const Command::Parameter& parameter) { return parameter.type->kind == Kind::nullable; };
    std::vector<std::string> spelt;
    for (; !parameters.empty(); parameters = parameters.subspan(1)) {
        const auto* mark = std::ranges::all_of(parameters, is_nullable) ? "?" : "";
        spelt.push_back(fmt::format("{}{}: {}", parameters.front().key, mark, spell(*parameters.front().type)));
    }
    return fmt::format("{}", fmt::join(spelt, ", "));
}

} // namespace

std::string records_module(const Commands& commands) {
    const auto received = received_by_page(commands);
    auto records = with_nested(named_by_signatures(commands));
    for (const auto& [name, record] : received)
        add_named(records, *record);

    std::string text(banner);
    for (const auto& [name, record] : records) {
        text += fmt::format("\nexport interface {} {{\n", name);
        for (const auto& field : record->fields) {
            // The page may leave out whatever the reader can do without, but what it receives has every key.
            const bool optional =
                received.contains(name) ? field.is_omitted != nullptr : field.presence != json::Presence::required;
            text += fmt::format("  {}{}: {};\n", field.key, optional ? "?" : "", spell(*field.type));
        }
        text += "}\n";
    }
    return text;
}

std::string commands_module(const Commands& commands) {
    std::string imports;
    for (const auto& [name, record] : named_by_signatures(commands))
        imports += fmt::format("  {},\n", name);
    if (!imports.empty())
        imports = fmt::format("\nimport type {{\n{}}} from \"./records.generated\";\n", imports);

    std::string signatures;
    std::string argument_keys;
    for (const auto& [name, command] : commands.table()) {
        signatures += fmt::format("  {}: ({}) => Promise<{}>;\n", name, spell_parameters(command.parameters),
                                  spell(*command.result));
        std::vector<std::string> keys;
        for (const auto& parameter : command.parameters)
            keys.push_back(fmt::format("\"{}\"", parameter.key));
        argument_keys += fmt::format("  {}: [{}],\n", name, fmt::join(keys, ", "));
    }

    return fmt::format(
        "{}{}\nexport interface Commands {{\n{}}}\n\nexport const commandArguments = {{\n{}}} as const;\n", banner,
        imports, signatures, argument_keys);
}

} // namespace tarn::typescript
