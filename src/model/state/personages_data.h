#pragma once

#include "core/vocabulary.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The characters that the player has met, each in the variation that the story has reached.
class PersonagesData {
public:
    struct PersonageData {
        static void Describe(Fields<PersonageData>& fields);

        std::string id;
        bool isNew = true; ///< Met, rather than changed, since the last notification.
        bool wasNotificationShown = false;
        std::string Variation;

    private:
        void SkipSilentNotification();
    };

    static void Describe(Fields<PersonagesData>& fields);

    std::optional<std::string> GetPersonageVariation(std::string_view personageId) const;

    /// Unlocks the variations that wait for this quest.
    void Check(std::string_view completedQuestId);

    std::vector<std::shared_ptr<PersonageData>> activated;

    Signal<std::shared_ptr<PersonageData>> PersonageVariationUpdate;
    Signal<std::shared_ptr<PersonageData>> PersonageVariationAdded;

private:
    void Unlock(const std::string& id, const std::string& variation);
};

} // namespace game
