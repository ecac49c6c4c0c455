#pragma once

#include "core/service_set.h"
#include "engine/base/ambient.h"

namespace game {

class ABTestController;
class BlackScreenController;
class CameraManager;
class ExpansionController;
class ExternalController;
class GameController;
class HardUpdateController;
class IResourceManager;
class InternetController;
class LoaderController;
class ParticleSystemController;
class PurchaseController;
class ServerController;
class SoftUpdateController;
class StatisticController;
class SystemModel;
class UserData;
class ViewManager;

/// The service hub as the game sees it: the owner of the configuration, the player's state and every service. They
/// appear one by one during start-up (`SystemController`); code that may run before that is over uses `Find`.
class ISystemController : public ServiceSet, public engine::Ambient<ISystemController> {
public:
    ~ISystemController() override { ReleaseServices(); }

    game::ABTestController& ABTestController() const { return Get<game::ABTestController>(); }
    game::BlackScreenController& BlackScreenController() const { return Get<game::BlackScreenController>(); }
    game::CameraManager& CameraManager() const { return Get<game::CameraManager>(); }
    game::ExpansionController& ExpansionController() const { return Get<game::ExpansionController>(); }
    game::ExternalController& ExternalController() const { return Get<game::ExternalController>(); }
    game::InternetController& InternetController() const { return Get<game::InternetController>(); }
    game::LoaderController& LoaderController() const { return Get<game::LoaderController>(); }
    game::PurchaseController& PurchaseController() const { return Get<game::PurchaseController>(); }
    game::ServerController& ServerController() const { return Get<game::ServerController>(); }
    game::SoftUpdateController& SoftUpdateController() const { return Get<game::SoftUpdateController>(); }
};

inline ISystemController& Hub()
{
    return ISystemController::Current();
}

/// A service, or null while it or the hub itself does not exist.
template <class Service>
Service* FindService()
{
    return ISystemController::Exists() ? Hub().Find<Service>() : nullptr;
}

// The services that nearly everything needs.
SystemModel& Config();
UserData& User();
GameController& Game();
ViewManager& Views();
IResourceManager& Resources();
StatisticController& Statistics();

} // namespace game
