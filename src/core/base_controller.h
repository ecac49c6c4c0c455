#pragma once

#include "core/vocabulary.h"

namespace game {

/// Base of the plain controllers: those that are not components. Each exists once, and asks the hub for whatever it
/// needs at the moment it needs it.
class BaseController : public Object {
public:
    BaseController() = default;
    BaseController(const BaseController&) = delete;
    BaseController& operator=(const BaseController&) = delete;
};

} // namespace game
