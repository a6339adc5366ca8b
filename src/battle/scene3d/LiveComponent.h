// The live component reference moved to the platform layer, so that the battle records can hold
// typed links to the board's components.
#pragma once

#include "platform/scene/LiveComponent.h"
