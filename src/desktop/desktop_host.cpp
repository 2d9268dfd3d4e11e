/*
 * Answers the game's calls to its host from a fixed table and logs the calls that are not in it,
 * and, if rewards are granted, reports a loaded video at the start and an earned reward as soon as
 * a video is asked for.
 */
#include "desktop/desktop_host.h"

#include <fmt/format.h>

#include <map>

#include "app/bridges/quenvo.h"
#include "platform/host_call.h"

namespace zembrolia {
namespace {

const std::map<std::string_view, HostValue> kAnswers = {
    {"isOpenFromList", 0},
    // The first screen dawdles for a minute while it waits for this ad.
    {"isLoadinterstitialAd", "YES"},
    {"isIconLoaded", "NO"},
    {"isAlertLoaded", "NO"},
    {"bannerHeight", "0"},
};

}  // namespace

void DesktopHost::start() const {
    if (grantsRewards_) Quenvo::rewardAdLoaded();
}

std::optional<HostValue> DesktopHost::call(const HostMethod& method, std::span<const HostValue> arguments) {
    const std::string_view name = method.name;
    if (const auto answer = kAnswers.find(name); answer != kAnswers.end()) return answer->second;

    note(describeCall(method, arguments));
    if (grantsRewards_ && name == "RewardVideoAD") Quenvo::userEarnedReward();
    // In a JNI signature `)V` marks a method that returns nothing, so an empty value is its full
    // answer; `nullopt` is left for a method whose result is not in the table.
    if (std::string_view(method.signature).ends_with(")V")) return HostValue{};
    return std::nullopt;
}

void DesktopHost::reportScreen(std::string_view name, std::string_view) {
    note(fmt::format("screen({})", name));
}

}  // namespace zembrolia
