/*
 * Looks up the controller and the cameras afresh at each call, so no reference to them is kept
 * between calls.
 */
#include "world/links.hpp"

#include "core/game_logic.hpp"
#include "runtime/fields.hpp"

namespace world {

namespace {
const rt::type_ref t_cam_p1{"cam_p1"};
const rt::type_ref t_cam_cine{"cam_cine"};
}  // namespace

bool high_detail(rt::world& w) {
    core::game_logic* g = core::controller(w);
    return !g || rt::approx(g->details, 1);
}

void shake_camera(rt::world& w, double intensity) {
    // The field is reached by its name, so this string must match the camera's.
    w.for_each(t_cam_p1, [&](rt::actor& a) { rt::set_field(a, "intensity", intensity); });
}

void shake_cameras(rt::world& w, double intensity) {
    shake_camera(w, intensity);
    w.for_each(t_cam_cine, [&](rt::actor& a) { rt::set_field(a, "intensity", intensity); });
}

}  // namespace world
