#pragma once

#include "platform/devices.h"

namespace zembrolia {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Asked before the window opens.
    virtual SurfaceFormat surfaceFormat() const = 0;
};

}  // namespace zembrolia
