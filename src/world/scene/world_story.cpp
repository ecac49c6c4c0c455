/*
 * Checks the service and its callback before the call, since an empty `std::function` throws.
 */
#include "world/scene/world_story.h"

#include "core/hub.h"

namespace game {

bool IsScenarioPlaying()
{
    const WorldStory* story = FindService<WorldStory>();
    return story && story->IsScenarioPlaying && story->IsScenarioPlaying();
}

} // namespace game
