#pragma once

#include "platform/node.h"

namespace zembrolia {

/// A cheer, and a burst of particles over everything on the screen.
void fullscrnpartical(Node& layer);

}  // namespace zembrolia
