#pragma once

#include "core/hub.h"
#include "engine/scene/component.h"

namespace game {

/// Base of all that the view manager shows: scenes, windows and HUD panels.
class BaseViewerController : public Component {
public:
    virtual Task<> Show() { return {}; }
    virtual Task<> Hide() = 0;
};

} // namespace game
