#include "meta/economy/events/ruler/collection_item_presenter.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "model/config/events_model.h"

namespace game {
namespace {

constexpr float ActiveAlfa = 1;
constexpr float NotActiveAlfa = 0.5f;
/// A statue still to be carved stands in the shadow of its niche, so that it reads as not yet owned.
constexpr Color NotOwnedShade = Color::FromHex(0x4a5a8a);

} // namespace

REGISTER_COMPONENT(CollectionItemPresenter);

void CollectionItemPresenter::Describe(Fields<CollectionItemPresenter>& fields)
{
    fields.Required("image", &CollectionItemPresenter::_image);
    fields.Required("title", &CollectionItemPresenter::_title);
    fields.Required("group", &CollectionItemPresenter::_group);
}

void CollectionItemPresenter::Init(const CollectionItemModel& collectionItemModel, bool isOpen)
{
    _title->SetTerm(collectionItemModel.Id);
    _image->SetSprite(collectionItemModel.SpriteId);
    _image->SetNativeSize();
    _image->SetColor(isOpen ? Color() : NotOwnedShade);
    _group->SetAlpha(isOpen ? ActiveAlfa : NotActiveAlfa);
    if (isOpen)
        GetNode().SetAsFirstSibling();
}

} // namespace game
