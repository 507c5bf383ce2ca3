#include "world/links.hpp"

#include "core/game_logic.hpp"
#include "runtime/fields.hpp"

namespace world_types {

namespace {
const soft_type t_cam_p1{"cam_p1"};
const rt::type_ref t_o_pause{"o_pause"};
}  // namespace

int count_of(const rt::world& w, const soft_type& t) {
    rt::type_id id = t.id();
    return id < 0 ? 0 : w.count(id);
}

rt::actor* create_if_known(rt::world& w, const soft_type& t, double x, double y) {
    rt::type_id id = t.id();
    return id < 0 ? nullptr : w.create(id, x, y);
}

bool high_detail(rt::world& w) {
    core::game_logic* g = core::controller(w);
    return !g || rt::approx(g->details, 1);
}

void shake_camera(rt::world& w, double intensity) {
    rt::type_id cam = t_cam_p1.id();
    if (cam >= 0) w.for_each(cam, [&](rt::actor& a) { rt::set_field(a, "intensity", intensity); });
}

bool paused(const rt::world& w) { return w.exists(t_o_pause); }

}  // namespace world_types
