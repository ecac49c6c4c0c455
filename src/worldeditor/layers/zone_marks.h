#pragma once

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "worldeditor/vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

/// What the zone layers draw on the map, above everything else, each from the editor template named after the kind of
/// object it is: a diamond on a cell, a cloud.
struct ZoneMarks {
    /// The depth of the markers, the zone cells and the clouds.
    static constexpr float Depth = -9000;
    /// The grey diamond on a cell of a lock zone without ground.
    static constexpr std::string_view LockCell = "LockZoneTile";
    /// The white diamond that a builder zone's cell tints.
    static constexpr std::string_view BuilderCell = "BuilderZoneTile";
    /// A cloud of a lock zone: the generator has it show one of its pictures, a zone's file the picture it names.
    static constexpr std::string_view Cloud = "LockZoneDecor";

    /// A node made from the template `kind` under `parent`, named `name`, its pivot at the world point `at` at the
    /// marks' depth.
    static Node& Make(std::string_view kind, Node& parent, std::string name, Vec2 at);
};

/// A cloud that the generator makes over a cell: it shows one of its pictures, taken at random.
class LockZoneCloud final : public Component {
public:
    static void Describe(Fields<LockZoneCloud>& fields);

    /// Shows one of its pictures, drawn from `random`, and gives it; null with none to show.
    engine::SpritePtr Init(engine::Random& random);

private:
    std::vector<engine::SpritePtr> _sprites;
};

} // namespace editor
