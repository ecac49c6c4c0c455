/*
 * Ties investigations to their JSON keys, works out what a slot pays and names the word for a try,
 * and checks the data. `RewardFor` and `TryTerm` clamp the attempt count instead of failing, so a
 * flawed table still gives a result during play. `Problems` is what brings such tables to light.
 */
#include "model/minigames/investigation_model.h"

#include "engine/json/fields.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

void InvestigationModel::Phrase::Describe(Fields<Phrase>& fields)
{
    fields.Add("Id", &Phrase::Id);
    fields.Add("Side", &Phrase::Side);
}

void InvestigationModel::SlotAnswer::Describe(Fields<SlotAnswer>& fields)
{
    fields.Add("IconId", &SlotAnswer::IconId);
    fields.Add("Phrase", &SlotAnswer::Phrase);
}

void InvestigationModel::Slot::Describe(Fields<Slot>& fields)
{
    fields.Add("StartDialogId", &Slot::StartDialogId);
    fields.Add("Phrase", &Slot::Phrase);
    fields.Add("RightAnswerIndex", &Slot::RightAnswerIndex);
    fields.Add("LocalizationKey", &Slot::LocalizationKey);
    fields.Add("BubbleOffset", &Slot::BubbleOffset);
    fields.ByName("BubbleTailPos", &Slot::BubbleTailPos);
    fields.Add("Answers", &Slot::Answers);
    fields.Add("AttemptRewards", &Slot::AttemptRewards);
}

void InvestigationModel::Snapshot::Describe(Fields<Snapshot>& fields)
{
    fields.Add("ImageId", &Snapshot::ImageId);
    fields.Add("Position", &Snapshot::Position);
}

void InvestigationModel::AreaOfInterest::Describe(Fields<AreaOfInterest>& fields)
{
    fields.Include<Snapshot>();
    fields.Add("Slots", &AreaOfInterest::Slots);
}

void InvestigationModel::Describe(Fields<InvestigationModel>& fields)
{
    fields.Add("Id", &InvestigationModel::Id);
    fields.Add("BackgroundId", &InvestigationModel::BackgroundId);
    fields.Add("CompletionDialogId", &InvestigationModel::CompletionDialogId);
    fields.Add("AreasOfInterest", &InvestigationModel::AreasOfInterest);
    fields.Add("AfterCompletionSnapshots", &InvestigationModel::AfterCompletionSnapshots);
    fields.Add("PerfectCompletionReward", &InvestigationModel::PerfectCompletionReward);
}

MoneyRewardItem InvestigationModel::Slot::RewardFor(int attempts) const
{
    if (AttemptRewards.empty())
        return MoneyRewardItem(0);
    // With entries worth 30, 20 and 10, attempts 0 pays 30, and 2 or 7 pays 10. The inner `max`
    // must come first: -1 turned into `size_t` would be huge and pay the last entry instead of the
    // first. The size is at least 1 here, so subtracting 1 cannot wrap.
    return AttemptRewards[std::clamp<size_t>(std::max(attempts, 0), 0, AttemptRewards.size() - 1)];
}

std::string InvestigationModel::TryTerm(int attempts)
{
    // Terms are numbered from 0: no wrong answer gives Investigation_Try_0, and 4 or more give
    // Investigation_Try_4.
    return fmt::format("Investigation_Try_{}", std::clamp(attempts, 0, MaxAnswers - 1));
}

std::vector<std::string> InvestigationModel::Problems() const
{
    std::vector<std::string> problems;
    for (const AreaOfInterest& area : AreasOfInterest)
        for (const Slot& slot : area.Slots) {
            const auto answers = static_cast<int>(slot.Answers.size());
            const std::string name = fmt::format("{}: slot {}", Id, slot.LocalizationKey);
            // With three answers the valid indexes are 0 to 2. A slot without answers is reported
            // for any index, even the default 0.
            if (slot.RightAnswerIndex < 0 || slot.RightAnswerIndex >= answers)
                problems.push_back(fmt::format("{} names answer {} of {}", name, slot.RightAnswerIndex, answers));
            // `RewardFor` would repeat its last entry: with rewards 30 and 20 for four answers,
            // attempts 1, 2 and 3 would all pay 20.
            if (static_cast<int>(slot.AttemptRewards.size()) < answers)
                problems.push_back(
                    fmt::format("{} has {} attempt rewards for {} answers", name, slot.AttemptRewards.size(), answers));
            // With six answers, the sixth try would get the same term as the fifth. The checks are
            // independent, so one slot can add three lines.
            if (answers > MaxAnswers)
                problems.push_back(fmt::format("{} offers {} answers, more than {}", name, answers, MaxAnswers));
        }
    return problems;
}

} // namespace game
