/*
 * Moves the scene's truck toward a target point at each step, while two timers throw exhaust and
 * shift that point. Other code can steer the truck by writing `xx` and `yy`, but the sway soon
 * overwrites `xx` and leaves `yy` alone.
 */
#include "story/cine_car.hpp"

#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_o_smocar{"o_smocar"};
const rt::type_ref t_cam_cine{"cam_cine"};
const rt::type_ref t_wall{"wall"};
const rt::sprite_ref s_truck{"spr_car_cine"};
const rt::sprite_ref s_turret{"spr_car_cine_turret"};
}  // namespace

void car_cine::on_create() {
    set_sprite(s_truck.id());
    depth = over_the_scene;
    set_timer(exhaust_timer, exhaust_every);
    xx = 736;
    yy = 446;
    endcine = 0;
    set_timer(sway_timer, sway_every);
}

// Its timers run on in a pause; only the exhaust waits for the game.
void car_cine::on_timer(int index) {
    if (index == exhaust_timer) {
        set_timer(exhaust_timer, exhaust_every);
        if (!core::paused(w())) {
            create(t_o_smocar, x - exhaust_side, y);
            create(t_o_smocar, x + exhaust_side, y);
        }
    } else if (index == sway_timer) {
        set_timer(sway_timer, sway_every);
        // `endcine` follows the clock, not the arrival: about 50 frames at 0.5 px cover some 25
        // px, and from then on the truck moves at 3 px a frame.
        xx = w().rng().choose({736.0, 756.0, 716.0});
        endcine = 1;
    }
}

void car_cine::on_step() {
    rt::world& wd = w();
    wd.potential_step(*this, xx, yy, rt::approx(endcine, 0) ? creep : drive, t_wall);
    wd.for_each(t_cam_cine, [](rt::actor& cam) { rt::set_field(cam, "intensity", shake); });
}

// The truck, and Alan at the gun in its bed behind the cab.
void car_cine::on_draw(rt::canvas& c) {
    // Written again at each draw, so a depth set elsewhere does not last.
    depth = over_the_scene;
    draw_self(c);
    c.sprite(s_turret.id(), 0, x, y + gunner_below);
}

void car_cine::fields(rt::field_visitor& v) {
    v.real("xx", xx);
    v.real("yy", yy);
    v.real("endcine", endcine);
}

}  // namespace story
