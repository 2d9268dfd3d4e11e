#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// A dish's dealings with coins. Every choice is free, so the balance, the prices and the pop-up
/// for an empty purse are all kept far off the screen.
class CoinDisplay {
public:
    CoinDisplay(Node& layer, int z);

    /// Whether the child can pay for a choice. If not, the low-coin pop-up opens.
    [[nodiscard]] bool canAffordChoice();
    /// Pays for the last choice in a moment, when it has landed.
    void payForChoice() { paymentTimer_.once(0.7); }
    void addReward();

    /// While it is, no choice, page button or Done may act.
    bool isPopupOpen() const { return lowCoinPopup->isVisible(); }
    /// The pop-up's two buttons.
    void touchPopup(Vec2 touch);

    /// Builds the hidden tag of a choice, as far off the screen as the rest.
    void addPriceTag(Vec2 place, const std::string& price);

private:
    void coinValue();
    void changeBalance(int coins);

    Node& layer_;
    int z_;
    Timer paymentTimer_;
    Label* coinLabel = nullptr;
    Layer* lowCoinPopup = nullptr;
    Sprite* lowCoinWatchButton = nullptr;
    Sprite* lowCoinCloseButton = nullptr;
};

}  // namespace zembrolia
