#include "world/scene/map_config.h"

#include "engine/assets/asset_codecs.h"
#include "engine/json/fields.h"

namespace game {

void ZoomLimit::Describe(Fields<ZoomLimit>& fields)
{
    fields.Add("MaxZoom", &ZoomLimit::MaxZoom);
    fields.Add("MinZoom", &ZoomLimit::MinZoom);
}

void MapConfig::Describe(Fields<MapConfig>& fields)
{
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

} // namespace game
