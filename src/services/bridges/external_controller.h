#pragma once

#include "core/base_controller.h"
#include "services/bridges/attribution_controller.h"

#include <memory>

namespace game {

/// Reports the device's advertising id, and owns the attribution bridge.
class ExternalController : public BaseController {
public:
    ExternalController();

    /// Null on a platform without such a service.
    game::AttributionController* AttributionController() const { return _attributionController.get(); }

private:
    std::unique_ptr<game::AttributionController> _attributionController;
};

/// The attribution bridge, if start-up has come that far and the platform has one.
AttributionController* FindAttribution();

} // namespace game
