#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"
#include "model/story/dialogs_model.h"

#include <vector>

namespace game {

/// The portraits of one side of a dialogue: the speaker in full colour and size and in front, those who listen a little
/// smaller and paled towards grey. A side on the right fills its last slots, so that its people stand at the screen's
/// edge.
class DialogParticipantsPresenter final : public Component {
public:
    static void Describe(Fields<DialogParticipantsPresenter>& fields);

    void Show(const std::vector<PhraseModel::DialogParticipant>& participants);

    /// The speaker among those shown; empty when none of them speaks.
    const std::string& SpeakerId() const { return _speakerId; }
    /// Where the speaker stands; null when none of them speaks.
    const Node* SpeakerSlot() const { return _speakerSlot.Get(); }

private:
    static constexpr float ListenerScale = 0.95f;

    void RestoreOrder();

    std::vector<Ref<Node>> _images;
    bool _rightAlign = false;
    std::string _speakerId;
    Ref<Node> _speakerSlot;
    /// Each slot's place among the side's children, as the template has it.
    std::vector<int> _restingOrder;
};

} // namespace game
