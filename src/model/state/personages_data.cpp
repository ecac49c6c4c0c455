/*
 * Tracks which characters have been unlocked and in which variation, driven by completed quests.
 * Check matches a quest against the configured variations and hands each hit to Unlock, which
 * updates the entry in `activated` or appends one, and then raises the matching signal. Entries
 * read from a save pass through a hook that settles the notification of silent variations.
 */
#include "model/state/personages_data.h"

#include "engine/json/fields.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/story/personages_model.h"

namespace game {

using PersonageVariation = PersonagesModel::PersonageVariation;

void PersonagesData::PersonageData::Describe(Fields<PersonageData>& fields)
{
    fields.Add("id", &PersonageData::id);
    fields.Add("isNew", &PersonageData::isNew);
    fields.Add("wasNotificationShown", &PersonageData::wasNotificationShown);
    fields.Add("Variation", &PersonageData::Variation);
    // Has to run after the fields are read, because the lookup needs `id` and `Variation`.
    fields.AfterRead(&PersonageData::SkipSilentNotification);
}

void PersonagesData::PersonageData::SkipSilentNotification()
{
    // A save is read back on a worker, which has no configuration and throws the result away.
    if (!isNew || !SystemModel::Exists())
        return;

    const auto* personage = SystemModel::Current().PersonagesModel->GetPersonageByID(id);
    // Either lookup may find nothing, as when the configuration no longer has the character or the
    // variation; the entry then stays as it was read.
    const auto* model = personage ? FindBy(personage->variations, &PersonageVariation::variation, Variation) : nullptr;
    if (model && model->silent) {
        isNew = false;
        wasNotificationShown = true;
    }
}

void PersonagesData::Describe(Fields<PersonagesData>& fields)
{
    fields.Add("activated", &PersonagesData::activated);
}

std::optional<std::string> PersonagesData::GetPersonageVariation(std::string_view personageId) const
{
    const auto personage = FindBy(activated, &PersonageData::id, personageId);
    return personage ? std::optional(personage->Variation) : std::nullopt;
}

void PersonagesData::Check(std::string_view completedQuestId)
{
    // An empty id would match variations whose `questForUnlock` is empty.
    if (completedQuestId.empty())
        return;
    for (const auto& personage : SystemModel::Current().PersonagesModel->personages)
        if (const auto* unlocked = FindBy(personage.variations, &PersonageVariation::questForUnlock, completedQuestId))
            Unlock(personage.id, unlocked->variation);
}

void PersonagesData::Unlock(const std::string& id, const std::string& variation)
{
    if (const auto known = FindBy(activated, &PersonageData::id, id)) {
        known->Variation = variation;
        // `isNew` is left as it is: a changed variation does not make a known character new again.
        known->wasNotificationShown = false;
        PersonageVariationUpdate.Raise(known);
        Log::Info("update personage {}, {}", id, variation);
    } else {
        activated.push_back(std::make_shared<PersonageData>(PersonageData{.id = id, .Variation = variation}));
        PersonageVariationAdded.Raise(activated.back());
        Log::Info("added new personage {}, {}", id, variation);
    }
}

} // namespace game
