#pragma once

#include "engine/clips/clip_set.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "model/config/expansions_model.h"
#include "model/world/key_object_model.h"
#include "world/scene/assets_controller.h"
#include "world/scene/kept_world.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class AnimationObjectComponent;
class Building;
class FlareAnimation;

/// One piece of a building's look: a sprite with its model, its place and its tap area. It takes its sprite from the
/// world's sprite cache and gives it back exactly once: when it is unloaded, handed on for a later release, or
/// destroyed, whichever comes first. Every sprite it receives is counted, even one that the cache already held.
class UpgradePartComponent final : public engine::Component {
public:
    static void Describe(Fields<UpgradePartComponent>& fields);

    /// Binds the part to its model, under its animation object, and takes its sprite at once if `sprites`, the cache
    /// it loads through and gives back to, holds it.
    void Init(std::shared_ptr<UpgradeComponentModel> upgradeComponentModel,
              AnimationObjectComponent& animationObjectComponent, Building* constructionElement,
              AssetsController& sprites);

    const std::string& SpriteName() const { return _spriteName; }
    const std::shared_ptr<UpgradeComponentModel>& UpgradeComponentModel() const { return _upgradeComponentModel; }
    const std::optional<game::SpriteModel>& SpriteModel() const { return _spriteModel; }
    bool HasSpriteModel() const { return _spriteModel.has_value(); }
    /// The first renderer, which shows the sprite; null for a part without one.
    SpriteRenderer* CurrentSpriteRenderer() const { return _currentSpriteRender.Get(); }
    AnimationObjectComponent* AnimationObject() const { return _animationObjectComponent.Get(); }
    Building* ConstructionElement() const { return _constructionElement.Get(); }
    /// Kept for the visibility check.
    Vec2 Position() const { return _position; }
    /// The middle of the sprite, wherever its pivot lies.
    Vec2 PositionWithoutPivot() const;
    /// The tile it stands on.
    Vec2 IndexSource() const { return _indexSource; }
    void SetIndexSource();
    /// Whether it holds a sprite from the cache.
    bool IsLoaded() const { return _isLoaded; }

    /// Asks the cache for the sprite, once a sprite model is set; nothing when it has it or has asked already.
    void Load();
    /// Gives the sprite back, or refuses it if it is still on its way.
    void Unload();
    /// Keeps showing the sprite, but gives it back with the cache's next release of waiting sprites.
    void ReleaseLater();

    /// The visibility optimiser's table that holds it, which it leaves as it goes.
    void SetRegistry(VisibilityTable& table) { _registry = table; }

    /// Invisible until its arise.
    void SetUpgradeMode();
    void SetPosition(Vec3 position);
    /// For a part whose animation object stands at the animation's pivot: the part stands at `need` from the building.
    void SetNewPosition(Vec3 pivot, Vec3 need);
    void UpdateView(game::SpriteModel spriteModel);
    void ChangeColor(Color color);
    /// Gives its sprite back the material it was made with, after a highlight.
    void SetDefaultMaterial();
    /// A tap area the size of the sprite, known to the building.
    void AddCollider();

    /// A part that arises by a clip of its own: it shows the clip set's figure in place of a sprite.
    void UpdateView(std::shared_ptr<const engine::ClipSet> clips);
    bool IsSkeletal() const;
    /// Shows the part and plays its arise clip after `delay`, held at its first pose meanwhile; `callback` follows
    /// when the clip ends, and never for a clip that loops. Nothing, and no callback, for a part without a clip.
    void PlayAnimation(float delay, std::function<void()> callback);

    /// The gleam that sweeps across it as it arrives; none for a part that does not gleam.
    void SetFlare(FlareAnimation& flare);
    FlareAnimation* Flare() const { return _flare.Get(); }
    /// After `delay` seconds, sweeps the gleam across its sprite, and calls `callback` when it has crossed. False, and
    /// no call, for a part without one.
    bool PlayFlareAnimation(float delay, std::function<void()> callback);

private:
    void OnDestroyed() override;
    void Request();
    void Receive(const SpritePtr& sprite);
    Routine PlaySkeletalAnimation(float delay, std::function<void()> callback);

    std::string _spriteName;
    AssetsController* _sprites = nullptr;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    std::shared_ptr<game::UpgradeComponentModel> _upgradeComponentModel;
    Ref<AnimationObjectComponent> _animationObjectComponent;
    Ref<Building> _constructionElement;
    std::optional<game::SpriteModel> _spriteModel;
    Vec2 _position{0};
    Vec2 _indexSource{0};
    Ref<SpriteRenderer> _currentSpriteRender;
    Ref<FlareAnimation> _flare;
    std::shared_ptr<engine::Material> _defaultMaterial;
    Ref<VisibilityTable> _registry;
    bool _isLoaded = false;
    /// A request has gone to the cache and not been answered yet.
    bool _requested = false;
    /// The answer to it is still wanted.
    bool _wanted = false;
};

} // namespace game
