// Drawing helpers that the fight's actors share, from the bullets and flames here to the sparks
// and flashes of the world: the in-view test that most of them draw (and fade) by, and the
// additive picture with a soft orange glow over it that fire and flashes make.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/draw.hpp"

namespace units {

// Starts the figure's animation from its beginning, also when it is the one already playing.
void start_animation(rt::actor& a, const char* name);

// The friendly figure (the players and the AI mate wear the same skeleton) standing idle, in
// the skin of the controller's code 0 to 6 ("skin1", "skin2", "alan", "jhonn", "phil", "stan",
// "alison"); any other code leaves the figure's default skin.
void dress_figure(rt::actor& a, double skin_code);

// The actor's box overlaps the main view, widened by `margin` on every side.
bool in_view(const rt::actor& a, double margin = 0);

// Red 255, green 160, blue 64.
constexpr rt::colour c_glow_orange = 4235519;

struct glowing {
    int sprite;
    double frame;
    double xscale = 1, yscale = 1, rotation = 0;
    double glow_frame = 0, glow_scale = 1;
};
// The picture, white and additive, then the orange glow at the glow's frame and scale, not
// turned, both at the same opacity.
void draw_glowing(rt::canvas& c, double x, double y, const glowing& g, double alpha);

}  // namespace units
