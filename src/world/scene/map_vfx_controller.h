#pragma once

#include "core/base_controller.h"
#include "core/vocabulary.h"
#include "engine/base/routine.h"
#include "engine/scene/template.h"
#include "world/scene/kept_world.h"

#include <functional>
#include <map>

namespace game {

class DontDestroyWorldController;
enum class AnimationVFXType;

/// The short effects that constructions, the hidden-object game and the editor put on the map for a few seconds:
/// dust, leaves, coloured circles, a rock slide, bed dust. Their instances are pooled in the world's kept holder, so
/// they are made once with the world and serve every later showing of it.
class MapVFXController final : public BaseController {
public:
    /// The template of each kind of effect.
    using VFXDictionary = std::map<AnimationVFXType, Template>;

    explicit MapVFXController(const VFXDictionary& vfxDictionary);

    /// Takes the holder's pools, making them with the first build of its world.
    void Keep(DontDestroyWorldController& holder);

    /// A routine for the caller to start: after `delay` seconds an effect of that kind stands at the position, in
    /// front of the map, for `duration` seconds, or with -1 for the kind's own length; then it goes back to its pool.
    Routine ShowMapEffect(Vec3 position, AnimationVFXType type, float delay, float duration);
    /// The same, for the length of the effect's own animation.
    Routine ShowHiddenEffect(Vec3 position, AnimationVFXType type, float delay);

    Node* CreateEffect(AnimationVFXType type, Node& holder) const;
    bool CreateToPool(AnimationVFXType type);
    /// An idle effect, made when the pool is empty; null when the kind cannot be made.
    Node* GetFromPool(AnimationVFXType type);
    void ReturnToPool(AnimationVFXType type, Node* effect);

    /// The standard length of a kind; none for the circles, which last as long as their own animation.
    static std::optional<float> GetDuration(AnimationVFXType type);
    /// How long an effect's own animation lasts: its clip, tween or particles; 1 s when it has none.
    static float AnimationSeconds(const Node& effect);

    int PoolSize(AnimationVFXType type) const;

private:
    /// Gives the effect back to the pools of `holder` when the routine that showed it ends, whichever way it ends.
    class Lease;

    /// After `delay` an effect of the kind from its pool stands at the position; `start` readies it and says how long
    /// it stays.
    Routine ShowPooled(Vec3 position, AnimationVFXType type, float delay, std::function<float(Node&)> start);
    void Init();
    KeptWorld::MapEffects& Pools() const;

    const VFXDictionary& _vfxDictionary;
    Ref<DontDestroyWorldController> _holder;
};

} // namespace game
