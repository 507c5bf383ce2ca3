/*
 * Sets up the level's props and draws them only while they are in view. Both trees share one draw
 * method, which asks the virtual shown(), so o_tree2 narrows the test without drawing anything
 * itself. The flare creates its glow once as a separate actor, then keeps making puffs by setting
 * its own timer again.
 */
#include "world/scenery.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"

namespace world {

namespace {
const rt::sprite_ref s_tree{"spr_tree"};
const rt::sprite_ref s_tree2{"spr_tree2"};
const rt::sprite_ref s_fumi{"spr_fumi"};
const rt::sprite_ref s_glow{"sprite165"};
const rt::sprite_ref s_carkeuf{"spr_carkeuf"};
const rt::sprite_ref s_cli{"spr_cli"};

const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_no_zik{"no_zik"};
const rt::type_ref t_rayonfumi{"rayonfumi"};
const rt::type_ref t_o_fumi{"o_fumi"};

constexpr double tree_view_margin = 100;
constexpr double under_the_tree = 0.1;
constexpr double music_marker_reach = 1450;
constexpr double first_smoke = 20, smoke_period = 40;
constexpr double tree_depth = -100;  // over the units and their effects
}  // namespace

// ---------------------------------------------------------------- trees

void o_tree::on_create() {
    set_sprite(s_tree.id());
    image_speed = 0;
    depth = tree_depth;
}

bool o_tree::shown() const { return in_view(*this, tree_view_margin); }

void o_tree::on_draw(rt::canvas& c) {
    if (!shown()) return;
    // Chosen anew on each draw, so the crown turns solid again once the nearest player's gap is
    // 0.1 or more.
    image_alpha = w().gap_to(*this, t_o_players) < under_the_tree ? 0.5 : 1;
    draw_self(c);
}

void o_tree2::on_create() {
    o_tree::on_create();
    // Must follow the base call, which sets the other tree's sprite; the still frame and the depth
    // are kept from it.
    set_sprite(s_tree2.id());
}

bool o_tree2::shown() const {
    if (!o_tree::shown()) return false;
    // Without a marker in the room the tree is not drawn at all.
    rt::actor* marker = w().nearest(t_no_zik, x, y);
    // The null test has to come first, as gap() takes the marker by reference. A gap of exactly
    // 1450 still draws the tree.
    return marker && rt::world::gap(*this, *marker) <= music_marker_reach;
}

// ---------------------------------------------------------------- the smoke flare

void fumi::on_create() {
    set_sprite(s_fumi.id());
    create(t_rayonfumi, x, y);
    set_timer(smoke_timer, first_smoke);
}

void fumi::on_timer(int index) {
    if (index != smoke_timer) return;
    // Set again at each firing to keep the smoke going: puffs come at frames 20, 60, 100 and so
    // on.
    set_timer(smoke_timer, smoke_period);
    create(t_o_fumi, x, y);
}

void fumi::on_draw(rt::canvas& c) {
    if (in_view(*this)) draw_self(c);
}

void rayonfumi::on_create() {
    set_sprite(s_glow.id());
    image_speed = 0.6;
    depth = depth::flash;
}

void rayonfumi::on_draw(rt::canvas& c) {
    if (!in_view(*this)) return;
    c.set_blend(rt::blend_mode::additive);
    c.sprite(sprite_index, image_index, x, y, 1, 1, 0, rt::make_colour(255, 0, 0), 0.5);
    // Put back at once, or whatever is drawn next would be added to the picture too.
    c.set_blend(rt::blend_mode::normal);
}

// ---------------------------------------------------------------- parked cars and decorations

void carkeuf::on_create() {
    set_sprite(s_carkeuf.id());
    image_speed = 0;
}

void carkeuf::on_draw(rt::canvas& c) {
    if (in_view(*this)) draw_self(c);
}

void o_cli::on_create() {
    set_sprite(s_cli.id());
    image_speed = 0.1;
}

void o_cli::on_draw(rt::canvas& c) {
    if (in_view(*this)) draw_self(c);
}

}  // namespace world
