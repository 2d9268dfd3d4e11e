#pragma once

// All that a scene needs of the platform layer; docs/platform.md has the rules.

#include "platform/action.h"
#include "platform/button.h"
#include "platform/director.h"
#include "platform/layer.h"
#include "platform/particles.h"
#include "platform/scroll_view.h"
#include "platform/services.h"
#include "platform/skeleton.h"
#include "platform/sprite.h"
#include "platform/timer.h"
