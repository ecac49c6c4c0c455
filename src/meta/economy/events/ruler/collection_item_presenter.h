#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace game {

struct CollectionItemModel;

/// One statue of the collection, with its name. One that the player lacks is pale.
class CollectionItemPresenter final : public Component {
public:
    static void Describe(Fields<CollectionItemPresenter>& fields);

    /// An owned statue moves to the front of its list.
    void Init(const CollectionItemModel& collectionItemModel, bool isOpen);

private:
    Ref<Image> _image;
    Ref<Label> _title;
    Ref<CanvasGroup> _group;
};

} // namespace game
