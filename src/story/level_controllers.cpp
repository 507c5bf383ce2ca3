/*
 * Plays the level rules. On creation a controller finds its kind by type name and its rule by type
 * and room, and works from those two pointers afterwards. It first writes skins, start values and
 * ammunition; then each frame applies the hold, tests the end and keeps the music going, and an
 * end that holds finishes by creating a fade. Registration and the room check go over the same
 * tables and throw on a row with an unknown type or room.
 */
#include "story/level_controllers.hpp"

#include <stdexcept>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "runtime/fields.hpp"
#include "runtime/rooms.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_zomb_gen{"zomb_gen"};
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_o_dead_txt{"o_dead_txt"};
const rt::type_ref t_loops_logic{"loops_logic"};
const rt::sound_ref a_ambient1{"ambient1"};

constexpr int music_priority = 5;
constexpr double theme_gain = 1.5;
constexpr double objective_x = 640, objective_y = 20;

// A gain below 0 leaves the sound's own.
void play_at_gain(rt::world& w, const rt::sound_ref& s, double gain, bool loops) {
    if (gain >= 0) w.sound().set_gain(s.id(), gain);
    w.sound().play(s.id(), music_priority, loops);
}
}  // namespace

const loadout kit_a{{{1, 999}, {2, 200}}, 2};
const loadout kit_b{{{1, 999}, {2, 200}, {7, 250}, {8, 10}, {9, 10}, {10, 500}}, 10};
const loadout kit_c{{{1, 999}, {3, 300}, {6, 30}}, 3};

// A theme without a sound leaves the ambience alone as well.
void keep_theme(rt::world& w, const theme& t) {
    if (!t.sound) return;
    if (!w.sound().is_playing(t.sound->id())) play_at_gain(w, *t.sound, theme_gain, t.loops);
    if (w.sound().is_playing(a_ambient1.id())) w.sound().stop(a_ambient1.id());
}

// The first matching row wins. Controllers keep the returned pointer, so the table must not grow
// while one exists: a vector that reallocates would leave it dangling.
const level_rule* find_rule(const std::string& type, const std::string& room) {
    for (const level_rule& r : level_rules())
        if (type == r.type && room == r.room) return &r;
    return nullptr;
}

const controller_kind* find_kind(const std::string& type) {
    for (const controller_kind& k : controller_kinds())
        if (type == k.type) return &k;
    return nullptr;
}

void register_level_controllers(rt::registry& r) {
    for (const controller_kind& k : controller_kinds()) {
        // Of the two classes only the chase one has the fields bigarak and midarak, which a rule
        // may write and an end may test.
        if (k.counts_bosses) r.add<chase_controller>(k.type);
        else r.add<level_controller>(k.type);
    }
    for (const level_rule& rule : level_rules())
        if (!find_kind(rule.type))
            throw std::logic_error(std::string("level rule for room '") + rule.room + "' names '" + rule.type +
                                   "', which is no level controller");
}

void check_level_rooms(const rt::room_order& rooms) {
    for (const level_rule& rule : level_rules())
        if (!rooms.find(rule.room))
            throw std::runtime_error(std::string("the level rule of ") + rule.type + " names the room '" + rule.room +
                                     "', which the room order lacks");
}

// Creation: the skins whatever the room, then the room's start values and loadout. Only the
// players that exist already get the loadout, so a level room places them before its controller.
void level_controller::on_create() {
    kind_ = find_kind(type_name());
    if (!kind_) throw std::logic_error("no level controller kind '" + type_name() + "'");
    rule_ = find_rule(type_name(), w().room_name());
    if (core::game_logic* g = core::controller(w())) {
        g->skin1 = kind_->skin1;
        g->skin2 = kind_->skin2;
    }
    if (!rule_) return;
    write_start();
    if (rule_->bigarak >= 0) rt::set_field(*this, "bigarak", rule_->bigarak);
    if (rule_->midarak >= 0) rt::set_field(*this, "midarak", rule_->midarak);
    if (rule_->kit) hand_out(*rule_->kit);
}

// The kill count is cleared only along with a start value. The solo_lvl6A row gives money 5000 and
// no wave, so the wave stays and the kills go to 0; solo_lvl10b gives neither and changes none of
// the three.
void level_controller::write_start() {
    core::game_logic* g = core::controller(w());
    if (!g || !rule_->writes_start()) return;
    if (rule_->money >= 0) g->money = rule_->money;
    if (rule_->wave >= 0) g->wave = rule_->wave;
    g->zombkill = 0;
}

void level_controller::hand_out(const loadout& kit) {
    auto give = [&](rt::actor& p) {
        for (const auto& [weapon, rounds] : kit.rounds)
            rt::set_field(p, "wap" + std::to_string(weapon) + "b", rounds);
        rt::set_field(p, "wap", kit.wap);
    };
    if (rt::actor* p1 = w().first(t_solo)) give(*p1);
    if (w().count(t_solo2) == 1) give(*w().first(t_solo2));
}

// Every frame, paused or not: the room's hold, its end test, its music.
void level_controller::on_step() {
    if (rule_) {
        if (const field_hold& h = rule_->hold; h.type)
            w().for_each(*h.type, [&](rt::actor& a) { rt::set_field(a, h.field, h.value); });
        // A rule that sets no condition must not reach end_holds, where only a fade or the
        // game-over screen would keep its level from ending at once.
        if (rule_->end.tested() && end_holds(rule_->end)) finish(rule_->end);
        keep_theme(w(), rule_->music);
        // The playing test keeps the jingle from being started anew on each frame of the fade.
        if (rule_->jingle_on_fade && w().exists(t_fadein) && !w().sound().is_playing(rule_->jingle_on_fade->id()))
            play_at_gain(w(), *rule_->jingle_on_fade, rule_->jingle_gain, false);
    }
    keep_theme(w(), kind_->everywhere);
}

bool level_controller::end_holds(const level_end& e) {
    rt::world& wd = w();
    // Looks for fadein alone. An end that makes another fade needs its own guard against ending
    // again, as the last stand has in its silent sound.
    if (wd.exists(t_fadein)) return false;
    if (!e.after_game_over && wd.exists(t_o_dead_txt)) return false;
    if (e.wave_goal >= 0) {
        core::game_logic* g = core::controller(wd);
        if (!g || !rt::approx_ge(g->wave, e.wave_goal) || wd.exists(t_o_monster)) return false;
    }
    for (const rt::type_ref* t : e.none_of)
        if (wd.exists(*t)) return false;
    if (e.exactly_one && wd.count(*e.exactly_one) != 1) return false;
    if (const field_hold& f = e.field_is; f.type) {
        rt::actor* a = wd.first(*f.type);
        // A missing field reads as the wanted value plus 1 and so fails the test: for bigarak at 0
        // the fallback is 1.
        if (!a || !rt::approx(rt::field_or(*a, f.field, f.value + 1), f.value)) return false;
    }
    if (e.silent && wd.sound().is_playing(e.silent->id())) return false;
    return true;
}

void level_controller::finish(const level_end& e) {
    rt::world& wd = w();
    if (e.stops_battle_loop)
        if (rt::actor* loop = wd.first(t_loops_logic)) {
            // The field is used as a sound id; -1 stands for a missing field and stops nothing.
            const double track = rt::field_or(*loop, "msc", -1);
            if (track >= 0 && wd.sound().is_playing(static_cast<int>(track))) wd.sound().stop(static_cast<int>(track));
        }
    if (e.plays && !wd.sound().is_playing(e.plays->id())) play_at_gain(wd, *e.plays, e.plays_gain, false);
    if (e.removes_spawners) wd.for_each(t_zomb_gen, [](rt::actor& s) { s.remove(); });
    // While a default fade exists end_holds refuses, so the steps above are not repeated on the
    // next frame.
    wd.create(e.fade ? *e.fade : t_fadein, 0, 0);
}

void level_controller::on_room_end() {
    const rt::sound_ref* s = kind_ ? kind_->silenced_at_room_end : nullptr;
    if (!s) return;
    // The mission_logic10 row names solo_lvl10b, so its track plays on when solo_lvl10a ends.
    if (kind_->only_in_room && w().room_name() != kind_->only_in_room) return;
    if (w().sound().is_playing(s->id())) w().sound().stop(s->id());
}

// Also while paused: the objective stays on screen over the pause.
void level_controller::on_overlay(rt::canvas& c) {
    if (!rule_) return;
    if (rule_->objective) core::centred_text(c, core::font2, objective_x, objective_y, core::text(w(), *rule_->objective));
    else if (rule_->fixed_objective) core::centred_text(c, core::font2, objective_x, objective_y, rule_->fixed_objective);
}

// These names must match the strings used elsewhere: on_create writes both by name, and the end
// test of solo_lvl6A reads bigarak.
void chase_controller::fields(rt::field_visitor& v) {
    v.real("bigarak", bigarak);
    v.real("midarak", midarak);
}

}  // namespace story
