/*
 * Creates zone marks from templates, placing each at a given point and the shared Depth, and gives
 * a cloud a random sprite from its described list.
 */
#include "worldeditor/layers/zone_marks.h"

#include "engine/json/fields.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace editor {

REGISTER_COMPONENT(LockZoneCloud);

Node& ZoneMarks::Make(std::string_view kind, Node& parent, std::string name, Vec2 at)
{
    Node& node = engine::Instantiate(kind, parent);
    node.SetName(std::move(name));
    node.SetPosition({at, Depth});
    return node;
}

void LockZoneCloud::Describe(Fields<LockZoneCloud>& fields)
{
    fields.Add("sprites", &LockZoneCloud::_sprites);
}

engine::SpritePtr LockZoneCloud::Init(engine::Random& random)
{
    // With no sprites the renderer is left as it was; otherwise the pick is returned even when the
    // node has no renderer.
    if (_sprites.empty())
        return nullptr;
    engine::SpritePtr sprite = random.Pick(_sprites);
    if (auto* renderer = GetNode().Get<engine::SpriteRenderer>())
        renderer->SetSprite(sprite);
    return sprite;
}

} // namespace editor
