/*
 * Maps the keys of the template's JSON to the settings' fields, and reads a set of settings
 * straight from the "World" template.
 */
#include "world/scene/map_config.h"

#include "engine/assets/asset_codecs.h"
#include "engine/json/codecs.h"
#include "engine/json/fields.h"
#include "engine/scene/stage.h"

namespace game {

void MapConfig::Describe(Fields<MapConfig>& fields)
{
    // Each name is the key looked for in the JSON, so a name changed here alone leaves the
    // template's value unread.
    fields.Add("emptySprite", &MapConfig::_emptySprite);
    fields.Add("colorOfBackgound", &MapConfig::_colorOfBackgound);
    fields.Add("timeToCenterCameraOnObject", &MapConfig::_timeToCenterCameraOnObject);
    fields.Add("tileSize", &MapConfig::_tileSize);
    fields.Add("zoom", &MapConfig::_zoom);
    fields.Add("moveLimits", &MapConfig::_moveLimits);
    fields.Add("moveCamaraSpeed", &MapConfig::_moveCamaraSpeed);
    fields.Add("screenLimitCoeff", &MapConfig::_screenLimitCoeff);
    fields.Add("defaultCameraPosition", &MapConfig::defaultCameraPosition);
    fields.Add("offsetFromEdge", &MapConfig::_offsetFromEdge);
    fields.Add("doubleTapInterval", &MapConfig::_doubleTapInterval);
    fields.Add("touchHoldInterval", &MapConfig::_touchHoldInterval);
    fields.Add("zoomPercent", &MapConfig::_zoomPercent);
}

MapConfig MapConfig::OfWorldTemplate()
{
    MapConfig config;
    engine::TemplateLibrary& templates = engine::Stage::Current().Templates();
    // Without the template the caller gets the defaults set in the class.
    if (!templates.Contains("World"))
        return config;
    const engine::Json* controller = templates.Expanded("World").Find("WorldController");
    // Either level may be absent: no "WorldController", or one without "config", also leaves the
    // defaults untouched.
    if (const engine::Json* fields = controller ? controller->Find("config") : nullptr)
        engine::JsonReader(*fields, {.file = "World.json"}).Read(config);
    return config;
}

} // namespace game
