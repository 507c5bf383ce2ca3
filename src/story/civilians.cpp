/*
 * Gives each figure its look when it is created: a skeleton with a skin and the idle animation for
 * the standing, a still sprite for the fallen. Destroying `civil_amy` puts an `amy` in the same
 * place.
 */
#include "story/civilians.hpp"

#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::skeleton_ref skel_civil{"skel_civil"};
const rt::sprite_ref s_amy_fallen{"spr_amy_fallen"};
const rt::sprite_ref s_phil_fallen{"spr_phil_fallen"};
const rt::skeleton_ref skel_alison_end{"skel_alison_end"};
const rt::type_ref t_amy{"amy"};
}  // namespace

void civilian::on_create() {
    set_skeleton(skel_civil.id());
    skeleton()->set_skin(skin_);
    skeleton()->set_animation("idle");
    image_xscale = image_yscale = scale;
}

void civil_phil::on_step() {
    // An animation set from outside lasts only until the next step; the test avoids setting idle
    // again on each frame.
    if (skeleton()->animation() != "idle") skeleton()->set_animation("idle");
}

void civil_amy::on_destroy() { w().create(t_amy, x, y); }

void amy::on_create() {
    set_sprite(s_amy_fallen.id());
    image_speed = 0;
}

void civil_alison_end::on_create() {
    set_skeleton(skel_alison_end.id());
    skeleton()->set_skin("alison");
    skeleton()->set_animation("idle");
    image_xscale = image_yscale = civilian::scale;
}

void phil::on_create() {
    set_sprite(s_phil_fallen.id());
    image_speed = 0;
}

}  // namespace story
