// GLSL sources of the renderer: one vertex stage for everything, the sprite stage that every
// batch uses, and the screen passes that show the main frame target.
#pragma once

namespace platform::shaders {

extern const char* const vertex;
extern const char* const sprite;
// Shapes alone: no texture to read, about half the work per pixel on a software rasteriser.
extern const char* const shape;
// Screen passes: the main frame target is u_tex; u_src_size its size in pixels, u_out_size
// the size it is shown at; the game sets the others by name.
extern const char* const copy;
extern const char* const crt;

}  // namespace platform::shaders
