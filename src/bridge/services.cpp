#include "bridge/services.hpp"

#include "base/failure.hpp"

#include <boost/core/demangle.hpp>

#include <algorithm>

namespace tarn {

Services::~Services() {
    while (!entries_.empty())
        entries_.pop_back();
}

void* Services::find(std::type_index type) const {
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    if (found == entries_.end())
        fail("This program has no {}.", boost::core::demangle(type.name()));
    return found->service;
}

} // namespace tarn
