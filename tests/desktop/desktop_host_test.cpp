/*
 * Checks which calls DesktopHost answers, which it logs and when it grants rewards. Desk joins the
 * host to a small engine and serves as its window, speaker and log. Calls go in through Quenvo and
 * come back as answers, log lines or calls of the reward listener.
 */
#include "desktop/desktop_host.h"

#include <gmock/gmock.h>

#include "app/bridges/quenvo.h"
#include "app/state.h"
#include "platform/engine.h"
#include "platform/sdl/fonts.h"

namespace zembrolia {
namespace {

using testing::ElementsAre;

/// An engine on the desktop's host, with this object for all its other devices and for a dish.
struct Desk : Window, Speaker, Log, QuenvoRewardListener {
    explicit Desk(bool rewards) : host(*this, rewards) {
        // The members, engine included, are built before this body runs, so the host starts with
        // the engine in place.
        resetSharedState();
        Quenvo::setQuenvoRewardListener(this);
        host.start();
    }

    bool isOpen() const override { return true; }
    void open(const std::string&, const SurfaceFormat&) override {}
    Size sizeInPixels() const override { return {1024, 768}; }
    void preload(const std::string&) override {}
    void follow(Soundscape&) override {}
    void write(Severity, std::string_view line) override { lines.emplace_back(line); }
    void onRewardAdLoaded() override {}
    void onRewardAdFailedToLoad() override {}
    void onUserEarnedReward() override { ++rewardsEarned; }

    std::vector<std::string> lines;
    int rewardsEarned = 0;
    DesktopHost host;
    sdl::Fonts fonts{""};
    // Declared last, so that the host and the fonts it is given are already built.
    Engine engine{{*this, fonts, *this, host, *this}, {}};
};

TEST(DesktopHost, answersQuestionsQuietlyAndLogsTheRest) {
    const Desk desk(false);
    // These three questions must leave no line in the log; only the request after them does.
    EXPECT_TRUE(Quenvo::isInterstitalADLoaded());
    EXPECT_FALSE(Quenvo::isIconADLoaded());
    EXPECT_EQ(Quenvo::getBannerHeight(), 0);
    Quenvo::showRectangleBanner(Quenvo::kMenuBannerPosition);
    EXPECT_THAT(desk.lines, ElementsAre("host: showRectangleBanner(4)"));
}

TEST(DesktopHost, hasRewardedVideosOnlyOnRequest) {
    for (const bool rewards : {false, true}) {
        Desk desk(rewards);
        Quenvo::showRewardAds();
        Quenvo::showRewardAds();
        // Both rewards must have arrived by the end of one step, even one of zero length.
        desk.engine.step(0);
        EXPECT_EQ(LockManage, rewards);
        EXPECT_EQ(desk.rewardsEarned, rewards ? 2 : 0);
    }
}

}  // namespace
}  // namespace zembrolia
