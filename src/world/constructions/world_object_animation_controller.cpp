/*
 * Plays the animations of a construction: its arise and disappearance from presets, and the short
 * feedbacks of shrinking, swelling and flashing. A look is first cut into pieces, the parts of
 * group 0 singly and the other groups whole. Play then turns each preset step of each piece into
 * tweens, a clip, a gleam or a dissolve, all reporting to one shared Run, which calls back once
 * everything counted has ended. Feedbacks use no Run: scalings are kept in a list that blocks the
 * next one, and flashes loop until StopAnimation kills them.
 */
#include "world/constructions/world_object_animation_controller.h"

#include "core/dispatch/coroutine_helper.h"
#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tweens.h"
#include "gui/view_manager.h"
#include "model/config/system_model.h"
#include "model/world/animation_preset_model.h"
#include "world/constructions/animation_group_component.h"
#include "world/constructions/building.h"
#include "world/constructions/dissolve_animation.h"
#include "world/constructions/key_object_util.h"
#include "world/constructions/upgrade_object.h"
#include "world/constructions/upgrade_part_component.h"
#include "world/constructions/upgrade_visual_component.h"
#include "world/scene/world_controller.h"

namespace game {
namespace {

/// How much a tapped piece shrinks, and a found one swells, on each axis.
constexpr float ShrinkBy = 0.03f;
// Added to the scale, not multiplied: a piece at scale 1 swells to 1.1, one at 2 to 2.1.
constexpr float SwellBy = 0.1f;

/// The bounce of a part that a stage brings in its final form.
constexpr float BounceBy = 0.05f;
// The time of each half, so a whole bounce takes 0.4 seconds.
constexpr float BounceSeconds = 0.2f;

/// The material of a construction picked out on the map.
constexpr std::string_view FlashMaterial = "flash";
/// The material of a part that turns from one sprite into another, and the time it is given.
constexpr std::string_view DissolveMaterial = "dissolve";
constexpr float DissolveTime = 10;

/// A group's parts move as one piece, so it fades all of their sprites.
AnimatedPiece GroupPiece(AnimationGroupComponent& group)
{
    // No component or part is set, so a whole group raises no effect and plays no clip or gleam.
    // The lists are borrowed from the group and must last as long as the piece is used.
    AnimatedPiece piece{.transform = group.GetNode(),
                        .arise = &group.AnimationUpgradeModels(),
                        .disappear = &group.DisappearingAnimationUpgradeModels()};
    for (const UpgradePartComponent* part : group.UpgradePartComponents())
        if (SpriteRenderer* renderer = part->CurrentSpriteRenderer())
            piece.renderers.emplace_back(renderer);
    return piece;
}

// The part must have its model and animation object; callers test both first. The animation object
// is what moves, not the part's own node, and a part without a sprite renderer still makes a
// piece.
AnimatedPiece PartPiece(UpgradePartComponent& part)
{
    const auto& model = part.UpgradeComponentModel();
    AnimatedPiece piece{.transform = part.AnimationObject()->GetNode(),
                        .arise = &model->AnimationUpgradeModels,
                        .disappear = &model->DisappearingAnimationUpgradeModels,
                        .component = model,
                        .part = part};
    if (SpriteRenderer* renderer = part.CurrentSpriteRenderer())
        piece.renderers.emplace_back(renderer);
    return piece;
}

// With three parts in group 0 and two further groups this gives five pieces, the single parts
// first. For a disappearance, parts of group 0 with no such animation are left out, while other
// groups stay in and simply have nothing to play if their list is empty.
std::vector<AnimatedPiece> PiecesOf(const UpgradeVisualComponent& visual, bool disappear)
{
    std::vector<AnimatedPiece> pieces;
    const auto groups = visual.AnimationGroupComponents();
    if (const auto first = std::ranges::find(groups, 0, &AnimationGroupComponent::Index); first != groups.end())
        for (UpgradePartComponent* part : (*first)->UpgradePartComponents())
            if (part->UpgradeComponentModel() && part->AnimationObject() &&
                (!disappear || !part->UpgradeComponentModel()->DisappearingAnimationUpgradeModels.empty()))
                pieces.push_back(PartPiece(*part));
    for (AnimationGroupComponent* group : groups)
        if (group->Index() != 0)
            pieces.push_back(GroupPiece(*group));
    return pieces;
}

/// The transforms that a feedback moves: the animation object of each part of group 0, and each other group whole.
/// Pieces that draw nothing are left out.
std::vector<Node*> AnimatedPieces(const UpgradeVisualComponent& visual)
{
    std::vector<Node*> pieces;
    const auto draws = [](const UpgradePartComponent& part) { return part.CurrentSpriteRenderer() != nullptr; };
    const auto groups = visual.AnimationGroupComponents();
    if (const auto first = std::ranges::find(groups, 0, &AnimationGroupComponent::Index); first != groups.end())
        for (const UpgradePartComponent* part : (*first)->UpgradePartComponents())
            if (draws(*part))
                pieces.push_back(&part->AnimationObject()->GetNode());
    // One drawing part is enough for its whole group to be moved.
    for (AnimationGroupComponent* group : groups)
        if (group->Index() != 0 &&
            std::ranges::any_of(group->UpgradePartComponents(), [&](auto* p) { return draws(*p); }))
            pieces.push_back(&group->GetNode());
    return pieces;
}

} // namespace

void WorldObjectAnimationCondition::Describe(Fields<WorldObjectAnimationCondition>& fields)
{
    fields.Add("WorldObjectAnimateType", &WorldObjectAnimationCondition::WorldObjectAnimateType);
    fields.Add("StartValue", &WorldObjectAnimationCondition::StartValue);
    fields.Add("EndValue", &WorldObjectAnimationCondition::EndValue);
    fields.Add("StartTime", &WorldObjectAnimationCondition::StartTime);
    fields.Add("EndTime", &WorldObjectAnimationCondition::EndTime);
}

void WorldObjectAnimationConfig::Describe(Fields<WorldObjectAnimationConfig>& fields)
{
    fields.Add("WorldObjectAnimationCondition", &WorldObjectAnimationConfig::WorldObjectAnimationCondition);
}

// The first entry of the wanted kind wins. A kind that is not configured gives a default
// condition, so callers get a value either way.
WorldObjectAnimationCondition
WorldObjectAnimationConfig::GetAnimationCondition(WorldObjectAnimateType animateType) const
{
    const auto found = std::ranges::find(WorldObjectAnimationCondition, animateType,
                                         &WorldObjectAnimationCondition::WorldObjectAnimateType);
    // Within this class the plain name means the list of conditions, so the type needs its
    // namespace in front.
    return found == WorldObjectAnimationCondition.end() ? game::WorldObjectAnimationCondition{} : *found;
}

/// The notices that one construction animation waits for. It starts waiting for its own setting up, so that a step
/// that ends at once cannot end the animation before the steps after it are counted; a notice after the end is
/// ignored.
struct WorldObjectAnimationController::Run {
    void Expect() { ++expected; }
    void Notice()
    {
        // The callback is taken out before it is called, so it cannot run twice even if it leads
        // back here. An empty callback is allowed and passed over.
        if (++received == expected && callback)
            std::exchange(callback, nullptr)();
    }

    // The one counted from the start is paid off by the last line of Play.
    int expected = 1;
    int received = 0;
    std::function<void()> callback;
};

// Without presets of its own the controller uses those of the global config. Either way it keeps a
// plain pointer, so the presets must outlive it.
WorldObjectAnimationController::WorldObjectAnimationController(WorldObjectAnimationConfig config,
                                                               const AnimationPresetModel* presets)
    : _config(std::move(config)), _presets(presets ? presets : Config().AnimationPresetModel.get())
{
}

std::vector<AnimatedPiece> WorldObjectAnimationController::GetAnimationsObjects(const UpgradeVisualComponent& visual)
{
    return PiecesOf(visual, false);
}

std::vector<AnimatedPiece>
WorldObjectAnimationController::GetDisappearAnimationsObjects(const UpgradeVisualComponent& visual)
{
    return PiecesOf(visual, true);
}

// Without a current look there are no pieces, and Play then calls back before it returns; callers
// must be ready for that.
void WorldObjectAnimationController::Animate(Building& construction, std::function<void()> callback)
{
    const UpgradeObject* upgrade = construction.CurrentUpgradeObject();
    const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
    Play(visual ? GetAnimationsObjects(*visual) : std::vector<AnimatedPiece>(), false, std::move(callback));
}

void WorldObjectAnimationController::DisappearingAnimate(Building& construction, std::function<void()> callback)
{
    const UpgradeObject* upgrade = construction.CurrentUpgradeObject();
    const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
    Play(visual ? GetDisappearAnimationsObjects(*visual) : std::vector<AnimatedPiece>(), true, std::move(callback));
}

void WorldObjectAnimationController::PlayPart(UpgradePartComponent& part,
                                              const Elements<AnimationUpgradeModel>& animations, bool disappear,
                                              std::function<void()> callback)
{
    // A part that cannot be animated counts as ended, so whoever waits for it is not held up.
    if (!part.UpgradeComponentModel() || !part.AnimationObject()) {
        callback();
        return;
    }
    // Only the list for the chosen direction is swapped; the effect still comes from the part's
    // model. The piece points at the caller's list, which is read during this call and not
    // afterwards.
    AnimatedPiece piece = PartPiece(part);
    (disappear ? piece.disappear : piece.arise) = &animations;
    Play({piece}, disappear, std::move(callback));
}

void WorldObjectAnimationController::Play(const std::vector<AnimatedPiece>& pieces, bool disappear,
                                          std::function<void()> callback)
{
    // Shared with the callbacks of the steps, which keep it alive after Play has returned.
    const auto run = std::make_shared<Run>();
    run->callback = std::move(callback);
    for (const AnimatedPiece& piece : pieces) {
        // The node may have been destroyed since the piece was made.
        if (!piece.transform)
            continue;
        // Raised once for each piece, however many animations it has, and not waited for.
        PlayEffect(piece, disappear);
        const auto& models = disappear ? *piece.disappear : *piece.arise;
        for (const auto& model : models) {
            // An unknown preset is logged before anything is counted for it, so it cannot hold up
            // the end.
            const auto preset = _presets->GetAnimationPreset(model->AnimationId);
            if (!preset) {
                Log::Error("there is no animation preset {}", model->AnimationId);
                continue;
            }
            // A part that arises by a clip of its own reports once, when the clip ends.
            if (preset->Id == "Skeletal") {
                // Tells the clip figures made for upgrade mode from still parts with the same
                // preset, which play nothing here. A disappearance has no clip either.
                if (!disappear && piece.part && piece.part->IsSkeletal()) {
                    run->Expect();
                    piece.part->PlayAnimation(models.front()->Delay, [run] { run->Notice(); });
                }
                continue;
            }
            // A part's gleam sweeps from the start of its arise, and is waited for. One that has no gleam has ended.
            if (preset->Id == "Flare" && !disappear) {
                // Counted before the gleam is started, so that its notice always has a place in
                // the count.
                run->Expect();
                if (!piece.part || !piece.part->PlayFlareAnimation(models.front()->Delay, [run] { run->Notice(); }))
                    run->Notice();
                continue;
            }
            if (preset->Id == "Flare")
                continue;
            PlayPreset(piece, *preset, model->Delay, disappear, run);
        }
    }
    // Pays off the setting up. With nothing to play the count is 1 of 1 and the callback runs now;
    // with two steps it is 1 of 3, and the later of the two steps ends the animation.
    run->Notice();
}

void WorldObjectAnimationController::PlayEffect(const AnimatedPiece& piece, bool disappear) const
{
    // Pieces of whole groups have no component and stop here; the effect needs a sprite to be
    // placed by.
    if (!piece.component || piece.renderers.empty() || !piece.renderers.front())
        return;
    const auto& effect = disappear ? piece.component->DisappearVFX : piece.component->AriseVFX;
    // Only a world scene has a map to raise dust on.
    MapVFXController* effects = _mapEffects;
    // Effects set on the controller itself take precedence over those of the world scene.
    if (!effects) {
        const ViewManager* views = FindService<ViewManager>();
        WorldController* world = views ? views->GetSceneController<WorldController>() : nullptr;
        effects = world ? &world->MapVFXController() : nullptr;
    }
    const SpriteRenderer& renderer = *piece.renderers.front();
    if (!effect || effect->Type == AnimationVFXType::None || !effects || !renderer.GetSprite())
        return;
    // The effect's offset is a share of the part's sprite, from its lower left corner.
    const engine::Sprite& sprite = *renderer.GetSprite();
    // The pivot is a share of the sprite, so it is multiplied by the size: pivot (0.5, 0) on a
    // sprite of 4 by 6 lies at (2, 0).
    const Vec2 size = sprite.Size();
    const Vec3 point =
        KeyObjectUtil::CalcVFXPosition(renderer.GetNode().Position(), effect->Offset,
                                       {sprite.pivot * size, size.x, size.y}, Vec2(renderer.GetNode().WorldScale()));
    CoroutineHelper::Instance().StartRoutine(effects->ShowMapEffect(point, effect->Type, effect->Delay, -1));
}

// Sets the opacity at once, then starts the steps side by side, each with its own sequence and its
// own notice. Steps do not wait for one another; only their delays set them apart.
void WorldObjectAnimationController::PlayPreset(const AnimatedPiece& piece, const AnimationPreset& preset, float delay,
                                                bool disappear, const std::shared_ptr<Run>& run)
{
    // The start opacity: the last fade's start on an arise, else fully shown.
    std::optional<float> opacity = 1;
    // On a disappearance a fade clears the value, so the sprites fade from the opacity they have.
    // On an arise with fades starting at 0 and then 0.4, the sprites start at 0.4.
    for (const auto& step : preset.steps)
        if (const auto* fade = dynamic_cast<const FloatAnimationStep*>(step.get()))
            opacity = disappear ? std::nullopt : std::optional(fade->Start);
    // Done before any delay has run, so a part that fades in from 0 is unseen while it waits.
    if (opacity)
        for (const Ref<SpriteRenderer>& renderer : piece.renderers)
            if (renderer)
                renderer->SetColor(renderer->GetColor().WithAlpha(*opacity));

    for (const auto& step : preset.steps) {
        run->Expect();
        // A step of this type must be a vector step, as the cast below does not check it.
        if (step->Type == "Clear") {
            // Its notice comes when the dissolve ends; one that cannot start has ended.
            if (!Clear(piece, static_cast<const VectorAnimationStep&>(*step), delay + step->Delay,
                       [run] { run->Notice(); }))
                run->Notice();
            continue;
        }
        const auto tweens = StepTweens(piece, *step);
        // A step that moves nothing has ended, or its construction would wait for it for ever.
        if (tweens.empty()) {
            run->Notice();
            continue;
        }
        // The delays of the animation and of the step add up: 0.5 and 0.25 make the step start
        // after 0.75 seconds.
        engine::Sequence sequence = engine::Sequence(this).AppendInterval(delay + step->Delay);
        // The first joined tween is appended, so it starts when the interval is over, and the
        // others join it. For a move, x is appended and y joined, so both run together. The tweens
        // that do not join follow one by one.
        bool joining = false;
        for (const auto& [tween, join] : tweens)
            if (join)
                sequence = std::exchange(joining, true) ? sequence.Join(tween) : sequence.Append(tween);
        for (const auto& [tween, join] : tweens)
            if (!join)
                sequence.Append(tween);
        // One notice for the whole step, matching the one Expect above, however many tweens it
        // has.
        sequence.OnComplete([run] { run->Notice(); });
    }
}

// The flag beside each tween says whether it runs together with the others or after them. An empty
// result means that the step has nothing to play, which PlayPreset counts as ended.
std::vector<std::pair<engine::Tween, bool>>
WorldObjectAnimationController::StepTweens(const AnimatedPiece& piece, const WorldObjectAnimationStep& step)
{
    std::vector<std::pair<engine::Tween, bool>> tweens;
    const Ref<Node>& node = piece.transform;
    const float seconds = step.Time;
    if (const auto* fade = dynamic_cast<const FloatAnimationStep*>(&step)) {
        // A single sprite's fade plays after the step's joined tweens.
        for (const Ref<SpriteRenderer>& renderer : piece.renderers)
            if (renderer)
                tweens.emplace_back(engine::tween::Fade(*renderer, fade->End, seconds), piece.renderers.size() > 1);
        // The fade's Start is not used here; PlayPreset has already applied it where it is wanted.
        return tweens;
    }
    const auto* vector = dynamic_cast<const VectorAnimationStep*>(&step);
    if (!vector)
        return tweens;
    const Vec2 start = vector->Start;
    const Vec2 end = vector->End;
    if (step.Type == "Translate") {
        // Start and End are offsets from where the piece stands now. At (3, 1), with Start (0, 2)
        // and End (0, 0), it comes from (3, 3) down to (3, 1).
        const Vec3 origin = node->LocalPosition();
        const Vec2 target = end == Vec2(0) ? Vec2(origin) : Vec2(origin) + end;
        tweens.emplace_back(engine::tween::LocalMoveX(node, target.x, seconds).From(origin.x + start.x), true);
        tweens.emplace_back(engine::tween::LocalMoveY(node, target.y, seconds).From(origin.y + start.y), true);
    } else if (step.Type == "Rotate") {
        // Only x of the two vectors is read, as an angle about z.
        tweens.emplace_back(engine::tween::Rotate(node, Vec3(0, 0, end.x), seconds).From(Vec3(0, 0, start.x)), true);
    } else if (step.Type == "Scale") {
        // These are scales in themselves, not factors of the present one. An axis that does not
        // change gets no tween: Start (0, 1) and End (1, 1) animate x alone.
        if (end.x != start.x)
            tweens.emplace_back(engine::tween::ScaleX(node, end.x, seconds).From(start.x), true);
        if (end.y != start.y)
            tweens.emplace_back(engine::tween::ScaleY(node, end.y, seconds).From(start.y), true);
    }
    // A bounce shows nothing, and a clear step's dissolve comes with the dissolving of parts.
    return tweens;
}

// True means that the callback has been taken over; false means that it will not be called, and
// the caller must give the notice itself. The step's Time is not used, as the dissolve takes
// DissolveTime, and only the first sprite of the piece is changed.
bool WorldObjectAnimationController::Clear(const AnimatedPiece& piece, const VectorAnimationStep& step, float delay,
                                           std::function<void()> callback)
{
    const Ref<SpriteRenderer> renderer = piece.renderers.empty() ? nullptr : piece.renderers.front();
    DissolveAnimation* dissolve = piece.transform ? piece.transform->GetInChildren<DissolveAnimation>() : nullptr;
    // The sprite to turn into is named by the first arise entry, whichever direction is being
    // played.
    const std::string target = piece.arise && !piece.arise->empty() ? piece.arise->front()->AnimationName : "";
    if (!renderer || !renderer->GetSprite() || !dissolve || target.empty())
        return false;
    const engine::SpritePtr sprite = Resources().GetSpriteByName(target);
    if (!sprite) {
        Log::Error("{} cannot dissolve into the sprite {}, which is not there", piece.transform->Name(), target);
        return false;
    }
    // Held as a Ref, so that the delayed call below can tell whether the component is still there.
    const Ref<DissolveAnimation> part = *dissolve;
    engine::After(this, delay, [renderer, part, sprite, direction = step.End, callback = std::move(callback)] {
        // If the piece was destroyed during the delay the notice is still given, or the run would
        // wait for ever.
        if (!renderer || !part)
            return callback();
        // The old name has to be read before the sprite is replaced, since the dissolve starts
        // from it.
        const std::string old = renderer->GetSprite() ? renderer->GetSprite()->name : std::string();
        renderer->SetSprite(sprite);
        part->Callback.push_back(callback);
        part->Init(engine::Assets::Current().GetMaterial(DissolveMaterial), old, DissolveTime, {direction, 0});
    });
    return true;
}

// Adds to x and y and returns to the scale read at the call: 1 goes to 1.05 and back, with z left
// alone. The sequence is not listed, so a bounce does not make IsBusy true.
void WorldObjectAnimationController::Bounce(Node& piece)
{
    const Vec3 scale = piece.LocalScale();
    const Ref<Node> target = piece;
    engine::Sequence(this)
        .Append(engine::tween::ScaleX(target, scale.x + BounceBy, BounceSeconds))
        .Join(engine::tween::ScaleY(target, scale.y + BounceBy, BounceSeconds))
        .Append(engine::tween::ScaleX(target, scale.x, BounceSeconds))
        .Join(engine::tween::ScaleY(target, scale.y, BounceSeconds));
}

bool WorldObjectAnimationController::IsBusy()
{
    // A sequence whose pieces were destroyed dies without completing, and must not hold up the next tap.
    std::erase_if(_sequences, [](const engine::Sequence& sequence) { return !sequence.IsAlive(); });
    return !_sequences.empty();
}

void WorldObjectAnimationController::Animate(const Building& construction, WorldObjectAnimateType animateType,
                                             std::optional<WorldObjectAnimationCondition> condition)
{
    // A tap during a running shrink or swell is dropped, not queued. Otherwise the next one would
    // take a half-changed scale for the resting one. A flash changes no scale and may start at any
    // time.
    if (animateType != WorldObjectAnimateType::Flash && IsBusy())
        return;
    const UpgradeObject* upgrade = construction.CurrentUpgradeObject();
    const UpgradeVisualComponent* visual = upgrade ? upgrade->CurrentUpgradeVisual() : nullptr;
    if (!visual)
        return;
    // A condition given by the caller replaces the configured one whole, and its kind, not
    // `animateType`, decides what is played from here on.
    const WorldObjectAnimationCondition chosen = condition.value_or(_config.GetAnimationCondition(animateType));
    if (chosen.WorldObjectAnimateType == WorldObjectAnimateType::Flash)
        return Flash(GetAnimationsObjects(*visual), chosen);
    if (chosen.WorldObjectAnimateType != WorldObjectAnimateType::ScaleDown &&
        chosen.WorldObjectAnimateType != WorldObjectAnimateType::ScaleUp)
        return;
    // The busy test was made once above, so the pieces of one feedback do not block each other.
    for (Node* piece : AnimatedPieces(*visual))
        Scale(*piece, chosen);
}

void WorldObjectAnimationController::Flash(const std::vector<AnimatedPiece>& pieces,
                                           const WorldObjectAnimationCondition& condition)
{
    std::vector<Ref<SpriteRenderer>> renderers;
    for (const AnimatedPiece& piece : pieces)
        if (piece.transform)
            for (const Ref<SpriteRenderer>& renderer : piece.renderers)
                if (renderer)
                    renderers.push_back(renderer);
    if (renderers.empty())
        return;
    // A clone, so that the stored material keeps its values. All the sprites share it, so one
    // tween makes them flash in step.
    const auto material = engine::Assets::Current().GetMaterial(FlashMaterial)->Clone();
    material->SetFloat("_FlashPower", condition.StartValue.x);
    for (const Ref<SpriteRenderer>& renderer : renderers)
        renderer->SetMaterial(material);
    // Up and back down, for as long as the construction is picked out.
    const engine::Sequence loop = engine::Sequence(this)
                                      .Append(engine::tween::MaterialFloat(this, material, "_FlashPower",
                                                                           condition.EndValue.x, condition.EndTime))
                                      .Append(engine::tween::MaterialFloat(
                                          this, material, "_FlashPower", condition.StartValue.x, condition.StartTime));
    // The loop does not end by itself, so it is kept for StopAnimation. With StartTime 0.3 and
    // EndTime 0.5 the rise takes 0.5 seconds, the fall 0.3 and a round 0.8.
    loop.Loops(engine::Tween::Forever);
    _flashSequences.push_back(loop);
}

// Kills the flashes only; shrinks and swells run on. The sprites keep the flash material at the
// strength it had, until they are given their own materials again, as SetDefaultMaterials of the
// visual does.
void WorldObjectAnimationController::StopAnimation()
{
    for (const engine::Sequence& flash : std::exchange(_flashSequences, {}))
        flash.Kill();
}

void WorldObjectAnimationController::Scale(Node& piece, const WorldObjectAnimationCondition& condition)
{
    // Read before any tween starts, as this is the scale that the piece returns to.
    const Vec3 scale0 = piece.LocalScale();
    // A piece at (1, 1, 1) shrinks to (0.97, 0.97, 1) or swells to (1.1, 1.1, 1) within StartTime,
    // and is back after EndTime.
    const float change = condition.WorldObjectAnimateType == WorldObjectAnimateType::ScaleDown ? -ShrinkBy : SwellBy;
    const Ref<Node> target = piece;
    engine::Sequence sequence =
        engine::Sequence(this)
            .Append(engine::tween::Scale(target, scale0 + Vec3(change, change, 0), condition.StartTime))
            .Append(engine::tween::Scale(target, scale0, condition.EndTime));
    sequence.OnComplete([this] {
        if (!_sequences.empty())
            _sequences.erase(_sequences.begin());
    });
    // Listed until it ends, which is what makes IsBusy hold back the next tap.
    _sequences.push_back(sequence);
}

} // namespace game
