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
        return static_cast<Service*>(Find(&Key<Service>));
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
        Provide(&Key<Service>, std::move(service));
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
    /// Its address stands for the class, as `typeid` cannot where the class is only declared.
    template <class Service>
    static constexpr char Key = 0;

    struct Entry {
        const void* key;
        std::shared_ptr<void> service;
    };

    void* Find(const void* key) const;
    void Provide(const void* key, std::shared_ptr<void> service);

    std::vector<Entry> _services;
};

} // namespace game
