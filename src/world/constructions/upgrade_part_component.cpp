/*
 * Ties a building part's model to its node and renderer, and keeps the account of the sprite it
 * borrows from the cache. `Request` asks, `Receive` takes the answer or refuses it, and `Unload`,
 * `ReleaseLater` and `OnDestroyed` give the sprite back. Three flags carry this: `_requested`
 * while an answer is due, `_wanted` while it is still welcome, `_isLoaded` while one sprite is
 * owed. `Init` comes first, then the sprite model, without which `Load` and `AddCollider` do
 * nothing. A part with a clip player arises by a coroutine instead.
 */
#include "world/constructions/upgrade_part_component.h"

#include "engine/clips/clip_player.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/time/scheduler.h"
#include "world/constructions/animation_group_component.h"
#include "world/constructions/building.h"
#include "world/constructions/flare_animation.h"
#include "world/constructions/key_object_util.h"
#include "world/ground/geom_utils.h"

namespace game {
namespace {

/// The physics layer that world input looks for buildings in.
constexpr std::string_view BuildingsLayer = "Buildings";

} // namespace

REGISTER_COMPONENT(UpgradePartComponent);

void UpgradePartComponent::Describe(Fields<UpgradePartComponent>& fields)
{
    // Nothing else in this class fills the list, so `Init` finds a renderer only if one was set
    // through this field.
    fields.Add("spriteRenderers", &UpgradePartComponent::_spriteRenderers);
}

void UpgradePartComponent::Init(std::shared_ptr<game::UpgradeComponentModel> upgradeComponentModel,
                                AnimationObjectComponent& animationObjectComponent, Building* constructionElement,
                                AssetsController& sprites)
{
    _sprites = &sprites;
    GetNode().SetName(upgradeComponentModel->ID);
    GetNode().SetLocalScale({upgradeComponentModel->Scale, 0});
    _spriteName = upgradeComponentModel->SpriteName;
    _upgradeComponentModel = std::move(upgradeComponentModel);
    _constructionElement = constructionElement;
    _animationObjectComponent = animationObjectComponent;

    // A part without a renderer stops here: it has its name, scale and model, but no sprite is
    // asked for.
    if (_spriteRenderers.empty() || !_spriteRenderers.front())
        return;
    _currentSpriteRender = _spriteRenderers.front();
    _defaultMaterial = _currentSpriteRender->GetMaterial();
    _currentSpriteRender->SetSortingOrder(_upgradeComponentModel->SortLayer);
    // Even a sprite already in the cache goes through `Request`, so that it is counted like one
    // that had to be loaded.
    if (_sprites->GetSprite(_spriteName))
        Request();
}

// Needs a sprite model to be set, which `HasSpriteModel` tells.
Vec2 UpgradePartComponent::PositionWithoutPivot() const
{
    const Vec3 scale = GetNode().LocalScale();
    return Vec2(KeyObjectUtil::GetDefaultPivotPosition(GetNode().Position(), *_spriteModel, {scale.x, scale.y}));
}

void UpgradePartComponent::Load()
{
    if (!_isLoaded && _spriteModel)
        Request();
}

void UpgradePartComponent::Request()
{
    if (_isLoaded)
        return;
    _wanted = true;
    // One request at most is under way. If `Load`, `Unload` and `Load` come before the answer,
    // `_wanted` goes true, false, true, and the one answer is kept; without the last `Load` it is
    // refused.
    if (std::exchange(_requested, true))
        return;
    // The answer may come at once, or after the part is gone: then the sprite is counted, and goes straight back.
    _sprites->Load(_spriteName, [part = Ref(this), name = _spriteName, &cache = *_sprites](const SpritePtr& sprite) {
        if (part)
            part->Receive(sprite);
        else
            cache.Unload(name);
    });
}

void UpgradePartComponent::Receive(const SpritePtr& sprite)
{
    // Cleared whatever becomes of the answer, so that a later `Load` can ask again after a
    // refusal.
    _requested = false;
    // The cache has counted this sprite already, so refusing it means giving it back.
    if (!std::exchange(_wanted, false) || !_currentSpriteRender)
        return _sprites->Unload(_spriteName);
    _isLoaded = true;
    _currentSpriteRender->SetSprite(sprite);
}

void UpgradePartComponent::Unload()
{
    // Done before the early return, since a part that holds no sprite may still have one on its
    // way.
    _wanted = false;
    if (!std::exchange(_isLoaded, false))
        return;
    // The renderer lets go of the sprite before the cache gets it back.
    if (_currentSpriteRender)
        _currentSpriteRender->SetSprite(nullptr);
    _sprites->Unload(_spriteName);
}

void UpgradePartComponent::ReleaseLater()
{
    _wanted = false;
    // The debt passes to the cache here: with `_isLoaded` false, a later `Unload` or `OnDestroyed`
    // does not give the same sprite back again.
    if (std::exchange(_isLoaded, false))
        _sprites->NeedUnload(_spriteName);
}

void UpgradePartComponent::OnDestroyed()
{
    // The table may have gone before the part, hence the check.
    if (_registry)
        _registry->Erase(*this);
    _wanted = false;
    if (std::exchange(_isLoaded, false))
        _sprites->Unload(_spriteName);
}

void UpgradePartComponent::SetUpgradeMode()
{
    if (!_currentSpriteRender)
        return;
    // Only the alpha goes to zero; the tint stays for when the part appears.
    Color color = _currentSpriteRender->GetColor();
    color.a = 0;
    _currentSpriteRender->SetColor(color);
}

void UpgradePartComponent::SetDefaultMaterial()
{
    if (_currentSpriteRender)
        _currentSpriteRender->SetMaterial(_defaultMaterial);
}

void UpgradePartComponent::SetFlare(FlareAnimation& flare)
{
    _flare = flare;
    if (!_currentSpriteRender)
        return;
    // Over the part, in its layer.
    flare.Renderer().SetSortingLayer(_currentSpriteRender->SortingLayer());
    // Copied once: a later change to the part's layer, order or flip does not reach the gleam.
    flare.Renderer().SetSortingOrder(_currentSpriteRender->SortingOrder());
    flare.Renderer().SetFlipX(_currentSpriteRender->FlipX());
}

bool UpgradePartComponent::PlayFlareAnimation(float delay, std::function<void()> callback)
{
    if (!_flare)
        return false;
    engine::After(this, delay, [this, callback = std::move(callback)] {
        // Checked again, because the gleam may have gone during the delay.
        if (!_flare)
            return;
        // The sprite may have come from the cache since the part was built.
        _flare->Init(_currentSpriteRender ? _currentSpriteRender->GetSprite() : nullptr, _currentSpriteRender);
        if (callback)
            _flare->OnComplete.push_back(callback);
        _flare->PlayAnimation();
    });
    return true;
}

void UpgradePartComponent::SetPosition(Vec3 position)
{
    GetNode().SetLocalPosition(position);
    // The node takes a local position, but what is kept is the world position read back from it.
    _position = Vec2(GetNode().Position());
}

void UpgradePartComponent::SetNewPosition(Vec3 pivot, Vec3 need)
{
    const Vec3 building = _constructionElement ? _constructionElement->GetNode().Position() : Vec3(0);
    // With pivot (2, 1), need (5, 4) and the building at (10, 20), the local position is (13, 23).
    // Under an unscaled, unrotated parent standing at (2, 1), that is (15, 24) in the world: the
    // building's place plus `need`.
    const Vec3 local = need - pivot + building;
    GetNode().SetLocalPosition({local.x, local.y, 0});
    _position = Vec2(GetNode().Position());
}

void UpgradePartComponent::SetIndexSource()
{
    _indexSource = GeomUtils::CalcTileIndex(GetNode().Position());
}

void UpgradePartComponent::UpdateView(game::SpriteModel spriteModel)
{
    _spriteModel = std::move(spriteModel);
    // For such a part this replaces the place that `SetPosition` or `SetNewPosition` kept, so it
    // has to run after them to last.
    if (_upgradeComponentModel && _upgradeComponentModel->DontUseCustomPivot) {
        const Vec3 scale = GetNode().LocalScale();
        _position =
            Vec2(KeyObjectUtil::GetDefaultPivotPosition(GetNode().Position(), *_spriteModel, {scale.x, scale.y}));
    }
}

// Sets the whole colour, alpha included, so it also overrides the invisibility given by
// `SetUpgradeMode`.
void UpgradePartComponent::ChangeColor(Color color)
{
    if (!_spriteRenderers.empty() && _spriteRenderers.front())
        _spriteRenderers.front()->SetColor(color);
}

void UpgradePartComponent::AddCollider()
{
    if (!_spriteModel)
        return;
    auto& collider = GetNode().Add<engine::BoxCollider2D>();
    collider.SetSize({_spriteModel->Width, _spriteModel->Height});
    // From the pivot, where the node stands, to the sprite's middle: centre (3, 2) and pivot (1,
    // 0) give (2, 2), or (-2, 2) when flipped.
    Vec2 offset = _spriteModel->Center - _spriteModel->Pivot;
    if (_upgradeComponentModel->Flip)
        offset.x = -offset.x;
    collider.SetOffset(offset);
    collider.SetLayerName(BuildingsLayer);
    if (auto* building = GetNode().GetInParents<Building>())
        building->AddPartCollider(collider);
}

void UpgradePartComponent::UpdateView(std::shared_ptr<const engine::ClipSet> clips)
{
    if (auto* player = GetNode().Get<engine::ClipPlayer>())
        player->SetClipSet(std::move(clips));
}

bool UpgradePartComponent::IsSkeletal() const
{
    return GetNode().Get<engine::ClipPlayer>() != nullptr;
}

void UpgradePartComponent::PlayAnimation(float delay, std::function<void()> callback)
{
    if (!IsSkeletal() || !_upgradeComponentModel)
        return;
    GetNode().SetActive(true);
    StartRoutine(PlaySkeletalAnimation(delay, std::move(callback)));
}

Routine UpgradePartComponent::PlaySkeletalAnimation(float delay, std::function<void()> callback)
{
    const game::UpgradeComponentModel& model = *_upgradeComponentModel;
    const auto& arise = model.AnimationUpgradeModels;
    const auto& disappear = model.DisappearingAnimationUpgradeModels;
    // The loop of a skeletal part is told by its disappearance, which plays the same figure.
    const bool loop = !disappear.empty() && disappear.front() && disappear.front()->Loop;
    // The arise clip is preferred; if it is missing or unnamed, the first disappearance clip
    // serves.
    std::string clip;
    if (!arise.empty() && arise.front() && !arise.front()->AnimationClip.empty())
        clip = arise.front()->AnimationClip;
    else if (!disappear.empty() && disappear.front())
        clip = disappear.front()->AnimationClip;

    engine::ClipPlayer& player = GetNode().Require<engine::ClipPlayer>();
    // The callback comes at once here, without the delay, so that whoever waits for the arise is
    // not left hanging.
    if (!player.HasClip(clip)) {
        Log::Error("the part {} has no clip {} to arise by", model.ID, clip);
        if (callback)
            callback();
        co_return;
    }
    player.Play(clip, loop ? engine::Repeat::Loop : engine::Repeat::Once);
    // Its first pose shows while it waits.
    player.SetTimeScale(0);
    if (model.Flip) {
        const Vec3 scale = GetNode().LocalScale();
        GetNode().SetLocalScale({-scale.x, scale.y, scale.z});
    }
    co_await engine::Wait(delay);
    player.SetTimeScale(1);
    // A looping clip has no end to wait for, so the routine stops here and drops the callback.
    if (loop)
        co_return;
    co_await player.Finished();
    if (callback)
        callback();
}

} // namespace game
