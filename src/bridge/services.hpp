#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace tarn {

/// The application's managed state: at most one object of each type, handed to every command that asks for that type.
/// It is filled before the first call and only read afterwards. A service guards its own data.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    /// Ends the managed services in reverse order, so each may rely on those before it.
    ~Services();

    /// Creates a service and owns it.
    template <typename Service, typename... Arguments>
    Service& manage(Arguments&&... arguments) {
        auto service = std::make_shared<Service>(std::forward<Arguments>(arguments)...);
        entries_.push_back({typeid(Service), service.get(), service});
        return *service;
    }

    /// Offers an object that outlives the services. The type is spelt out because it is usually an interface.
    template <typename Service>
    void provide(std::type_identity_t<Service>& service) {
        entries_.push_back({typeid(Service), &service, nullptr});
    }

    /// Throws `Failure` when the host has no such service.
    template <typename Service>
    [[nodiscard]] Service& get() const {
        return *static_cast<Service*>(find(typeid(Service)));
    }

private:
    struct Entry {
        std::type_index type;
        void* service;
        std::shared_ptr<void> owner;
    };

    [[nodiscard]] void* find(std::type_index type) const;

    std::vector<Entry> entries_;
};

} // namespace tarn
