/*
 * Binds the JSON keys of the art catalogue to its structs and answers lookups in the result. Each
 * Describe pairs keys with members, and owners list their nested structs, so ReadArtCatalogue
 * works from the catalogue down through buildings, stages and looks to parts. No key fills
 * pictureAreas, so it must be set after reading and before the island builder compares icon sizes
 * through PictureArea. DayNightOf separately turns the day and night entries into the scene's
 * effect configuration.
 */
#include "worldgen/art_catalogue.h"

#include "engine/json/fields.h"

namespace game {

void ArtGround::Describe(Fields<ArtGround>& fields)
{
    fields.Required("brush", &ArtGround::brush);
    fields.Required("type", &ArtGround::type);
    fields.Required("variants", &ArtGround::variants);
    fields.Add("border", &ArtGround::border);
}

void ArtLight::Describe(Fields<ArtLight>& fields)
{
    fields.Required("sprite", &ArtLight::sprite);
    fields.Add("kind", &ArtLight::kind);
    fields.Add("offset", &ArtLight::offset);
    fields.Add("color", &ArtLight::color);
    fields.Add("fade", &ArtLight::fade);
}

void ArtEffect::Describe(Fields<ArtEffect>& fields)
{
    fields.Required("effect", &ArtEffect::effect);
    fields.Add("offset", &ArtEffect::offset);
    fields.Add("replaces", &ArtEffect::replaces);
}

void ArtDecoration::Describe(Fields<ArtDecoration>& fields)
{
    fields.Required("sprite", &ArtDecoration::sprite);
    fields.Add("layer", &ArtDecoration::layer);
    fields.Required("grounds", &ArtDecoration::grounds);
    fields.Add("footprint", &ArtDecoration::footprint);
    fields.Add("pivot", &ArtDecoration::pivot);
    fields.Add("light", &ArtDecoration::light);
    fields.Add("effects", &ArtDecoration::effects);
}

void ArtAnimation::Describe(Fields<ArtAnimation>& fields)
{
    fields.Required("preset", &ArtAnimation::preset);
    fields.Add("delay", &ArtAnimation::delay);
}

void ArtSkeletal::Describe(Fields<ArtSkeletal>& fields)
{
    fields.Required("clips", &ArtSkeletal::clips);
    fields.Add("clip", &ArtSkeletal::clip);
}

void ArtPart::Describe(Fields<ArtPart>& fields)
{
    fields.Add("id", &ArtPart::id);
    fields.Required("sprite", &ArtPart::sprite);
    fields.Add("offset", &ArtPart::offset);
    fields.Add("layer", &ArtPart::layer);
    fields.Add("roof", &ArtPart::roof);
    fields.Add("arise", &ArtPart::arise);
    fields.Add("disappear", &ArtPart::disappear);
    fields.Add("skeletal", &ArtPart::skeletal);
}

void ArtLook::Describe(Fields<ArtLook>& fields)
{
    fields.Add("name", &ArtLook::name);
    fields.Add("id", &ArtLook::id);
    fields.Add("parts", &ArtLook::parts);
    fields.Add("ground", &ArtLook::ground);
    // Optional here because a building's look has parts instead, but LayTiles throws for a tile
    // building's look that has none.
    fields.Add("variants", &ArtLook::variants);
}

void ArtStage::Describe(Fields<ArtStage>& fields)
{
    fields.Required("looks", &ArtStage::looks);
    fields.Add("lights", &ArtStage::lights);
    fields.Add("effects", &ArtStage::effects);
}

void ArtBuilding::Describe(Fields<ArtBuilding>& fields)
{
    // Generated ids grow from this one: "inn" gives the object "KO_inn", its first stage
    // "KO_inn_0" and that stage's first unnamed look "KO_inn_0_Visual_0".
    fields.Required("id", &ArtBuilding::id);
    fields.Add("name", &ArtBuilding::name);
    fields.Required("footprint", &ArtBuilding::footprint);
    // The member starts as {"grass"}. If that stayed ahead of a file's {"beach"}, PlaceBuildings
    // would search the shore headings for grounds.front(), which is grass.
    fields.Replaced("grounds", &ArtBuilding::grounds);
    fields.Required("stages", &ArtBuilding::stages);
    fields.Add("near", &ArtBuilding::near);
}

void ArtDayNight::Describe(Fields<ArtDayNight>& fields)
{
    fields.Required("effect", &ArtDayNight::effect);
    fields.Add("mask", &ArtDayNight::mask);
    fields.Add("fade", &ArtDayNight::fade);
    fields.Add("steps", &ArtDayNight::steps);
}

void ArtCatalogue::Describe(Fields<ArtCatalogue>& fields)
{
    fields.Required("grounds", &ArtCatalogue::grounds);
    fields.Add("decorations", &ArtCatalogue::decorations);
    fields.Add("clouds", &ArtCatalogue::clouds);
    // Order matters: buildings claim lots in turn, and the first one placed becomes the landing.
    fields.Add("buildings", &ArtCatalogue::buildings);
    // The first entry is centred on the middle of the island; later ones are laid out from the
    // shore.
    fields.Add("tileBuildings", &ArtCatalogue::tileBuildings);
    fields.Add("dayNight", &ArtCatalogue::dayNight);
}

const ArtGround* ArtCatalogue::FindGround(std::string_view brush) const
{
    for (const ArtGround& ground : grounds)
        if (ground.brush == brush)
            return &ground;
    return nullptr;
}

GlobalEffectConfig DayNightOf(const ArtCatalogue& art)
{
    GlobalEffectConfig config;
    for (const ArtDayNight& effect : art.dayNight) {
        // This reference holds through the inner loop because DayTimeConditions grows only once
        // per time of day.
        GlobalEffectCondition& steps = config.DayTimeConditions.emplace_back();
        steps.globalEffectType = effect.effect;
        for (const GlobalEffectStep step : effect.steps)
            steps.StepConditions.push_back({step});
        // The tint goes to a list of its own, tied to the steps by the same effect type; a time
        // without steps still gets both entries.
        config.DayTimeMaskConditions.push_back({effect.effect, effect.mask, effect.fade});
    }
    return config;
}

ArtCatalogue ReadArtCatalogue(std::string_view text, std::string_view fileName)
{
    return engine::ReadJson<ArtCatalogue>(text, fileName);
}

float ArtCatalogue::PictureArea(std::string_view sprite) const
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = pictureAreas.find(sprite);
    return found == pictureAreas.end() ? 0 : found->second;
}

} // namespace game
