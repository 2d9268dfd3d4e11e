#pragma once

#include <string>

namespace zembrolia {

/// The bridge to the host activity. A call that the host does not offer is skipped.
class AdSponsor {
public:
    AdSponsor() = delete;

    static void shareGame();
    static void RateGame();
    static void AppOpenMethod();
    static void setFirebaseEvent(const std::string& name);
    /// Opens the video channel.
    static void showVideoSponsorAds();
    static void showSponsorAds();
    /// The host's text for a level; empty if it has none.
    static std::string Show_Level_No(int level);
};

}  // namespace zembrolia
