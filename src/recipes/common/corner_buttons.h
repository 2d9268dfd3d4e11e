#pragma once

#include "platform/platform.h"

namespace zembrolia {

/// Where a dish's corner buttons differ from the first dish's.
struct CornerStyle {
    const char* levelImage = "Level_Button.png";
    const char* moreGamesImage = "More_Game.png";
    const char* nextImage = "Next_button.png";
    double levelX = 50;
    double moreGamesX = 160;
    double playX = 260;  ///< The video button stands 100 further right.
    int z = 105;         ///< Of level, more games and Next.
    const char* moreGamesSound = "button_tap_new.mp3";
};

/// The ways out of a kitchen: the row of four at the top, and Next, which waits below the screen
/// until the dish is served. One of them wobbles every four seconds. A hidden button is deaf.
class CornerButtons {
public:
    explicit CornerButtons(Node& layer, const CornerStyle& style = {});

    /// True if the touch is used up. Level, more games and Next act and still pass it on.
    [[nodiscard]] bool takeTouch(Vec2 touch);
    /// Brings Next up, with confetti.
    void offerNext(double delay = 0);

    static constexpr Vec2 kNextPlace{50, 594};

    Sprite* const levelButton;
    Sprite* const moreGamesButton;
    Sprite* const nextButton;
    Particles* const confetti;
    Sprite* const playButton;
    Sprite* const videoButton;

private:
    void UIBtnRandomScale();

    const char* moreGamesSound_;
    Timer pulseTimer_;
};

}  // namespace zembrolia
