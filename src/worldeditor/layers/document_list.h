#pragma once

#include "model/world/world_objects.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

// What the layers do with the document's own lists: a model is found as that very object, never by its id alone, since
// a hand-edited file may give two elements one id.
namespace editor {

/// Where that very model stands in the list: the list's size when it is not there.
template <class Model>
std::size_t IndexIn(const game::Elements<Model>& list, const Model& model)
{
    return std::size_t(std::ranges::find(list, &model, &std::shared_ptr<Model>::get) - list.begin());
}

/// That very model as the list shares it; null when it is not listed.
template <class Model>
std::shared_ptr<Model> Listed(const game::Elements<Model>& list, const Model& model)
{
    const std::size_t index = IndexIn(list, model);
    return index == list.size() ? nullptr : list[index];
}

/// Whether a model of that id is listed.
template <class Model>
bool IdListed(const game::Elements<Model>& list, std::string_view id)
{
    return std::ranges::any_of(list, [id](const std::shared_ptr<Model>& listed) { return listed->ID == id; });
}

/// Takes that very model out of the list, and hands it over; null when it is not listed.
template <class Model>
std::shared_ptr<Model> TakeOut(game::Elements<Model>& list, const Model& model)
{
    const std::size_t index = IndexIn(list, model);
    if (index == list.size())
        return nullptr;
    std::shared_ptr<Model> taken = std::move(list[index]);
    list.erase(list.begin() + std::ptrdiff_t(index));
    return taken;
}

/// Appends the model to the list and shows it by `show`. False, with nothing changed, for an id listed.
template <class Model, class Show>
bool AddShown(game::Elements<Model>& list, std::shared_ptr<Model> model, Show show)
{
    if (IdListed(list, model->ID))
        return false;
    list.push_back(model);
    show(std::move(model));
    return true;
}

/// Takes that very model out of the list, and then its views down by `hide`. False for one not listed.
template <class Model, class Hide>
bool RemoveShown(game::Elements<Model>& list, const Model& model, Hide hide)
{
    const std::shared_ptr<Model> kept = TakeOut(list, model);
    if (!kept)
        return false;
    hide(*kept);
    return true;
}

} // namespace editor
