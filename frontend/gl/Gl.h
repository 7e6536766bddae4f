// OpenGL 3.3 core entry points. The system's GL library exports them directly, so no loader is
// needed; the window makes a 3.3 core context current before anything here is called.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
