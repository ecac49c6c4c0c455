/*
 * Describes the diary's records for reading and picks out those of one page.
 */
#include "model/story/diary_model.h"

#include "engine/json/fields.h"

namespace game {

void DiaryModel::Record::Describe(Fields<Record>& fields)
{
    fields.Add("Id", &Record::Id);
    fields.Add("TextLocalizationKey", &Record::TextLocalizationKey);
    fields.Add("Page", &Record::Page);
    fields.Add("UnlockingQuestId", &Record::UnlockingQuestId);
}

void DiaryModel::Describe(Fields<DiaryModel>& fields)
{
    fields.Required("Records", &DiaryModel::Records);
}

std::vector<const DiaryModel::Record*> DiaryModel::GetAllRecordsOnPage(int page) const
{
    // Holds pointers into Records, in its order, so they end when that list is changed. A page
    // without records gives an empty list.
    std::vector<const Record*> records;
    for (const Record& record : Records)
        if (record.Page == page)
            records.push_back(&record);
    return records;
}

} // namespace game
