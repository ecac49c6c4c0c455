#pragma once

#include "engine/json/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
#include "support/engine/engine_driver.h"
#include "world/scene/world_object_controller.h"

namespace game {

/// The templates of the world's objects as the world scene's own template names them, on a node of the driver's.
inline WorldObjectController& SceneTemplates(support::EngineDriver& driver)
{
    auto& templates = driver.Build(R"({"WorldObjectController": {}})").Require<WorldObjectController>();
    const engine::Json& table = *engine::Stage::Current().Templates().Expanded("World").Find("WorldObjectController");
    engine::JsonReader(table, {.file = "World.json"}).Read(templates);
    return templates;
}

} // namespace game
