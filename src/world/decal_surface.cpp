#include "world/decal_surface.hpp"

#include "runtime/world.hpp"
#include "world/effects.hpp"

namespace world {

namespace {
const rt::type_ref t_o_infiniblood{"o_infiniblood"};
}

o_infiniblood::~o_infiniblood() { release(); }

void o_infiniblood::on_create() {
    depth = depth::floor_decal + 10;
    surf = w().target_create(size, size);
    set_timer(0, 2);
}

// Two frames after its creation every decal surface is wiped clean, older ones included. The
// clear is a drawing command, so each surface makes it in its own next drawing, which comes
// before the decals' (it lies deeper).
void o_infiniblood::on_timer(int index) {
    if (index != 0) return;
    w().for_each_of<o_infiniblood>([](o_infiniblood& s) { s.clear_pending = true; });
}

void o_infiniblood::on_draw(rt::canvas& c) {
    int t = static_cast<int>(surf);
    if (!w().target_exists(t)) return;
    if (clear_pending) {
        clear_pending = false;
        c.target_set(t);
        c.clear(rt::c_black, 0);
        c.target_reset();
    }
    c.set_blend(rt::blend_mode::normal);
    c.target_draw(t, 0, 0, 1, 1, rt::c_white, 1);
}

void o_infiniblood::on_room_end() {
    release();
    remove();
}

void o_infiniblood::on_destroy() { release(); }

void o_infiniblood::release() {
    int t = static_cast<int>(surf);
    if (w().target_exists(t)) w().target_free(t);
    surf = -1;
}

void o_infiniblood::fields(rt::field_visitor& v) { v.real("surf", surf); }

bool bake(rt::actor& decal, rt::canvas& c, int sprite, double frame, double rotation, rt::colour col, double alpha) {
    auto* s = static_cast<o_infiniblood*>(decal.w().first(t_o_infiniblood));
    if (!s) return false;
    int t = static_cast<int>(s->surf);
    if (!decal.w().target_exists(t)) return false;
    c.target_set(t);
    c.set_blend(rt::blend_mode::normal);
    c.sprite(sprite, frame, decal.x, decal.y, 1, 1, rotation, col, alpha);
    c.target_reset();
    return true;
}

}  // namespace world
