#pragma once

#include "core/sound/audio_clip_type.h"
#include "core/vocabulary.h"
#include "engine/clips/clip_player.h"
#include "engine/ui/events/pointer_event.h"

namespace game {

struct LevelGameFieldPersonageData;

/// One reaction of the companion to a tap.
struct ChameleonAnimationParameter {
    static void Describe(Fields<ChameleonAnimationParameter>& fields);

    std::string animation;
    AudioClipType sound = AudioClipType::None;
};

/// Shows a level's companion, in its colour: it gulps what is collected, holds its chip when nearly full, and throws
/// it.
class HelperGraphic final : public Component, public engine::IPointerClickHandler {
public:
    static void Describe(Fields<HelperGraphic>& fields);

    /// Makes its entrance, and follows `helper` from then on.
    void Init(std::shared_ptr<LevelGameFieldPersonageData> helper);
    void Win();

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    /// The clips that show one kind of special chip.
    struct ChipClips {
        static void Describe(Fields<ChipClips>& fields);

        std::string collectToHold, holdIdle, hide, toss;
    };

    Routine Collect(float delay);
    Routine ThrowChip(float delay);
    void AddIdleAnimation();

    /// Null when the template has none for the companion's kind of chip.
    const ChipClips* OwnClips() const;
    bool IsFull() const;
    bool IsInState(std::string_view clip) const { return _graphic->CurrentClip() == clip; }
    bool IsBusy() const { return IsInState(_initial) || IsInState(_win); }

    Ref<engine::ClipPlayer> _graphic;
    std::string _initial, _idle, _win, _collect;
    std::vector<ChameleonAnimationParameter> _interactions;
    std::vector<ChipClips> _byGeneratedType;
    std::shared_ptr<LevelGameFieldPersonageData> _helper;
};

} // namespace game
