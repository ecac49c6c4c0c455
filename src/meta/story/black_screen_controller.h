#pragma once

#include "core/base_controller.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// The pictures that a split screen slides in, side by side, and how long it stays.
struct SplitScreenArgument {
    struct ImgArgument {
        bool Active = false;
        std::string ImgName;
        float PosOffset = 0;
        float StartOffset = 0;
        float ShowDelay = 0; ///< Seconds.
    };

    std::vector<ImgArgument> Images;
    float Duration = 0; ///< Seconds.
};

/// Blacks the screen out, or frames it like a film, for scenarios.
class BlackScreenController final : public BaseController {
public:
    explicit BlackScreenController(Ref<Canvas> scenarioCanvas);

    /// The film's bars, with the hold-to-skip ring.
    void ActivateCinemaMode(bool active);
    bool IsCinemaMode() const;
    /// Fades the black screen in or out with a line of text; `callback` once it has.
    void ActiveBlackScreen(bool active, const std::string& localKey, float duration, std::function<void()> callback);
    void ActivePictureScreen(bool active, const std::string& image, float duration);
    /// Puts up the split screen in the place of the one that shows, or closes it.
    void ActiveSplitScreen(const SplitScreenArgument& argument, bool active);

    bool IsShow() const;
    bool IsHiding() const;
};

} // namespace game
