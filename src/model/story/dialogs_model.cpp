/*
 * Describes the fields of dialogues for reading and finds a branch by its id. A dialogue is a
 * graph kept as a flat list: each answer in a fork names the branch it continues with by id, not
 * by pointer, so renaming a branch means changing the answers that lead to it as well.
 */
#include "model/story/dialogs_model.h"

#include "engine/json/fields.h"
#include "model/lookup.h"

namespace game {

void PhraseModel::DialogParticipant::Describe(Fields<DialogParticipant>& fields)
{
    fields.Add("Id", &DialogParticipant::Id);
    fields.Add("IsSpeaker", &DialogParticipant::IsSpeaker);
    fields.Add("Look", &DialogParticipant::Look);
}

void PhraseModel::Describe(Fields<PhraseModel>& fields)
{
    fields.Add("TextId", &PhraseModel::TextId);
    fields.Add("ParticipantsOnLeft", &PhraseModel::ParticipantsOnLeft);
    fields.Add("ParticipantsOnRight", &PhraseModel::ParticipantsOnRight);
    fields.Add("WorldAnimations", &PhraseModel::WorldAnimations);
}

void DialogBranch::DialogContinuation::Describe(Fields<DialogContinuation>& fields)
{
    fields.Add("AnswerTextId", &DialogContinuation::AnswerTextId);
    fields.Add("ContinuationBranchId", &DialogContinuation::ContinuationBranchId);
}

void DialogBranch::Describe(Fields<DialogBranch>& fields)
{
    fields.Add("Id", &DialogBranch::Id);
    fields.Add("Phrases", &DialogBranch::Phrases);
    fields.Add("Fork", &DialogBranch::Fork);
    fields.Add("ShowForkTutorial", &DialogBranch::ShowForkTutorial);
}

void DialogsModel::Describe(Fields<DialogsModel>& fields)
{
    fields.Add("Dialogs", &DialogsModel::Dialogs);
}

std::shared_ptr<DialogBranch> DialogsModel::GetDialogModelById(std::string_view id) const
{
    // The caller shares the branch with the list, and may change it for every other holder.
    return FindBy(Dialogs, &DialogBranch::Id, id);
}

} // namespace game
