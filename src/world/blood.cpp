/*
 * Turns hits and deaths into short-lived blood actors whose random looks come from the world's
 * visual generator. Droplets hand their motion and fading to the shared fading base and, at high
 * detail, create a splash when removed. Bursts, splashes and stains do part of their life's work
 * in on_draw: being drawn slows a burst, decides whether a splash is baked, and fades a stain. A
 * player's stain also runs a timer that can bring up the game-over text.
 */
#include "world/blood.hpp"

#include "runtime/world.hpp"
#include "world/decal_surface.hpp"
#include "world/effects.hpp"
#include "world/links.hpp"

namespace world {

namespace {
// The actors below keep references to these objects, not copies, so whatever is passed to their
// constructors must outlive them; a temporary would leave them dangling.
const rt::sprite_ref s_blood{"spr_blood"};
const rt::sprite_ref s_bloodgre{"spr_bloodgre"};
const rt::sprite_ref s_bloodbeam{"spr_bloodbeam"};
const rt::sprite_ref s_bloodbeamgre{"spr_bloodbeamgre"};
const rt::sprite_ref s_splash{"spr_splash"};
const rt::sprite_ref s_splashgre{"spr_splashgre"};
const rt::sprite_ref s_blood_floor{"spr_blood_floor"};

const rt::type_ref t_splash{"splash"};
const rt::type_ref t_splashgre{"splashgre"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};

const fade_style droplet_style{.fade = 0.025, .slows = true, .clock_in_view = true, .draws_in_view = true,
                               .shrinks = true, .ends_below = 0.2, .ends_outside_room = true};
const fade_start sprayed{.sprayed = true};

constexpr double game_over_delay = 100;
}  // namespace

// ---------------------------------------------------------------- droplets

droplet::droplet(const rt::sprite_ref& sprite, const rt::type_ref& splash_type)
    : fading(sprite, droplet_style, sprayed, depth::droplet), splash_type_(splash_type) {}

// Also when it leaves the room: the splash lands where it left.
void droplet::on_destroy() {
    if (high_detail(w())) create(splash_type_, x, y);
}

blood::blood() : droplet(s_blood, t_splash) {}
bloodgre::bloodgre() : droplet(s_bloodgre, t_splashgre) {}

// ---------------------------------------------------------------- hit bursts

void hit_burst::on_create() {
    set_sprite(sprite_.id());
    image_speed = 1;
    image_alpha = 1;
    depth = depth::hit_burst;
    dir = w().visual_rng().below(360);
}

// Out of view nothing is drawn and drawn_ stays false, but the animation runs on at full speed, so
// an unseen burst still reaches its end and is removed.
void hit_burst::on_draw(rt::canvas& c) {
    if (!in_view(*this)) return;
    // Once seen it plays a little slower, so the burst lingers on screen.
    if (!drawn_) {
        drawn_ = true;
        image_speed = 0.7;
    }
    c.sprite(sprite_index, image_index, x, y, 1, 1, dir, image_blend, image_alpha);
}

bloodbeam::bloodbeam() : hit_burst(s_bloodbeam) {}
bloodbeamgre::bloodbeamgre() : hit_burst(s_bloodbeamgre) {}

// ---------------------------------------------------------------- splashes

splash_decal::splash_decal(const rt::sprite_ref& own, const rt::sprite_ref& baked, int stay_one_in)
    : own_(own), baked_(baked), stay_one_in_(stay_one_in) {}

// The random values are rolled once, here, so a splash that waits long out of view still bakes
// with the look it was created with.
void splash_decal::on_create() {
    set_sprite(own_.id());
    image_speed = 0;
    depth = depth::floor_decal;
    rt::random& r = w().visual_rng();
    image_alpha = 1;
    dir = r.below(360);
    // 2 marks a splash that will bake, 1 one that just vanishes. Only a roll of 1 gives 2, so a
    // larger stay_one_in_ makes lasting splashes rarer.
    stay = r.irange(1, stay_one_in_) == 1 ? 2 : 1;
    alfa = r.choose({0.7, 0.6, 0.5, 0.4, 0.3});
}

void splash_decal::on_draw(rt::canvas& c) {
    if (!in_view(*this)) return;
    if (rt::approx(stay, 2)) bake(*this, c, baked_.id(), image_index, dir, image_blend, alfa);
    // Reached on the first draw in view whether or not it baked, so one splash can never bake
    // twice.
    remove();
}

void splash_decal::fields(rt::field_visitor& v) {
    v.real("dir", dir);
    v.real("stay", stay);
    v.real("alfa", alfa);
}

// A red splash always bakes the red splash picture, whatever it wears.
splash::splash() : splash_decal(s_splash, s_splash, 3) {}
// The range is 5 against the red splash's 3, so green stains settle less often.
splashgre::splashgre() : splash_decal(s_splashgre, s_splashgre, 5) {}

// ---------------------------------------------------------------- floor stains

void floor_stain::on_create() {
    set_sprite(s_blood_floor.id());
    image_speed = 0;
    image_alpha = 1;
    depth = depth::floor_stain;
}

void floor_stain::on_draw(rt::canvas& c) {
    image_alpha -= 0.005;
    // Alpha drops from 1 to about 0 in 200 draws, and the next one takes it to -0.005 and ends the
    // stain. The epsilon keeps a rounding error around zero from ending it a draw early.
    if (image_alpha < -rt::epsilon) {
        remove();
        return;
    }
    c.sprite(sprite_index, image_index, x, y, 1, 1, image_angle, image_blend, image_alpha);
}

// The dying player still counts in its own removal handler, so exactly one member means it was
// the last human player.
void blood_floor::on_create() {
    floor_stain::on_create();
    if (w().count(t_o_players) == 1) set_timer(0, game_over_delay);
}

void blood_floor::on_timer(int index) {
    // The text may already be up when the delay runs out; the check keeps it from appearing twice.
    if (index == 0 && !w().exists(t_o_dead_txt)) create(t_o_dead_txt, x, y);
}

}  // namespace world
