#pragma once

#include "core/base_controller.h"

#include <memory>
#include <vector>

namespace game {

/// Owns services, at most one of each class, and lets them go in the opposite order of their coming. Their classes need
/// only be declared where they are asked for. Asking for one that is not there throws.
class ServiceSet : public BaseController {
public:
    ~ServiceSet() override { ReleaseServices(); }

    /// Null while there is no such service.
    template <class Service>
    Service* Find() const
    {
        return static_cast<Service*>(Find(typeid(Service*)));
    }

    template <class Service>
    Service& Get() const
    {
        if (auto* service = Find<Service>())
            return *service;
        throw engine::EmptyRefError(typeid(Service*));
    }

    /// Makes `service` the set's, in the place of any that it had of that class.
    template <class Service>
    Service& Provide(std::shared_ptr<Service> service)
    {
        Service& provided = *service;
        Provide(typeid(Service*), std::move(service));
        return provided;
    }

    template <class Service, class... Arguments>
    Service& Create(Arguments&&... arguments)
    {
        return Provide(std::make_shared<Service>(std::forward<Arguments>(arguments)...));
    }

protected:
    void ReleaseServices();

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> service;
    };

    void* Find(const std::type_info& type) const;
    void Provide(const std::type_info& type, std::shared_ptr<void> service);

    std::vector<Entry> _services;
};

} // namespace game
