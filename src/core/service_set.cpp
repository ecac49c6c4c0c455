#include "core/service_set.h"

#include <algorithm>

namespace game {

void ServiceSet::ReleaseServices()
{
    // One by one, so that a destructor still finds the services that are older than its own.
    while (!_services.empty()) {
        const Entry newest = std::move(_services.back());
        _services.pop_back();
    }
}

void* ServiceSet::Find(const void* key) const
{
    const auto entry = std::ranges::find(_services, key, &Entry::key);
    return entry == _services.end() ? nullptr : entry->service.get();
}

void ServiceSet::Provide(const void* key, std::shared_ptr<void> service)
{
    const auto entry = std::ranges::find(_services, key, &Entry::key);
    if (entry == _services.end())
        _services.push_back({key, std::move(service)});
    else
        entry->service = std::move(service);
}

} // namespace game
