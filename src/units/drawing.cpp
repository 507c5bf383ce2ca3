/*
 * Dresses and animates skeleton figures, tests whether an actor lies within the view, and draws a
 * picture under an orange glow.
 */
#include "units/drawing.hpp"

#include <cmath>
#include <iterator>

#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::sprite_ref s_glow{"sprite187"};
const rt::skeleton_ref skel_solo{"skel_solo"};

constexpr const char* skins[] = {"skin1", "skin2", "alan", "jhonn", "phil", "stan", "alison"};
}  // namespace

void start_animation(rt::actor& a, const char* name) {
    rt::skeleton_state* s = a.skeleton();
    if (!s) return;
    if (s->animation() == name) s->set_time(0);
    else s->set_animation(name);
}

void dress_figure(rt::actor& a, double skin_code) {
    a.set_skeleton(skel_solo.id());
    start_animation(a, "idle");
    // Rounding and comparing back lets only whole codes through: 4 gives "phil", while 2.5, or the
    // -1 of a player without a controller, keeps the default skin.
    const auto skin = static_cast<long>(std::lround(skin_code));
    if (rt::approx(skin_code, static_cast<double>(skin)) && skin >= 0 && skin < static_cast<long>(std::size(skins)))
        a.skeleton()->set_skin(skins[skin]);
}

bool in_view(const rt::actor& a, double margin) {
    const rt::view_state& v = a.w().view();
    rt::box b = a.bbox();
    // Touching edges count: with the view's left edge at 0 and a margin of 50, a box ending at -50
    // is in.
    return b.left <= v.x + v.w + margin && b.right >= v.x - margin && b.top <= v.y + v.h + margin &&
           b.bottom >= v.y - margin;
}

void draw_glowing(rt::canvas& c, double x, double y, const glowing& g, double alpha) {
    // The blend mode outlasts a draw call, so normal blending is put back at the end.
    c.set_blend(rt::blend_mode::additive);
    c.sprite(g.sprite, g.frame, x, y, g.xscale, g.yscale, g.rotation, rt::c_white, alpha);
    c.sprite(s_glow.id(), g.glow_frame, x, y, g.glow_scale, g.glow_scale, 0, c_glow_orange, alpha);
    c.set_blend(rt::blend_mode::normal);
}

}  // namespace units
