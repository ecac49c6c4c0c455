/*
 * Turns the player's id into a group number once, at construction, and answers each query with the
 * first active test that lists both that group and the data file asked for.
 */
#include "services/ab_test_controller.h"

#include "core/hub.h"
#include "engine/base/strings.h"
#include "model/config/system_model.h"
#include "model/lookup.h"
#include "model/state/user_data.h"
#include "services/guid.h"

namespace game {
namespace {

/// The last two hexadecimal digits of the id.
int GroupOf(std::string_view userId)
{
    // An id ending in "a7" gives 10 * 16 + 7 = 167; one that is not a GUID falls into group 0.
    return IsGuid(userId) ? engine::ParseNumber<int>(userId.substr(userId.size() - 2), 16).value() : 0;
}

} // namespace

ABTestController::ABTestController() : _userGroup(GroupOf(User().statisticData.userId)) {}

std::string ABTestController::GetConfigPrefix(CONFIG target) const
{
    for (const ABTestGroupModel& test : Config().ABTestModel.activeTests) {
        if (Contains(test.groups, _userGroup) && Contains(test.configs, target))
            return test.id;
    }
    return {};
}

} // namespace game
