#pragma once

#include "core/base_controller.h"
#include "engine/tween/tween.h"

#include <optional>
#include <vector>

namespace game {

class Building;

enum class WorldObjectAnimateType {
    None,
    ScaleDown,
    FadeIn,
    FadeOut,
    ScaleUp,
    MoveUp,
    MoveDown,
    Empty,
    Skeletal,
    Move,
    Bounce,
    Clear,
    Flare,
    Flash
};

/// How one feedback animation goes: to the end value over the start time, and back over the end time.
struct WorldObjectAnimationCondition {
    static void Describe(Fields<WorldObjectAnimationCondition>& fields);

    game::WorldObjectAnimateType WorldObjectAnimateType{};
    Vec2 StartValue{0};
    Vec2 EndValue{0};
    float StartTime = 0;
    float EndTime = 0;
};

/// The conditions of the feedback animations, one for each kind, set on the world's template.
struct WorldObjectAnimationConfig {
    static void Describe(Fields<WorldObjectAnimationConfig>& fields);

    /// The first condition of that kind; one with every value zero when there is none.
    WorldObjectAnimationCondition GetAnimationCondition(WorldObjectAnimateType animateType) const;

    std::vector<WorldObjectAnimationCondition> Conditions;
};

/// Plays the short feedback of a building: it shrinks a little and comes back when tapped. While one shrink runs, a
/// second tap adds none. The arise, disappearance and flash of a building come with its upgrade animations.
class WorldObjectAnimationController final : public BaseController {
public:
    explicit WorldObjectAnimationController(WorldObjectAnimationConfig config) : _config(std::move(config)) {}
    ~WorldObjectAnimationController() override;

    void Animate(Building& animatedWorldObject, WorldObjectAnimateType worldObjectAnimateType,
                 std::optional<WorldObjectAnimationCondition> worldObjectAnimationCondition = std::nullopt);

    /// Ends the flash of a building in edit mode.
    void StopAnimation();

    /// Whether a shrink is still under way.
    bool IsBusy() const { return !_sequences.empty(); }

private:
    void Scale(Node& piece, const WorldObjectAnimationCondition& condition);

    WorldObjectAnimationConfig _config;
    std::vector<engine::Sequence> _sequences;
};

} // namespace game
