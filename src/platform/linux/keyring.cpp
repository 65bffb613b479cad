#include "platform/keyring.hpp"

#include "platform/linux/glib.hpp"

#include <libsecret/secret.h>

namespace tarn::platform {
namespace {

void release_items(GList* items) {
    g_list_free_full(items, g_object_unref);
}

using Items = Owned<GList, release_items>;
using Value = Owned<SecretValue, secret_value_unref>;

SecretSchema schema_of(const KeyringEntry& entry) {
    return {.name = entry.application.c_str(),
            .flags = SECRET_SCHEMA_NONE,
            .attributes = {{"id", SECRET_SCHEMA_ATTRIBUTE_STRING}}};
}

/// The secrets of those items that are not locked, and how many are.
KeyringSecrets secrets_of(const Items& items) {
    KeyringSecrets found;
    for (const GList* item = items.get(); item != nullptr; item = item->next) {
        const Value value(secret_retrievable_retrieve_secret_sync(SECRET_RETRIEVABLE(item->data), nullptr, nullptr));
        if (const char* text = value ? secret_value_get_text(value.get()) : nullptr)
            found.secrets.emplace_back(text);
        else
            ++found.withheld;
    }
    return found;
}

// Storing overwrites an item with the same attributes, and some keyrings hide their items while they are locked.
// An id of its own keeps the new item from taking the place of a hidden one.
bool add_secret(const KeyringEntry& entry, const std::string& secret) {
    const auto schema = schema_of(entry);
    const OwnedText id(g_uuid_string_random());
    return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, entry.label.c_str(), secret.c_str(), nullptr,
                                      nullptr, "id", id.get(), nullptr) != FALSE;
}

} // namespace

KeyringSecrets find_or_add_secrets(const KeyringEntry& entry, const std::string& first_secret) {
    // A search, because a plain look-up answers the same for a locked item as for none.
    const auto schema = schema_of(entry);
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    ErrorSlot unreachable;
    const Items items(secret_password_search_sync(&schema, flags, nullptr, unreachable.out(), nullptr));
    if (unreachable.is_set())
        return {};

    if (items)
        return secrets_of(items);
    if (add_secret(entry, first_secret))
        return {.secrets = {first_secret}};
    return {};
}

} // namespace tarn::platform
