/*
 * Finds clips and skins by name, loads each set through the shared assets, and applies a clip to a
 * pose. Apply changes the pose it is given, so the caller must fill it with the rest pose before
 * each call, or offsets would pile up.
 */
#include "engine/clips/clip_set.h"

#include "engine/assets/assets.h"
#include "engine/json/fields.h"

namespace engine {
namespace {

const auto& Named(const auto& table, std::string_view what, std::string_view name)
{
    const auto found = table.find(name);
    if (found == table.end())
        throw std::invalid_argument(fmt::format("the figure has no {} \"{}\"", what, name));
    return found->second;
}

} // namespace

void Clip::Apply(float time, std::vector<PartPose>& pose) const
{
    for (const Track& track : tracks) {
        // Offsets and turns add to the rest pose, scales multiply it, and alpha replaces it: x at
        // rest 10 with a value of 5 gives 15, but alpha 0.5 with a value of 1 gives 1.
        PartPose& part = pose[track.part];
        const float value = track.curve.At(time);
        switch (track.channel) {
        case Channel::X: part.x += value; break;
        case Channel::Y: part.y += value; break;
        case Channel::Turn: part.turn += value; break;
        case Channel::Scale: part.scaleX *= value; [[fallthrough]];
        case Channel::ScaleY: part.scaleY *= value; break;
        case Channel::ScaleX: part.scaleX *= value; break;
        case Channel::Alpha: part.alpha = value; break;
        case Channel::Sprite: break;
        }
    }
    // A part's keys are in the order of their times, so the last one due wins. Before its first
    // key the part keeps its rest sprite.
    for (const SpriteKey& key : spriteKeys)
        if (key.time <= time)
            pose[key.part].sprite = key.sprite;
}

std::shared_ptr<const ClipSet> ClipSet::Load(std::string_view name)
{
    Assets& assets = Assets::Current();
    return assets.Shared<const ClipSet>(AssetKind::Clip, name, [&] {
        const std::string file = fmt::format("{}.json", name);
        auto set = std::make_shared<ClipSet>();
        PopulateJson(*set, *assets.GetJson(AssetKind::Clip, name), {.file = file, .strict = true});
        return set;
    });
}

const Clip& ClipSet::GetClip(std::string_view name) const
{
    return Named(clips, "clip", name);
}

const ClipSet::Skin& ClipSet::GetSkin(std::string_view name) const
{
    return Named(skins, "skin", name);
}

void JsonCodec<std::shared_ptr<const ClipSet>>::Read(const JsonReader& in, std::shared_ptr<const ClipSet>& set)
{
    try {
        set = in.IsNull() ? nullptr : ClipSet::Load(in.String());
    } catch (const AssetError& error) {
        // The error is passed on through the reader, which stands at the value that named the set.
        in.Fail(error.what());
    }
}

} // namespace engine
