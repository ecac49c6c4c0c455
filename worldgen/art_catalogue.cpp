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

void ArtDecoration::Describe(Fields<ArtDecoration>& fields)
{
    fields.Required("sprite", &ArtDecoration::sprite);
    fields.Add("layer", &ArtDecoration::layer);
    fields.Required("grounds", &ArtDecoration::grounds);
    fields.Add("footprint", &ArtDecoration::footprint);
    fields.Add("pivot", &ArtDecoration::pivot);
}

void ArtAnimation::Describe(Fields<ArtAnimation>& fields)
{
    fields.Required("preset", &ArtAnimation::preset);
    fields.Add("delay", &ArtAnimation::delay);
}

void ArtPart::Describe(Fields<ArtPart>& fields)
{
    fields.Required("sprite", &ArtPart::sprite);
    fields.Add("offset", &ArtPart::offset);
    fields.Add("layer", &ArtPart::layer);
    fields.Add("arise", &ArtPart::arise);
    fields.Add("disappear", &ArtPart::disappear);
}

void ArtLook::Describe(Fields<ArtLook>& fields)
{
    fields.Add("name", &ArtLook::name);
    fields.Add("parts", &ArtLook::parts);
    fields.Add("ground", &ArtLook::ground);
    fields.Add("variants", &ArtLook::variants);
}

void ArtStage::Describe(Fields<ArtStage>& fields)
{
    fields.Required("looks", &ArtStage::looks);
}

void ArtBuilding::Describe(Fields<ArtBuilding>& fields)
{
    fields.Required("id", &ArtBuilding::id);
    fields.Add("name", &ArtBuilding::name);
    fields.Required("footprint", &ArtBuilding::footprint);
    fields.Replaced("grounds", &ArtBuilding::grounds);
    fields.Required("stages", &ArtBuilding::stages);
}

void ArtCatalogue::Describe(Fields<ArtCatalogue>& fields)
{
    fields.Required("grounds", &ArtCatalogue::grounds);
    fields.Add("decorations", &ArtCatalogue::decorations);
    fields.Add("clouds", &ArtCatalogue::clouds);
    fields.Add("buildings", &ArtCatalogue::buildings);
    fields.Add("tileBuildings", &ArtCatalogue::tileBuildings);
}

const ArtGround* ArtCatalogue::FindGround(std::string_view brush) const
{
    for (const ArtGround& ground : grounds)
        if (ground.brush == brush)
            return &ground;
    return nullptr;
}

ArtCatalogue ReadArtCatalogue(std::string_view text, std::string_view fileName)
{
    return engine::ReadJson<ArtCatalogue>(text, fileName);
}

float ArtCatalogue::PictureArea(std::string_view sprite) const
{
    const auto found = pictureAreas.find(sprite);
    return found == pictureAreas.end() ? 0 : found->second;
}

} // namespace game
