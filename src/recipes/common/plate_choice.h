#pragma once

#include "recipes/common/coin_display.h"
#include "recipes/common/plate_thumbs.h"

namespace zembrolia {

/// The plate stage of the dumplings and the focaccia: a panel whose pages turn at once, a serving
/// plate that changes its picture, and Done. Whatever is not on offer has scale 0.
class PlateChoice {
public:
    enum class Gate { NotYet = 0, Open = 1, Shut = 2 };
    /// What a touch has done, for the dish to answer with its pop-up, its burst or its finish.
    enum class Outcome { Nothing, Locked, Served, Done };

    /// `servedImages` is the pattern of the ten pictures of `servingPlate`.
    PlateChoice(Node& layer, Sprite* servingPlate, std::string servedImages, std::string plateKey);

    /// Grows in on its first page.
    void open(double seconds);
    [[nodiscard]] Outcome touch(Vec2 touch, CoinDisplay& coins);
    /// For when the watch-video pop-up closes.
    void reopen() { plateGate = Gate::Open; }

    Sprite* const sidePanel;
    PlateThumbs plateThumbs;
    Sprite* const pageDownButton;
    Sprite* const pageUpButton;
    Sprite* const doneButton;
    Gate plateGate = Gate::NotYet;
    Gate doneGate = Gate::NotYet;

private:
    void turnPage(bool toSecond);
    void serve(int plate);
    void close();

    Sprite* servingPlate_;
    std::string servedImages_;
};

}  // namespace zembrolia
