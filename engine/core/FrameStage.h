// The points in a frame where systems run; the whole frame order is in FrameOrder.h.
#pragma once

#include "engine/core/FrameOrder.h"
