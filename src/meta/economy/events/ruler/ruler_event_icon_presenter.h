#pragma once

#include "meta/economy/events/icons/progress_icon_presenter.h"

#include <functional>

namespace game {

class PresentPresenter;

/// The ruler's icon: the statue as far as it is carved, the next present, and the way to it. Statue and present each
/// have a second one, which takes over when a step is reached.
class RulerEventIconPresenter final : public ProgressIconPresenter {
public:
    static void Describe(Fields<RulerEventIconPresenter>& fields);

    void Init(const IActiveEvent& data) override;

    /// Takes the names of sprites; an empty one changes nothing.
    void SetupStatue(std::string_view mainStatue, std::string_view secondaryStatue);
    void SetupPresent(PresentType oldPresent, PresentType newPresent);

    void SwapStatue();
    void SwapPresent();
    void ChangeProgress(int value, int maxValue, bool usePunchScale, std::function<void()> onSuccess = {});

    PresentPresenter& MainPresent() const { return *_mainPresent; }
    Vec3 PresentPos() const;

private:
    void OnTap() override;

    Ref<PresentPresenter> _mainPresent;
    Ref<PresentPresenter> _secondaryPresent;
    Ref<Image> _mainStatueImage;
    Ref<Image> _secondaryStatueImage;
};

} // namespace game
