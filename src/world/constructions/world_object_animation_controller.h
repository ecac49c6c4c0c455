#pragma once

#include "core/base_controller.h"
#include "engine/tween/tween.h"
#include "model/world/world_objects.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class Building;
class MapVFXController;
class UpgradePartComponent;
class UpgradeVisualComponent;
struct AnimationPreset;
struct AnimationPresetModel;
struct AnimationUpgradeModel;
struct VectorAnimationStep;
struct UpgradeComponentModel;
struct WorldObjectAnimationStep;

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

/// Something of a construction's look that animates: a part of group 0 on its own, or another group as a whole.
struct AnimatedPiece {
    /// The transform that the animation moves.
    Ref<Node> transform;
    std::vector<Ref<SpriteRenderer>> renderers;
    const Elements<AnimationUpgradeModel>* arise = nullptr;
    const Elements<AnimationUpgradeModel>* disappear = nullptr;
    /// The part's model; none for a group.
    std::shared_ptr<UpgradeComponentModel> component;
    /// The part itself, which may play a clip or a gleam of its own; none for a group.
    Ref<UpgradePartComponent> part;
};

/// Plays the animations of constructions: the arise of a look part by part and the disappearance of one, by the
/// presets that the parts name, and the feedback of a tapped or found building. While a feedback plays, another tap on
/// any construction is let pass.
class WorldObjectAnimationController final : public BaseController {
public:
    /// Without presets, the game's own.
    explicit WorldObjectAnimationController(WorldObjectAnimationConfig config,
                                            const AnimationPresetModel* presets = nullptr);

    /// The arise of the construction's shown look. `callback` is called once, when every piece has arrived; at once
    /// when nothing animates.
    void Animate(Building& construction, std::function<void()> callback);
    /// The disappearance of the shown look, then `callback` once.
    void DisappearingAnimate(Building& construction, std::function<void()> callback);

    /// Plays `animations` on one part as its arise (or its disappearance) would play them, whatever the part's model
    /// lists: as a designer tries a list out. `callback` once, when they have ended; at once when nothing animates.
    void PlayPart(UpgradePartComponent& part, const Elements<AnimationUpgradeModel>& animations, bool disappear,
                  std::function<void()> callback);
    /// Where the parts' dust and leaves go: by default the shown world scene's map, which the editor has not.
    void SetMapEffects(MapVFXController* effects) { _mapEffects = effects; }

    static std::vector<AnimatedPiece> GetAnimationsObjects(const UpgradeVisualComponent& visual);
    static std::vector<AnimatedPiece> GetDisappearAnimationsObjects(const UpgradeVisualComponent& visual);

    /// A quick swell and return of one piece.
    void Bounce(Node& piece);

    /// The feedback on every piece of the construction's shown look: the parts that animate one by one and the groups
    /// that move as one. Without a condition, the configuration's for the type.
    void Animate(const Building& construction, WorldObjectAnimateType animateType,
                 std::optional<WorldObjectAnimationCondition> condition = std::nullopt);

    /// Whether a scale feedback is still playing.
    bool IsBusy();

    /// Ends every highlight's loop where it stands. The sprites keep the highlight's material until their look's
    /// `SetDefaultMaterials`.
    void StopAnimation();

    /// The swell (or shrink) of one piece by the condition and its return.
    void Scale(Node& piece, const WorldObjectAnimationCondition& condition);
    /// The looping highlight of a construction's pieces, which share one copy of the flash material.
    void Flash(const std::vector<AnimatedPiece>& pieces, const WorldObjectAnimationCondition& condition);

private:
    struct Run;

    void Play(const std::vector<AnimatedPiece>& pieces, bool disappear, std::function<void()> callback);
    /// The dust or leaves that a part raises as it arises or goes.
    void PlayEffect(const AnimatedPiece& piece, bool disappear) const;
    void PlayPreset(const AnimatedPiece& piece, const AnimationPreset& preset, float delay, bool disappear,
                    const std::shared_ptr<Run>& run);
    /// The tweens of one step; none for a step that moves nothing.
    std::vector<std::pair<engine::Tween, bool>> StepTweens(const AnimatedPiece& piece,
                                                           const WorldObjectAnimationStep& step);
    /// After `delay`, dissolves the piece's sprite into the one its first arise names; false when it cannot.
    bool Clear(const AnimatedPiece& piece, const VectorAnimationStep& step, float delay,
               std::function<void()> callback);

    WorldObjectAnimationConfig _config;
    const AnimationPresetModel* _presets;
    MapVFXController* _mapEffects = nullptr;
    std::vector<engine::Sequence> _sequences;
    std::vector<engine::Sequence> _flashSequences;
};

} // namespace game
