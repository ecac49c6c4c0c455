#pragma once

#include "engine/scene/template.h"
#include "gui/base_ui_controller.h"
#include "meta/economy/bank/bank_open_parameters.h"

namespace game {

enum class BankGoodType;
struct BankGoods;

/// The shop for real money: first a few offers, and on request all of them. It credits nothing itself; the purchase
/// controller does, and the bank then gives way to the reward window. However it ends, its opener is called back once.
class BankWindowController final : public BaseUIControllerWith<BankOpenParameters>,
                                   public IWindowClosedCallbackReceiver {
public:
    static void Describe(Fields<BankWindowController>& fields);

    Task<> Hide() override;
    AudioClipType GetSoundOnopen() const override { return AudioClipType::gold; }

    /// The player has given up at the no-internet window that took the bank's place.
    void OnWindowClosed(Window window, bool wasWindowActionSuccessful) override;

private:
    void HandleArguments(BankOpenParameters argument) override;
    void CheckProduct();
    void AddCards(BankGoodType kind, int BankGoods::* order, std::size_t limit, Node& container);
    Task<> OpenFullShop();

    void BuyHard(const std::string& id);
    bool EndPurchase(const std::string& productId);
    void ShowPurchase();

    void Close();
    void Leave();
    void ShowNoInternetWindow();
    void CallOpenerBack();
    void Report(std::string_view action) const;

    Template _bankItemPresenter;
    Template _bankBoosterPresenter;
    Template _bankItemShowMoreView;
    Ref<Node> _shortCurrencyRow;
    Ref<Node> _shortBoosterRow;
    Ref<Node> _fullCurrencyRows;
    Ref<Node> _fullBoosterRows;
    Ref<Button> _closeButtons;
    Ref<Node> _scrollView;
    Ref<Node> _internetErrorPanel;
    Ref<Button> _retryButton;
    std::vector<Ref<UiElementAnimator>> _shortBankElements;
    /// Moves in by itself when it is activated.
    Ref<Node> _fullView;

    BankOpenParameters _openParameters;
    /// The last goods that were tapped.
    std::shared_ptr<const BankGoods> _currentBuyingBankGoods;
    bool _awaitsStore = false;
    bool _isFullBank = false;
    /// The store has told its prices.
    bool _isInit = false;
};

} // namespace game
