#include "meta/economy/events/ruler/ruler_statues.h"

#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "model/lookup.h"
#include "model/state/events_data.h"

#include <array>

namespace game {
namespace {

using Statues = std::vector<std::string>;

/// For each run of the `Queue` strategy, whether its statue is a new one. The runs after these get the last statue.
constexpr std::array<bool, 23> IsNewInRun{1, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0};

/// The last one is drawn only when it is the only one.
int DrawIndex(const Statues& statues)
{
    return engine::Chance().Range(0, int(statues.size()) - 1);
}

std::string DrawNew(Statues candidates, const Statues& owned)
{
    while (candidates.size() > 1) {
        const auto drawn = candidates.begin() + DrawIndex(candidates);
        if (!Contains(owned, *drawn))
            return *drawn;
        candidates.erase(drawn);
    }
    return candidates.front();
}

template <class Value>
Value ValueOrEmpty(const std::map<std::string, Value>& map, const std::string& key)
{
    const auto found = map.find(key);
    return found == map.end() ? Value() : found->second;
}

} // namespace

std::string ChooseRulerStatue(const RulerEventModel& event, const Events& progress)
{
    Statues statues;
    for (const CollectionItemModel& item : event.CollectionModel.CollectionItems)
        statues.push_back(item.Id);
    if (statues.empty())
        return {};

    const std::size_t run = ValueOrEmpty(progress.RulerEventCounts, event.Id);
    if (engine::ParseEnum<StrategyType>(event.StatueStrategy) != StrategyType::Queue)
        return statues[std::min(run, statues.size() - 1)];
    if (run >= IsNewInRun.size())
        return statues.back();

    const Statues owned = ValueOrEmpty(progress.RulerStatues, event.Id);
    return IsNewInRun[run] || owned.empty() ? DrawNew(std::move(statues), owned) : owned[DrawIndex(owned)];
}

} // namespace game
