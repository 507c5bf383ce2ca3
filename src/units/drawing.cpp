#include "units/drawing.hpp"

#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::sprite_ref s_glow{"sprite187"};
}

void start_animation(rt::actor& a, const char* name) {
    rt::skeleton_state* s = a.skeleton();
    if (!s) return;
    if (s->animation() == name) s->set_time(0);
    else s->set_animation(name);
}

bool in_view(const rt::actor& a, double margin) {
    const rt::view_state& v = a.w().view();
    rt::box b = a.bbox();
    return b.left <= v.x + v.w + margin && b.right >= v.x - margin && b.top <= v.y + v.h + margin &&
           b.bottom >= v.y - margin;
}

void draw_glowing(rt::canvas& c, double x, double y, const glowing& g, double alpha) {
    c.set_blend(rt::blend_mode::additive);
    c.sprite(g.sprite, g.frame, x, y, g.xscale, g.yscale, g.rotation, rt::c_white, alpha);
    c.sprite(s_glow.id(), g.glow_frame, x, y, g.glow_scale, g.glow_scale, 0, c_glow_orange, alpha);
    c.set_blend(rt::blend_mode::normal);
}

}  // namespace units
