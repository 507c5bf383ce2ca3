/*
 * Gives the prologue's figures their skeletons and idle animation; creating the colonel also sets
 * player 1's frag and the controller's money to 0, and each frame turns him towards player 1.
 */
#include "story/figures.hpp"

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::skeleton_ref skel_colonel{"skel_colonel"};
const rt::skeleton_ref skel_soldier{"skel_soldier"};
}  // namespace

void face(rt::actor& a, const rt::actor& toward) {
    // A target straight up lies at direction 90, which gives angle 0.
    a.image_angle = rt::point_direction(a.x, a.y, toward.x, toward.y) - 90;
}

void colo_cine::on_create() {
    set_skeleton(skel_colonel.id());
    skeleton()->set_animation("idle");
    image_xscale = image_yscale = scale;
    if (rt::actor* p1 = w().first(t_solo)) rt::set_field(*p1, "frag", 0);
    if (core::game_logic* g = core::controller(w())) g->money = 0;
}

void colo_cine::on_step() {
    if (rt::actor* p1 = w().first(t_solo)) face(*this, *p1);
}

void soldier::on_create() {
    set_skeleton(skel_soldier.id());
    skeleton()->set_animation("idle");
    skeleton()->set_skin(skin_);
    image_xscale = image_yscale = scale;
    // Relative to the placed angle: 90 becomes 59.
    image_angle -= turn;
}

}  // namespace story
