#include "world/links.hpp"

#include "runtime/fields.hpp"

namespace world_types {

namespace {
const soft_type t_game_logic{"game_logic"};
const soft_type t_cam_p1{"cam_p1"};
const rt::type_ref t_o_pause{"o_pause"};
}  // namespace

rt::type_id soft_type::id() const {
    if (id_ < 0) id_ = rt::registry::global().find(name_);
    return id_;
}

int count_of(const rt::world& w, const soft_type& t) {
    rt::type_id id = t.id();
    return id < 0 ? 0 : w.count(id);
}

rt::actor* first_of(const rt::world& w, const soft_type& t) {
    rt::type_id id = t.id();
    return id < 0 ? nullptr : w.first(id);
}

rt::actor* create_if_known(rt::world& w, const soft_type& t, double x, double y) {
    rt::type_id id = t.id();
    return id < 0 ? nullptr : w.create(id, x, y);
}

double logic(rt::world& w, const char* field, double fallback) {
    rt::actor* gl = first_of(w, t_game_logic);
    return gl ? rt::field_or(*gl, field, fallback) : fallback;
}

void logic_add(rt::world& w, const char* field, double amount) {
    rt::actor* gl = first_of(w, t_game_logic);
    double v = 0;
    if (gl && rt::get_field(*gl, field, v)) rt::set_field(*gl, field, v + amount);
}

bool high_detail(rt::world& w) { return rt::approx(logic(w, "details", 1), 1); }

void shake_camera(rt::world& w, double intensity) {
    rt::type_id cam = t_cam_p1.id();
    if (cam >= 0) w.for_each(cam, [&](rt::actor& a) { rt::set_field(a, "intensity", intensity); });
}

bool paused(const rt::world& w) { return w.exists(t_o_pause); }

}  // namespace world_types
