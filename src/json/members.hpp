#pragma once

#include "json/type.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarn::json {

/// A list that is empty when its key is absent or null. (A plain `std::vector` must be there.)
template <typename Element>
struct ListOrEmpty : std::vector<Element> {
    using std::vector<Element>::vector;
};

/// A member that keeps its initialiser when its key is absent. Null is a wrong type.
///
///     json::Defaulted<std::uint32_t> eventsListPanelWidth{352};
template <typename T>
struct Defaulted {
    T value{};

    bool operator==(const Defaulted&) const = default;
};

/// An optional member whose key is left out when it has no value. (A plain `std::optional` is written as null.)
template <typename T>
struct Omittable : std::optional<T> {
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
};

/// An omittable member that the client fills in itself: whatever a server sends under its key is skipped, unread.
template <typename T>
struct Unread : Omittable<T> {
    using Omittable<T>::Omittable;
    using Omittable<T>::operator=;
};

/// A value kept as its text: only its grammar is checked when it is read, and it is written as it stands.
struct Raw {
    std::string text;
};

/// The members of an object that its record does not declare, such as those that a later version writes, kept as
/// they were read so that writing the record again leaves them where they stood. A record holds at most one; it is
/// listed in `TARN_RECORD` like any member, but has no key of its own and no element in the array shape.
struct OtherMembers {
    struct Member {
        std::string key;
        Raw value;
        /// How many declared fields stood before it.
        std::size_t place;
    };
    std::vector<Member> members;
};

template <typename Member>
inline constexpr Presence presence_of = Presence::required;
template <typename T>
inline constexpr Presence presence_of<std::optional<T>> = Presence::optional;
template <typename T>
inline constexpr Presence presence_of<Omittable<T>> = Presence::optional;
template <typename T>
inline constexpr Presence presence_of<Unread<T>> = Presence::optional;
template <typename Element>
inline constexpr Presence presence_of<ListOrEmpty<Element>> = Presence::defaulted;
template <typename T>
inline constexpr Presence presence_of<Defaulted<T>> = Presence::defaulted;

template <typename Member>
inline constexpr bool is_omittable = false;
template <typename T>
inline constexpr bool is_omittable<Omittable<T>> = true;
template <typename T>
inline constexpr bool is_omittable<Unread<T>> = true;

template <typename Member>
inline constexpr bool is_defaulted = false;
template <typename T>
inline constexpr bool is_defaulted<Defaulted<T>> = true;

template <typename Member>
inline constexpr bool is_unread = false;
template <typename T>
inline constexpr bool is_unread<Unread<T>> = true;

} // namespace tarn::json
