#pragma once

#include "world/objects/world_object.h"

#include <memory>

namespace editor {

/// The editor's view of a placed template: the node that the world placed it as, or the checker in its place when the
/// template is not there. It is sorted by the depth its model gives, and hides and shows as a whole.
class PrefabObject final : public game::BaseEditorObject {
public:
    /// Takes the model: kind SORT, at (x, y, `ZPosition`).
    void Init(std::shared_ptr<const game::PrefabObjectModel> prefabObjectModel);
    const game::PrefabObjectModel& PrefabObjectModel() const { return *_prefabObjectModel; }

    /// The template's name.
    std::string ObjectName() const override;
    void Hide() override;
    void Show() override;
    /// Keeps its model's depth, whatever the z asked.
    void Move(engine::Vec3 pos) override;
    /// Whether it shows a sprite anywhere in its template.
    bool ShowsSprite() const;

private:
    std::shared_ptr<const game::PrefabObjectModel> _prefabObjectModel;
};

} // namespace editor
