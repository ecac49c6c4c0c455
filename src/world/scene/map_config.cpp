#include "world/scene/map_config.h"

#include "engine/json/codecs.h"
#include "engine/json/fields.h"
#include "engine/scene/stage.h"

namespace game {

void MapConfig::Describe(Fields<MapConfig>& fields)
{
    fields.Add("ColorOfBackgound", &MapConfig::ColorOfBackgound);
    fields.Add("TimeToCenterCameraOnObject", &MapConfig::TimeToCenterCameraOnObject);
    fields.Add("ZoomLimits", &MapConfig::ZoomLimits);
    fields.Add("MoveLimits", &MapConfig::MoveLimits);
    fields.Add("DefaultCameraPosition", &MapConfig::DefaultCameraPosition);
    fields.Add("DoubleTapInterval", &MapConfig::DoubleTapInterval);
    fields.Add("TouchHoldInterval", &MapConfig::TouchHoldInterval);
}

MapConfig MapConfig::OfWorldTemplate()
{
    MapConfig config;
    engine::TemplateLibrary& templates = engine::Stage::Current().Templates();
    if (!templates.Contains("World"))
        return config;
    const engine::Json* controller = templates.Expanded("World").Find("WorldController");
    if (const engine::Json* fields = controller ? controller->Find("config") : nullptr)
        engine::JsonReader(*fields, {.file = "World.json"}).Read(config);
    return config;
}

} // namespace game
