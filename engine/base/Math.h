// The engine's math: GLM types and the helpers of the usual engine semantics.
// Every file that needs GLM includes this header (it sets GLM's defines).
#pragma once

#include "engine/base/Color.h"
#include "engine/base/MathTypes.h"
#include "engine/base/Mathf.h"
#include "engine/base/QuaternionMath.h"
#include "engine/base/VectorMath.h"
