#pragma once

#include "core/vocabulary.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/control.h"

namespace game {

enum class GlobalEffectType;

/// Gives images, buttons and texts their night look while the world shows night, and their day look otherwise.
class UIDayNightSwitcher : public Component {
public:
    static constexpr Color DayOverlayColor{1, 0.257f, 0, 0.35f};
    static constexpr Color NightOverlayColor{0.3183546f, 0.13f, 0.58f, 0.3f};

    static void Describe(Fields<UIDayNightSwitcher>& fields);

protected:
    virtual void Set(GlobalEffectType mode);

private:
    /// A form without a sprite keeps the one that the image has.
    struct DayNightImageVariant {
        static void Describe(Fields<DayNightImageVariant>& fields);
        void Set(bool night) const;
        void SetGlobalOverlayColor(bool night) const;

        Ref<Image> image;
        engine::SpritePtr daySprite, nightSprite;
        Color dayColor, nightColor;
    };

    struct DayNightButtonVariant {
        static void Describe(Fields<DayNightButtonVariant>& fields);
        void Set(bool night) const;

        Ref<Button> button;
        engine::SpritePtr dayDefaultSprite, nightDefaultSprite;
        engine::ControlSprites dayState, nightState;
    };

    struct DayNightTextVariant {
        static void Describe(Fields<DayNightTextVariant>& fields);
        void Set(bool night) const;

        Ref<Label> text;
        Color dayOutlineColor, nightOutlineColor;
    };

    void OnCreated() override;
    void OnEnabled() override;

    std::vector<DayNightImageVariant> _changableImages;
    std::vector<DayNightButtonVariant> _changableButtons;
    std::vector<DayNightTextVariant> _changableTexts;
};

} // namespace game
