/*
 * Sells one item: HandleArguments keeps the offer and fills the labels and picture from it, and
 * the two buttons end in Close or Buy. The opener hears the outcome through its receiver, false on
 * closing and true on a purchase. A failed purchase reports neither; it opens the bank with a
 * callback that shows this same offer again.
 */
#include "gui/windows/common_element_purchase_window_controller.h"

#include "core/number_format.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gui/view_manager.h"
#include "meta/economy/bank/bank_open_parameters.h"
#include "services/commerce/purchase_controller.h"

namespace game {
namespace {

constexpr float PictureHeight = 240;

} // namespace

// Copies the price and the type strings out of the source, so the element no longer depends on it
// once built.
PurchaseElement::PurchaseElement(const IPurchasable& purchasable, engine::SpritePtr image, int count)
    : Image(std::move(image)),
      Count(count),
      Price(purchasable.getPrice()),
      Type(purchasable.getItemType()),
      Subtype(purchasable.getItemSubType())
{
}

REGISTER_COMPONENT(CommonElementPurchaseWindowController);

void CommonElementPurchaseWindowController::Describe(Fields<CommonElementPurchaseWindowController>& fields)
{
    fields.Required("title", &CommonElementPurchaseWindowController::_title);
    fields.Required("description", &CommonElementPurchaseWindowController::_description);
    fields.Required("count", &CommonElementPurchaseWindowController::_count);
    fields.Required("priceText", &CommonElementPurchaseWindowController::_priceText);
    fields.Required("image", &CommonElementPurchaseWindowController::_image);
    fields.Required("closeButton", &CommonElementPurchaseWindowController::_closeButton);
    fields.Required("buyButton", &CommonElementPurchaseWindowController::_buyButton);
}

void CommonElementPurchaseWindowController::HandleArguments(ElementPurchaseParameter argument)
{
    _openParameter = std::move(argument);
    // Refers to the stored member, since the argument has been moved from.
    const PurchaseElement& element = _openParameter.PurchaseElement;

    _title->SetTerm(_openParameter.TitleKey);
    _description->SetTerm(_openParameter.DescriptionKey);
    // A single item shows no count; three show "X3".
    _count->SetActive(element.Count > 1);
    _count->SetText(fmt::format("X{}", element.Count));
    ShowAmount(*_priceText, element.Price.Value(), "<sprite=0> ");
    if (element.Image) {
        const Vec2 shape = element.Image->Size();
        _image->SetSprite(element.Image);
        // Scales to a height of 240 and keeps the proportions: a sprite of 300 by 400 becomes 180
        // by 240. The sprite's height must not be zero.
        _image->GetNode().SetSize(shape * PictureHeight / shape.y);
    }

    _closeButton->Clicked.Connect(this, &CommonElementPurchaseWindowController::Close);
    _buyButton->Clicked.Connect(this, &CommonElementPurchaseWindowController::Buy);
}

void CommonElementPurchaseWindowController::Close()
{
    Views().Hide(Window::CommonPurchase);
    Receiver().OnWindowClosed(Window::CommonPurchase, false);
}

void CommonElementPurchaseWindowController::Buy()
{
    const bool isBought = Hub().PurchaseController().TryPurchase(_openParameter.PurchaseElement);
    Views().Hide(Window::CommonPurchase);
    if (isBought)
        return Receiver().OnWindowClosed(Window::CommonPurchase, true);

    // Captures copies of the offer and the receiver, because the callback is meant for later, when
    // this window has already been hidden.
    const auto reopen = [offer = _openParameter, receiver = Receiver()] {
        Views().Show(Window::CommonPurchase, offer, receiver);
    };
    Views().Show(Window::Bank, BankOpenParameters{reopen, true, Receiver()}, Receiver());
}

} // namespace game
