#include "worldeditor/layers/zone_marks.h"

#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/node.h"

namespace editor {

Node& ZoneMarks::Make(Node& parent, std::string name, engine::SpritePtr sprite, Color color, Vec3 at)
{
    Node& node = parent.AddChild(std::move(name));
    node.SetPosition(at);
    auto& renderer = node.Add<engine::SpriteRenderer>();
    renderer.SetSortingLayer("Above");
    renderer.SetSprite(std::move(sprite));
    renderer.SetColor(color);
    return node;
}

} // namespace editor
