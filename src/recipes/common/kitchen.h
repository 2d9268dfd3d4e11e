#pragma once

// All that dishes share. A dish holds these as members; it has no base class of its own.

#include <optional>

#include "app/bridges/quenvo.h"
#include "app/state.h"
#include "platform/platform.h"
#include "recipes/common/coin_display.h"
#include "recipes/common/corner_buttons.h"
#include "recipes/common/hints.h"
#include "recipes/common/loop_sound.h"
#include "recipes/common/motions.h"
#include "recipes/common/numbered.h"
#include "recipes/common/plate_panel.h"
#include "recipes/common/plate_thumbs.h"
#include "recipes/common/praise.h"
#include "recipes/common/watch_video_popup.h"

namespace zembrolia {

/// How every dish begins: it tells analytics, listens for rewards, makes room for the banner and
/// clears the menus' ads away.
void openKitchen(Node& layer, QuenvoRewardListener& listener, std::string_view screenName);

/// What a watched video earns: coins, and this dish's plates for good.
void grantReward(CoinDisplay& coins, PlateThumbs& plates);

void preloadSounds(std::initializer_list<const char*> files);

}  // namespace zembrolia
