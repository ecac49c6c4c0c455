#pragma once

#include "model/world/world_objects.h"

#include <memory>
#include <string>

namespace editor {

/// What a click does to the lock zone being edited: marks cells, or takes decorations out of it or into it.
enum class LockZoneEditMode { Default, Except, Additional };

/// The lock zone being edited: its model's own lists, so that every change goes straight into the document. Each
/// change answers whether it changed a list; an id is never both excepted and additional.
class LockZone {
public:
    explicit LockZone(std::shared_ptr<game::LockZoneModel> model);

    game::LockZoneModel& Model() const { return *_model; }
    const std::shared_ptr<game::LockZoneModel>& ModelPtr() const { return _model; }
    const std::string& ID() const { return _model->ID; }
    game::LockZoneType Type() const { return _model->Type; }
    const std::vector<std::string>& TilesIds() const { return _model->TilesIds; }
    const std::vector<std::string>& Except() const { return _model->Except; }
    const std::vector<std::string>& Additional() const { return _model->Additionals; }
    const game::Elements<game::LockZoneDecorModel>& LockZoneDecorModels() const { return _model->LockZoneDecorModels; }

    bool AddTile(const std::string& id);
    bool RemoveTile(const std::string& id);
    bool AddExcept(const std::string& id);
    bool RemoveExcept(const std::string& id);
    bool AddAdditional(const std::string& id);
    bool RemoveAdditional(const std::string& id);
    bool AddDecor(std::shared_ptr<game::LockZoneDecorModel> decor);

    LockZoneEditMode Mode = LockZoneEditMode::Default;

private:
    std::shared_ptr<game::LockZoneModel> _model;
};

} // namespace editor
