#pragma once

#include "engine/render/sprite.h"
#include "gui/base_ui_controller.h"
#include "model/config/purchasable.h"

namespace game {

/// Something on sale for coins, with its picture.
struct PurchaseElement final : IPurchasable {
    PurchaseElement() = default;
    PurchaseElement(const IPurchasable& purchasable, engine::SpritePtr image, int count);

    const MoneyData& getPrice() const override { return Price; }
    std::string getItemType() const override { return Type; }
    std::string getItemSubType() const override { return Subtype; }

    engine::SpritePtr Image;
    int Count = 0;
    MoneyData Price;
    std::string Type;
    std::string Subtype;
};

struct ElementPurchaseParameter {
    game::PurchaseElement PurchaseElement;
    /// Terms.
    std::string TitleKey;
    std::string DescriptionKey;
};

/// The window `CommonPurchase`, which sells one item for coins; its opener grants the item on hearing of success. With
/// too few coins it leads to the bank, and comes back from there.
class CommonElementPurchaseWindowController final : public BaseUIControllerWith<ElementPurchaseParameter> {
public:
    static void Describe(Fields<CommonElementPurchaseWindowController>& fields);

private:
    void HandleArguments(ElementPurchaseParameter argument) override;
    void Close();
    void Buy();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _count;
    Ref<Label> _priceText;
    Ref<Image> _image;
    Ref<Button> _closeButton;
    Ref<Button> _buyButton;
    ElementPurchaseParameter _openParameter;
};

} // namespace game
