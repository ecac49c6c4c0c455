#include "model/minigames/investigation_model.h"

#include "engine/json/fields.h"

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

} // namespace game
