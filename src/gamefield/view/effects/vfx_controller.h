#pragma once

#include "gamefield/rules/outputs/field_effects.h"
#include "gamefield/view/effects/effect_catalog.h"
#include "gamefield/view/effects/hud_targets.h"
#include "gui/base_viewer_controller.h"

#include <memory>

namespace game {

/// The effect player of one level: the component of the template "VFXController", which goes under the board's root.
/// It shows what the rules ask for at cells (`CellEffects`) and in flight (`FlyingIcons`). Requests that come before
/// `init` or after `dispose` are ignored.
class VFXController final : public BaseViewerController, public IFieldEffects {
public:
    /// The `Node::Layer` of shock waves, for the distortion camera alone. They are drawn as displacements: red to the
    /// right and green upwards, with one half for none.
    static constexpr int DistortionLayer = 8;

    VFXController();
    ~VFXController() override;

    static void Describe(Fields<VFXController>& fields);

    /// Fills the pools.
    void init(EffectSurroundings surroundings);

    /// Ends every effect at once, and destroys all that `init` made.
    void dispose();

    Task<> Hide() override { return {}; }

    /// Whether anything may be on `DistortionLayer` now. The rest of the time the distortion pass can be left out.
    bool IsDistorting() const;

    void showSimpleVFX(Vec2 position, VFX_TYPE type, float delay, float customDuration, bool globalPosition,
                       int orientation) override;
    void showLinearVFX(Vec3 from, Vec3 to, VFX_TYPE type, SPEC_LOGIC specLogic, float delay,
                       float customDuration) override;
    void showFlyVFX(Vec2 from, Vec2 to, VFX_TYPE type, SPEC_LOGIC specLogic, int orientation, float delay,
                    float duration) override;
    void showMultiVFX(Vec2 position, float delay, float duration) override;
    void showSwapVFX(Vec2 position, Direction orientation, float delay) override;
    void showSwapSpecChipsVFX(Vec2 position1, Vec2 position2, GameFieldChipData chipData1, GameFieldChipData chipData2,
                              float delay, float duration) override;
    void showCreateChipEffect(Vec2 from, Vec2 to, SPEC_TYPE type, int orientation, float delay) override;
    void showCreateSpecChipVFX(Vec2 position, int color, std::vector<Vec2> offsets, SPEC_TYPE result,
                               float delay) override;
    void showCellTapVFX(Vec2 position) override;
    void removeCellTapVFX() override;
    void ShowBoosterEffect(Vec2 from, Vec2 to, GamefieldBoosterType type, float delay, float duration,
                           bool rotate) override;
    void ShowFakeBoosterEffect(Vec2 from, Vec2 to, GamefieldBoosterType type, float delay, float duration, bool rotate,
                               bool revert) override;
    void showLeafVFX(Vec2 from, Vec2 to, float delay, float duration) override;
    void ShowGoalEffect(Vec2 position, GOAL_TYPE type, int color, float startScale, float endScale, float delay,
                        float additionalDuration, bool needStartScale) override;
    void ShowRuneGoalEffect(Vec2 position, RUNE_TYPE type, float delay, float additionalDuration) override;
    void ShowAdditionalRewardEffect(Vec2 position, float delay, float duration) override;
    void showMagicTimeLinearVFX(Vec3 target, VFX_TYPE type, SPEC_TYPE chipType, int orientation, float delay,
                                float duration) override;

private:
    struct Players;

    void Update() override;

    template <class Player, class... Arguments>
    void Start(Routine (Player::*request)(Arguments...), std::type_identity_t<Arguments>... arguments);

    EffectCatalog _catalog;
    std::unique_ptr<Players> _players;
};

} // namespace game
