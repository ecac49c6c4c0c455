#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

/// The cameras and canvases that are there from the first frame to the last. Scenes are made below its node.
struct StartScene final : Component {
    static void Describe(Fields<StartScene>& fields);

    Ref<Canvas> mainCanvas;     ///< windows and HUD panels
    Ref<Canvas> loaderCanvas;   ///< the loader, and the windows of start-up
    Ref<Canvas> scenarioCanvas; ///< the black screen of scenarios
    Ref<Camera> worldCamera;
    Ref<Camera> lightCamera;
    Ref<Camera> shadowCamera;
    Ref<Node> shadowMesh;
    Ref<Node> logoAnimation;
};

} // namespace game
