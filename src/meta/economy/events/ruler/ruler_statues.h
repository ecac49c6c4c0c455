#pragma once

#include <string>

namespace game {

class Events;
struct RulerEventModel;

/// How a ruler event picks its statues: one after another, or by a fixed pattern of new ones and repeats.
enum class StrategyType { Order, Queue };

/// The statue of the event's next run; empty when its collection is.
std::string ChooseRulerStatue(const RulerEventModel& event, const Events& progress);

} // namespace game
