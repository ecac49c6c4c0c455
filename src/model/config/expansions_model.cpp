/*
 * Describes the expansion packs to the JSON layer and finds them again by order or by id and kind.
 * Packs are held through pointers to their base, with the concrete struct chosen by the "Type"
 * key, so the lookups recover the kind by a dynamic cast rather than by comparing the `Type`
 * string.
 */
#include "model/config/expansions_model.h"

#include "engine/json/fields.h"

#include <algorithm>

namespace game {
namespace {

// Kind and id must both match in one entry: a pack of the other kind with the same id is passed
// over and the search goes on. Gives null when nothing matches. The model keeps ownership, so the
// pointer must not outlive the pack's place in `Expansions`.
template <class Kind>
const Kind* FindExpansion(const ExpansionsModel& model, std::string_view id)
{
    for (const auto& expansion : model.Expansions)
        if (const auto* found = dynamic_cast<const Kind*>(expansion.get()); found && found->ExpansionId == id)
            return found;
    return nullptr;
}

} // namespace

void ExpansionModel::Describe(Fields<ExpansionModel>& fields)
{
    fields.Add("ExpansionId", &ExpansionModel::ExpansionId);
    fields.Add("Type", &ExpansionModel::Type);
    fields.Add("Order", &ExpansionModel::Order);
}

void ExpansionModel::DescribeFamily(engine::Family<ExpansionModel>& family)
{
    family.TagKey("Type");
    family.Add<ExpansionMapModel>("map");
    // An event pack adds no fields to the base, so it declares no `Describe` of its own.
    family.Add<ExpansionEventModel>("event");
}

void ExpansionMapModel::Describe(Fields<ExpansionMapModel>& fields)
{
    fields.Add("Top", &ExpansionMapModel::Top);
    fields.Add("Bottom", &ExpansionMapModel::Bottom);
    fields.Add("Right", &ExpansionMapModel::Right);
    fields.Add("Left", &ExpansionMapModel::Left);
    fields.Include<ExpansionModel>();
}

void SpriteModel::Describe(Fields<SpriteModel>& fields)
{
    fields.Add("Name", &SpriteModel::Name);
    fields.Add("Width", &SpriteModel::Width);
    fields.Add("Height", &SpriteModel::Height);
    fields.Add("Pivot", &SpriteModel::Pivot);
    fields.Add("Center", &SpriteModel::Center);
}

void ExpansionAssetsModel::Describe(Fields<ExpansionAssetsModel>& fields)
{
    fields.Add("ExpansionId", &ExpansionAssetsModel::ExpansionId);
    fields.Add("Assets", &ExpansionAssetsModel::Assets);
}

void ExpansionsModel::Describe(Fields<ExpansionsModel>& fields)
{
    fields.Add("LevelTrigger", &ExpansionsModel::LevelTrigger);
    fields.Add("QuestTrigger", &ExpansionsModel::QuestTrigger);
    fields.Add("Expansions", &ExpansionsModel::Expansions);
    fields.Add("ExpansionAssetsModels", &ExpansionsModel::ExpansionAssetsModels);
}

std::vector<std::shared_ptr<ExpansionModel>> ExpansionsModel::GetOrderedExpansions() const
{
    std::vector<std::shared_ptr<ExpansionModel>> ordered;
    // An insertion sort into a new list, which shares the packs and leaves `Expansions` as it was.
    // `upper_bound` places a pack behind those of equal order: orders 2, 1, 2 grow as [2], [1, 2],
    // [1, 2, 2] with the later 2 last. `lower_bound` would turn equal ones around.
    for (const auto& expansion : Expansions)
        ordered.insert(std::ranges::upper_bound(ordered, expansion->Order, {}, &ExpansionModel::Order), expansion);
    return ordered;
}

const ExpansionMapModel* ExpansionsModel::GetMapExpansion(std::string_view id) const
{
    return FindExpansion<ExpansionMapModel>(*this, id);
}

const ExpansionEventModel* ExpansionsModel::GetEventExpansion(std::string_view id) const
{
    return FindExpansion<ExpansionEventModel>(*this, id);
}

} // namespace game
