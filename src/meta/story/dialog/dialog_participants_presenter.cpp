#include "meta/story/dialog/dialog_participants_presenter.h"

#include "core/hub.h"
#include "core/resources/resource_manager.h"
#include "engine/assets/assets.h"
#include "engine/json/fields.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

/// Pales a listener towards a light grey: a dark tint would change the colour of their skin.
constexpr std::string_view ListenerMaterial = "listener";

} // namespace

REGISTER_COMPONENT(DialogParticipantsPresenter);

void DialogParticipantsPresenter::Describe(Fields<DialogParticipantsPresenter>& fields)
{
    fields.Required("images", &DialogParticipantsPresenter::_images);
    fields.Add("rightAlign", &DialogParticipantsPresenter::_rightAlign);
}

void DialogParticipantsPresenter::Show(const std::vector<PhraseModel::DialogParticipant>& participants)
{
    _speakerId.clear();
    _speakerSlot = nullptr;
    for (const auto& slot : _images)
        slot->SetActive(false);
    RestoreOrder();

    const int slots = int(_images.size());
    const int count = std::min(slots, int(participants.size()));
    const int first = _rightAlign ? std::max(slots - int(participants.size()), 0) : 0;
    for (int k = first; k < first + count; ++k) {
        const PhraseModel::DialogParticipant& participant = participants[k - first];
        Node& slot = *_images[k];
        // Shown first, so that the picture's components are made before they are tinted.
        slot.SetActive(true);
        slot.DestroyChildren();
        if (const Template picture = Resources().GetDialogParticipantImage(participant.Id))
            picture.Instantiate(slot);

        const float look = float(participant.Look == PhraseModel::Direction::Left ? -1 : 1);
        if (participant.IsSpeaker) {
            _speakerId = participant.Id;
            _speakerSlot = slot;
            slot.SetLocalScale({look, 1, 1});
            // Portraits overlap where a side is full: the speaker stands in front of the others.
            slot.SetAsLastSibling();
        } else {
            slot.SetLocalScale({ListenerScale * look, ListenerScale, ListenerScale});
            // Every picture of the portrait, whether an image or a figure of clip parts.
            const auto pale = engine::Assets::Current().GetMaterial(ListenerMaterial);
            for (engine::Renderer* picture : slot.GetAllInChildren<engine::Renderer>())
                picture->SetMaterial(pale);
        }
    }
}

/// The template's order of the slots, which are all the side's children.
void DialogParticipantsPresenter::RestoreOrder()
{
    if (_restingOrder.empty())
        for (const auto& slot : _images)
            _restingOrder.push_back(slot->SiblingIndex());
    std::vector<std::size_t> slots(_images.size());
    std::iota(slots.begin(), slots.end(), 0);
    std::ranges::sort(slots, {}, [&](std::size_t slot) { return _restingOrder[slot]; });
    for (const std::size_t slot : slots)
        _images[slot]->SetSiblingIndex(_restingOrder[slot]);
}

} // namespace game
