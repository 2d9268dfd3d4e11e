#pragma once

#include "platform/application.h"
#include "platform/node.h"

namespace zembrolia {

/// The tune that fills in whenever a screen finds no music playing.
inline constexpr const char* kMenuMusic = "QK_bg.mp3";

class GameApp : public Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    SurfaceFormat surfaceFormat() const override;

    /// Asks the host how the app was opened, and keeps the answer in `UnistallSelect`.
    static int isOpenFromList();
    /// The banner fit: squashes the layer, once, to leave a band for the top banner. It also
    /// starts the menu music if there is none.
    static void GetBannerHeight(Node& layer);
};

/// Fits the banner at once and then every second, because it may arrive at any time.
void keepFittingBanner(Node& layer);

}  // namespace zembrolia
