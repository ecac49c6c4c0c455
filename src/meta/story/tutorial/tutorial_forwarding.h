#pragma once

#include "core/vocabulary.h"
#include "engine/ui/events/event_system.h"

// While a tutorial has switched the interface off, these hand the player's touch to the highlighted elements.
// `targets` are those elements, and `results` all that lies under the pointer, front to back.
namespace game {

using TutorialTargets = std::vector<Ref<Node>>;
using TutorialHits = std::vector<engine::RayHit>;

/// The frontmost `T` under the pointer that is part of a target; null when there is none.
template <class T>
T* GetAvailableClickedElement(const TutorialTargets& targets, const TutorialHits& results)
{
    for (const engine::RayHit& hit : results) {
        T* element = hit.node ? hit.node->Get<T>() : nullptr;
        const auto holdsHit = [&](const Ref<Node>& target) { return target && hit.node->IsAtOrBelow(*target); };
        if (element && std::ranges::any_of(targets, holdsHit))
            return element;
    }
    return nullptr;
}

/// Clicks the button, even one that is switched off.
void handler_guiDelegateClick(const TutorialTargets& targets, const TutorialHits& results);

// These reach an element through its `TutorialPointerHandler`.
void handler_guiDelegateDown(const TutorialTargets& targets, const TutorialHits& results);
void handler_guiDelegateUp(const TutorialTargets& targets, const TutorialHits& results);

} // namespace game
