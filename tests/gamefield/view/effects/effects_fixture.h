#pragma once

#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "gamefield/view/effects/vfx_controller.h"
#include "support/engine/engine_driver.h"

#include <gtest/gtest.h>

namespace game {

/// Panels at known places, to the left and right of the board.
struct StillPanels final : IGoalsPanelTargets, IBoostersPanelTargets {
    explicit StillPanels(Node& node) : counter(node) { counter.SetPosition({-1700, 900, 0}); }

    Vec3 GetGoalPresenterCoords(GOAL_TYPE, int color) const override { return {-1700, 100 * color, 0}; }
    Vec3 GetHelperColorCoords() const override { return {-1700, -500, 0}; }
    Vec3 GetMoneyPanelCoords() const override { return {-1700, -900, 0}; }
    Vec3 GetBoosterButtonCoords(GamefieldBoosterType) const override { return {1900, 0, 0}; }
    Node& MovesCounter() const override { return counter; }
    Node& CoinImage() const override { return counter; }

    Node& counter;
};

/// The effect player under a 12x9 board, placed and seen as in a level.
class EffectsFixture : public testing::Test {
protected:
    EffectsFixture()
    {
        camera.SetCullingMask(~(1u << VFXController::DistortionLayer));
        vfx.init({.scrolledColumns = [this] { return scrolledColumns; },
                  .goalsPanel = [this] { return panelsOpen ? &panels : nullptr; },
                  .boostersPanel = [this] { return panelsOpen ? &panels : nullptr; }});
    }

    static Vec2 Cell(int column, int row) { return {240 * column, -240 * row}; }

    /// The effects and icons that are out of their pools, less those that ride on others.
    std::vector<Node*> Shown() const
    {
        std::vector<Node*> shown;
        for (const auto& child : vfx.GetNode().Children())
            if (child->IsActiveSelf())
                shown.push_back(child.get());
        return shown;
    }

    support::EngineDriver driver;
    Camera& camera = driver.Build(R"({"Camera": {"size": 1200}})").Require<Camera>();
    Node& board = driver.Build(R"({"position": [-1200, 960]})");
    StillPanels panels{driver.Root().AddChild("Counter")};
    VFXController& vfx = engine::Instantiate<VFXController>("VFXController", board);
    bool panelsOpen = true;
    int scrolledColumns = 0;
};

} // namespace game
