/*
 * Edits the lists of one lock zone model in place, through two helpers that keep an id from being
 * added twice and report whether the list changed.
 */
#include "worldeditor/layers/lock_zone.h"

#include <algorithm>

namespace editor {
namespace {

bool Append(std::vector<std::string>& list, const std::string& id)
{
    if (std::ranges::find(list, id) != list.end())
        return false;
    list.push_back(id);
    return true;
}

bool Erase(std::vector<std::string>& list, const std::string& id)
{
    // Takes out the first match only; the ids after it move up and keep their order.
    const auto listed = std::ranges::find(list, id);
    if (listed == list.end())
        return false;
    list.erase(listed);
    return true;
}

} // namespace

LockZone::LockZone(std::shared_ptr<game::LockZoneModel> model) : _model(std::move(model)) {}

bool LockZone::AddTile(const std::string& id)
{
    return Append(_model->TilesIds, id);
}

bool LockZone::RemoveTile(const std::string& id)
{
    return Erase(_model->TilesIds, id);
}

bool LockZone::AddExcept(const std::string& id)
{
    if (!Append(_model->Except, id))
        return false;
    // Reached only when the id was newly excepted. Appending first also copies the id before this
    // erase can move the string it refers to.
    Erase(_model->Additionals, id);
    return true;
}

bool LockZone::RemoveExcept(const std::string& id)
{
    return Erase(_model->Except, id);
}

bool LockZone::AddAdditional(const std::string& id)
{
    if (!Append(_model->Additionals, id))
        return false;
    Erase(_model->Except, id);
    return true;
}

bool LockZone::RemoveAdditional(const std::string& id)
{
    return Erase(_model->Additionals, id);
}

bool LockZone::AddDecor(std::shared_ptr<game::LockZoneDecorModel> decor)
{
    // Compares pointers, so two decorations with equal fields but separate objects are both
    // listed.
    if (std::ranges::find(_model->LockZoneDecorModels, decor) != _model->LockZoneDecorModels.end())
        return false;
    _model->LockZoneDecorModels.push_back(std::move(decor));
    return true;
}

} // namespace editor
