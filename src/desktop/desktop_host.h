#pragma once

#include "platform/devices.h"

namespace zembrolia {

/// Stands in for the app that would host the game on a phone. It shows no ad and sends nothing
/// anywhere: it answers the game's questions and logs everything else.
class DesktopHost : public Host {
public:
    /// With `grantsRewards` a rewarded video is always loaded, and counts as watched at once.
    DesktopHost(Log& log, bool grantsRewards) : log_(log), grantsRewards_(grantsRewards) {}

    /// Tells the game what the host has ready, which it hears in its next frame.
    void start() const;

    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) override;
    void startAnalytics() override { note("startAnalytics"); }
    void reportScreen(std::string_view name, std::string_view screenClass) override;

private:
    void note(const std::string& call) { log_.write(Severity::Note, "host: " + call); }

    Log& log_;
    bool grantsRewards_;
};

}  // namespace zembrolia
