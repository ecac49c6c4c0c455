#pragma once

#include "core/vocabulary.h"

#include <string>
#include <vector>

namespace game {

/// The notes in the diary, each revealed by a quest.
struct DiaryModel {
    struct Record {
        static void Describe(Fields<Record>& fields);

        std::string Id;
        std::string TextLocalizationKey;
        int Page = 0;
        std::string UnlockingQuestId;
    };

    static void Describe(Fields<DiaryModel>& fields);

    std::vector<const Record*> GetAllRecordsOnPage(int page) const;

    std::vector<Record> Records;
};

} // namespace game
