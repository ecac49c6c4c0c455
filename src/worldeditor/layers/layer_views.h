#pragma once

#include "engine/base/object.h"
#include "engine/scene/node.h"

#include <vector>

// What the layers do with the views they made of the document's elements, kept by `Ref`: a view that is destroyed, or
// goes at the end of the frame, no longer stands.
namespace editor {

template <class View>
bool Gone(const engine::Ref<View>& view)
{
    return !view || view->GetNode().IsDoomed();
}

/// The views that stand now, in their order.
template <class View>
std::vector<View*> Standing(const std::vector<engine::Ref<View>>& views)
{
    std::vector<View*> standing;
    for (const engine::Ref<View>& view : views)
        if (!Gone(view))
            standing.push_back(view.Get());
    return standing;
}

/// Destroys the views that show that very model, as `modelOf` reads it, and forgets every view gone.
template <class View, class Model>
void DestroyViewsOf(std::vector<engine::Ref<View>>& views, const Model& model, const Model& (View::*modelOf)() const)
{
    for (View* view : Standing(views))
        if (&(view->*modelOf)() == &model)
            view->GetNode().Destroy();
    std::erase_if(views, Gone<View>);
}

} // namespace editor
