#include "customers/old_exit_overlay.h"

#include "app/bridges/quenvo.h"
#include "app/screens/level_list_screen.h"
#include "app/state.h"

namespace zembrolia {
namespace {

constexpr double kAboveAll = 2000;
/// The panel is fitted as if to an upright screen; its picture is drawn to make up for that.
constexpr Scale panelScale{kDesignSize.width / kDesignSize.height, kDesignSize.height / kDesignSize.width};

}  // namespace

ScenePtr Exit_PopUp_Ad_View::scene() {
    auto scene = std::make_unique<Scene>();
    scene->add<Exit_PopUp_Ad_View>()->hasOwnScene = true;
    return scene;
}

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() {
    Quenvo::hideBannerAds();
    Quenvo::showRectangleBanner(Quenvo::kMenuBannerPosition);

    Button* blocker = button("Exit_Screen_Bg_zembrolia.png", {.at = kScreenCentre, .globalZ = kAboveAll});
    blocker->setPressZoom(0);
    sprite("E_S_Panal_zembrolia.png", {.at = {512, 125}, .scale = panelScale, .globalZ = kAboveAll});
    addButton("Yes_button_zembrolia.png", {850, 250}, Yes_touchEvent);
    addButton("No_button_zembrolia.png", {850, 400}, [this] { No_touchEvent(); });
    addButton("more_game_button_zembrolia.png", {850, 550}, More_touchEvent);
}

void Exit_PopUp_Ad_View::addButton(const std::string& image, Vec2 at, std::function<void()> onTouched) {
    Button* added = button(image, {.at = at, .globalZ = kAboveAll});
    added->setPressZoom(0);  // each is its own pressed image
    added->setHandler([onTouched = std::move(onTouched)](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Began) onTouched();
    });
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
    audio::stopAll();
    Quenvo::hideRectangleBanner();
    Quenvo::showInterstitialAds();
    audio::resumeAll();
    director().replace(LevelScreenScrollNew::createScene());
}

void Exit_PopUp_Ad_View::No_touchEvent() {
    audio::stopAll();
    audio::resumeAll();
    Quenvo::showBannerAdsTop();
    Quenvo::hideRectangleBanner();
    for (const auto& child : children()) child->setPosition({10000, 10000});
    // Its own scene is empty now, so back to the one that it covers.
    if (hasOwnScene && director().sceneCount() > 1) director().pop();
}

void Exit_PopUp_Ad_View::More_touchEvent() {
    Quenvo::showMoreApps();
}

}  // namespace zembrolia
