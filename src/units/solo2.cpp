#include "units/solo2.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/legs.hpp"
#include "units/obstacles.hpp"

namespace units {

namespace {
const rt::type_ref t_leg_solo2{"leg_solo2"};
const rt::type_ref t_spiderboss{"spiderboss"};
const rt::type_ref t_phil{"phil"};
const rt::type_ref t_o_johnn_creep{"o_johnn_creep"};
const rt::type_ref t_marketp2{"marketp2"};
const rt::type_ref t_turretmarket_p2{"turretmarket_p2"};
const rt::type_ref t_o_cross2{"o_cross2"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_o_zonebomb{"o_zonebomb"};
const rt::type_ref t_o_vibrap2b{"o_vibrap2b"};
const rt::type_ref t_wall{"wall"};

const rt::sprite_ref spr_athss2{"spr_athss2"};
const rt::sprite_ref sprite171{"sprite171"};
const rt::sprite_ref spr_hud_weapons2{"spr_hud_weapons2"};

// Player 2 is hurt only from a closer gap than player 1.
const hurt_rules solo2_hurt{.contact_gap = 3, .rumble = t_o_vibrap2b};

// Player 2's corner: player 1's mirrored on the right edge, with its portrait and no level line.
const hud_layout solo2_hud{.frame = spr_athss2, .frame_x = 1280,
                           .bar_x = 1255, .bar_per_life = 3.3, .bar_leftward = true,
                           .throwables = sprite171, .throwables_x = 1280,
                           .weapons = spr_hud_weapons2, .weapons_x = 1189,
                           .ammo_x = 1170, .ammo_align = rt::halign::right,
                           .count_x = 1205, .count_align = rt::halign::left,
                           .level_line = false, .mate_portrait = true};

const twin player_2{.number = 2, .market = t_marketp2, .turret_market = t_turretmarket_p2,
                    .skin = &core::game_logic::skin2, .carried = &core::game_logic::j2,
                    .pad = &core::game_logic::pad2, .hurt = solo2_hurt, .hud = solo2_hud,
                    .run_step_timer = solo2::run_step_timer, .run_step_period = 20, .step_gain = 0.2};

constexpr double crea_frames = 20;
constexpr double story_game_over = 40, last_boss_game_over = 35;

bool is_set(double v) { return rt::approx(v, 1); }

void remove_all(rt::world& w, rt::type_id t) {
    w.for_each(t, [](rt::actor& a) { a.remove(); });
}
}  // namespace

solo2::solo2() : human_player(player_2) {}

void hold_solo2(rt::world& w) {
    w.for_each_of<solo2>([](solo2& p) {
        p.walk = 0;
        p.run = 0;
    });
    w.for_each_of<leg_solo2>([](leg_solo2& l) { l.image_speed = 0; });
}

void solo2::on_create() {
    set_timer(infection_timer, 30);
    set_timer(walk_step_timer, 8);
    set_timer(run_step_timer, 4);
    wap = 1;
    shoot = 0;
    attack = 0;
    gre = 0;
    dir = 0;
    control = 2;
    drawfire = 0;
    crea = 1;
    walk = 0;
    gretype = 1;
    speeder = 7;
    run = 0;

    wear_figure();
    set_stick_deadzone();
    take_carried_kit();
    set_timer(crea_timer, crea_frames);
    w().create(t_leg_solo2, x, y);
}

void solo2::on_timer(int index) {
    if (index == crea_timer) crea = 0;
    else human_player::on_timer(index);
}

// The gamepad moves as player 1's on that scheme (without the training crate), then the throws on
// RB, a shot, and the weapon change on the d-pad's right and left.
void solo2::on_step() {
    if (held_by_screen()) {
        walked_by_update_ = false;
        return;
    }
    const int slot = pad();
    const auto& in = w().input();
    gamepad_moves(slot, false);
    armed a = arms();
    throw_by_type(a, in.pad_pressed(slot, rt::pad_button::rb));
    fire(a);
    switch_weapons(a, in.pad_pressed(slot, rt::pad_button::dpad_right), in.pad_pressed(slot, rt::pad_button::dpad_left));
    walked_by_update_ = is_set(walk);
}

void solo2::on_end_step() {
    if (!passes_death_test()) return;
    armed a = arms();
    rumble_while_flashing(a, control);
    contact_wounds();
}

// Only the probe against `o_noway` stops player 2: it has no wall slide.
void solo2::on_collision(rt::type_id with, rt::actor& other) {
    if (with == t_o_zonebomb) hit_by_blast(other);
    else if (with == t_wall && is_set(crea)) push_out(*this, other);
}

void solo2::on_draw(rt::canvas& c) { draw_figure(c, true); }

// Player 2's death leaves player 1, its sticks and the mate alone; in the story it ends the game
// unless a spider boss fights, where its fall has the story's own consequences.
void solo2::on_destroy() {
    rt::world& wd = w();
    core::game_logic* g = core::controller(wd);
    const bool story = g && rt::approx(g->story, 1);
    const std::string& room = wd.room_name();
    const int spider_bosses = wd.count(t_spiderboss);
    if (room == "solo_lvl9B") wd.create(t_phil, x, y);
    if (story && spider_bosses == 0 && !wd.exists(t_o_dead_txt) && room != "solo_lvl9B")
        g->set_timer(core::game_logic::game_over_timer, story_game_over);
    remove_all(wd, t_turretmarket_p2);
    remove_all(wd, t_marketp2);
    remove_all(wd, t_o_cross2);
    fall(*this);
    if (spider_bosses == 1 && !wd.exists(t_o_johnn_creep) && room == "solo_lvl3B")
        wd.create(t_o_johnn_creep, x, y);
    if (story && spider_bosses == 1 && !wd.exists(t_o_dead_txt) && room == "solo_lvl10a")
        g->set_timer(core::game_logic::game_over_timer, last_boss_game_over);
}

void solo2::fields(rt::field_visitor& v) {
    v.real("control", control);
    v.real("crea", crea);
    shared_fields(v);
}

}  // namespace units
