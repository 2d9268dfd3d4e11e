/*
 * Works out how far the design is stretched over the window, and zeroes the state that the scenes
 * share.
 */
#include "app/state.h"

#include "platform/director.h"

namespace zembrolia {
namespace {

template <class... T>
void zero(T&... variables) {
    ((variables = T{}), ...);
}

}  // namespace

// The window's longer side is measured against 1024 and its shorter side against 768, so 768 by
// 1024 gives 1 on both axes, as 1024 by 768 does.
double designScaleX() {
    const auto [width, height] = director().screenSize();
    return width / (width < height ? kDesignSize.height : kDesignSize.width);
}

double designScaleY() {
    const auto [width, height] = director().screenSize();
    return height / (width > height ? kDesignSize.height : kDesignSize.width);
}

void resetSharedState() {
    zero(coinVar, whichFood, whichDish, LevelValue);
    zero(LockManage, RateUsManage, UnistallSelect, quenvoRewardListener);
    zero(StoreiconadX, StoreiconadY, ResolutionSize, Device_Resosultion_Height);
    zero(whichRosted, topping);
    zero(whichCustomer, Customer, customerServed, Foods, foodServed, food_serve);
}

}  // namespace zembrolia
