/*
 * Fills a part's handle from its model; the model is read at once, so Init needs a non-null one.
 */
#include "worldeditor/layers/key_object_part.h"

#include "model/world/key_object_model.h"

namespace editor {

void KeyObjectPart::Init(std::shared_ptr<const game::UpgradeComponentModel> partModel, engine::Vec2 indexSource)
{
    _partModel = std::move(partModel);
    SetId(_partModel->ID);
    SetObjectType(_partModel->ObjectType);
    SetIndexSourceValue(indexSource);
}

} // namespace editor
