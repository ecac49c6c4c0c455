#pragma once

#include "sandbox/overlay.h"

namespace engine {
class Button;
class Image;
class Label;
} // namespace engine

namespace game {
struct StoreProduct;
}

namespace sandbox {

/// Asks the player to confirm a purchase, and says plainly that no real money is taken.
class StoreSheet final : public Overlay {
public:
    static void Describe(engine::Fields<StoreSheet>& fields);

    /// Answers whether the player chose to buy.
    static engine::Task<bool> Show(const game::StoreProduct& product);

private:
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Label> _price;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Button> _cancelButton;
};

} // namespace sandbox
