#pragma once

// What the scenes share. It lives as long as the process and belongs to the game thread.

#include <array>

#include "platform/geometry.h"

namespace zembrolia {

class QuenvoRewardListener;

/// Every scene is laid out on a screen of this size, which is stretched over the window.
inline constexpr Size kDesignSize{1024, 768};
inline constexpr Vec2 kScreenCentre{kDesignSize.width / 2, kDesignSize.height / 2};

/// Screen units per design unit. Launch makes both 1 on every window, so scenes write plain design points.
double designScaleX();
double designScaleY();

inline constexpr int MaxLevel = 9;

inline int coinVar = 0;                   ///< The coin balance.
inline int whichFood = 0;                 ///< The level being played, 1 to `MaxLevel`.
inline int whichDish = 0;                 ///< The plate chosen at the end of a recipe, 1 to 10.
inline std::array<int, 40> LevelValue{};  ///< How often each level was started, by its number.

inline bool LockManage = false;    ///< A rewarded video has loaded, so recipes may lock their plates.
inline bool RateUsManage = false;  ///< The game has been through its first screen before, so it may ask for a rating.
inline int UnistallSelect = 0;     ///< How the host says the app was opened; decides what follows the first screen.
inline QuenvoRewardListener* quenvoRewardListener = nullptr;  ///< Not owned.

// Where a menu last put the icon ad.
inline int StoreiconadX = 0;
inline int StoreiconadY = 0;

// The window at launch, in pixels.
inline Size ResolutionSize;
inline float Device_Resosultion_Height = 0;

// What the recipes leave for the serving scene.
inline int whichRosted = 0;           ///< The meat on the rice balls.
inline std::array<int, 5> topping{};  ///< The topping last dropped on maki rolls 1 to 4.

// The lobby's books.
inline int whichCustomer = 0;             ///< The animal now being served, 1 to 4.
inline std::array<int, 5> Customer{};     ///< 1 for each customer who has come in during this round.
inline int customerServed = 0;            ///< How many of them there are.
inline std::array<int, 10> Foods{};       ///< 1 for each dish ordered during the first round of dishes.
inline int foodServed = 0;                ///< How many of them there are; 10 once that round is over.
inline std::array<int, 10> food_serve{};  ///< 1 for each dish that has ever been ordered.

/// Puts every variable above back as a new process finds it.
void resetSharedState();

}  // namespace zembrolia
