#pragma once

#include "core/base_controller.h"
#include "engine/tween/tween.h"

#include <optional>
#include <vector>

namespace game {

class Building;

/// The short animations of a construction. The values are numbers of their enumeration in the world files.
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

/// How one kind of feedback plays: its values and the seconds of its two halves.
struct WorldObjectAnimationCondition {
    static void Describe(Fields<WorldObjectAnimationCondition>& fields);

    game::WorldObjectAnimateType WorldObjectAnimateType{};
    Vec2 StartValue{0};
    Vec2 EndValue{0};
    float StartTime = 0;
    float EndTime = 0;
};

/// The authored conditions of the feedback animations.
struct WorldObjectAnimationConfig {
    static void Describe(Fields<WorldObjectAnimationConfig>& fields);

    /// The first of that type; one of type None, which plays nothing, when there is none.
    WorldObjectAnimationCondition GetAnimationCondition(WorldObjectAnimateType animateType) const;

    std::vector<WorldObjectAnimationCondition> WorldObjectAnimationCondition;
};

/// Plays the feedback of a construction: the shrink and return of a tapped building, and the swell of one that is
/// found. While one plays, another tap on any construction is let pass.
class WorldObjectAnimationController final : public BaseController {
public:
    explicit WorldObjectAnimationController(WorldObjectAnimationConfig config);

    /// The feedback on every piece of the construction's shown look: the parts that animate one by one and the groups
    /// that move as one. Without a condition, the configuration's for the type.
    void Animate(const Building& construction, WorldObjectAnimateType animateType,
                 std::optional<WorldObjectAnimationCondition> condition = std::nullopt);

    /// Whether a scale feedback is still playing.
    bool IsBusy();

private:
    void Scale(Node& piece, const WorldObjectAnimationCondition& condition);

    WorldObjectAnimationConfig _config;
    std::vector<engine::Sequence> _sequences;
};

} // namespace game
