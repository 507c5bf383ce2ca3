// The level controllers of the story: one actor type per episode (`mission_logic1` ...), placed
// in each level room. A controller looks its room up in the level rules and plays that rule: it
// writes the level's start money, wave counter and kill count, hands out a loadout, keeps the
// room's music going, draws the objective line and ends the level by a fade once its end test
// holds. The fighting runs on the common wave cycle; a controller only chooses where the wave
// counter starts and when the level is over.
//
// The rules are tables (story/level_rules.cpp): one row per episode for what every room of it
// shares (the skins, a theme that plays in all its rooms, what its room end silences), and one
// row per room. A later episode adds its rows there and nothing here.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/registry.hpp"
#include "runtime/rooms.hpp"

namespace story {

// Ammunition by weapon number and the weapon in hand, given to the players a level starts with.
// Weapons it does not name keep their rounds.
struct loadout {
    std::vector<std::pair<int, double>> rounds;  // weapon 1 to 11, its ammunition
    double wap = 1;
};
extern const loadout kit_a, kit_b, kit_c;

// A tune a level keeps going: started again whenever it has ended, with the ambience silenced.
struct theme {
    const rt::sound_ref* sound = nullptr;
    bool loops = false;
};

// A field of the actors of a type, and a value: set every frame on all of them (a room where
// nothing may be destroyed), or tested on the oldest.
struct field_hold {
    const rt::type_ref* type = nullptr;
    const char* field = "";
    double value = 0;
};

// When a level is over, and how it leaves. Every part that is set must hold at once, together
// with: no fade to the next room (the level ends once) and no game-over screen (a run that is
// already lost is not carried on by player 2, the mate or a boss that flees; only the last stand,
// which ends when everyone is down, goes on past it).
struct level_end {
    double wave_goal = -1;                      // the wave counter at or past this, no enemy left
    std::vector<const rt::type_ref*> none_of;   // no actor of these types
    const rt::type_ref* exactly_one = nullptr;  // exactly one actor of this type
    field_hold field_is{};                      // a field of the oldest actor of a type at a value
    const rt::sound_ref* silent = nullptr;      // this sound not playing
    bool after_game_over = false;

    // What the end does, in this order.
    bool stops_battle_loop = false;             // the battle loop's track stops
    const rt::sound_ref* plays = nullptr;       // played once, unless it plays already
    double plays_gain = -1;                     // below 0: the sound's own gain
    bool removes_spawners = true;
    const rt::type_ref* fade = nullptr;         // the fade made; none: `fadein`

    bool tested() const {
        return wave_goal >= 0 || !none_of.empty() || exactly_one || field_is.type || silent;
    }
};

// What every room of an episode shares.
struct controller_kind {
    const char* type;
    double skin1, skin2;
    theme everywhere{};                              // a tune that plays in all its rooms
    const rt::sound_ref* silenced_at_room_end = nullptr;
    const char* only_in_room = nullptr;              // silenced only when this room ends
    bool counts_bosses = false;                      // its controllers hold `bigarak` and `midarak`
};

// One level room's rule.
struct level_rule {
    const char* type;
    const char* room;
    double money = -1, wave = -1;                    // written when 0 or more
    const loadout* kit = nullptr;
    theme music{};
    const rt::sound_ref* jingle_on_fade = nullptr;   // once the level's fade exists
    double jingle_gain = -1;
    field_hold hold{};
    level_end end{};
    const core::text_key* objective = nullptr;
    const char* fixed_objective = nullptr;           // the same text in both languages
    double bigarak = -1, midarak = -1;               // a chase's boss counters, written when 0 or more

    bool writes_start() const { return money >= 0 || wave >= 0; }
};

// The game's tables (tests add rows of their own for rooms of their own).
std::vector<controller_kind>& controller_kinds();
std::vector<level_rule>& level_rules();
// The rule of a controller type in a room, or none.
const level_rule* find_rule(const std::string& type, const std::string& room);
const controller_kind* find_kind(const std::string& type);

// Registers one type per controller kind. A row naming a type without a kind stops the start.
void register_level_controllers(rt::registry& r);

// Every row's room must be a room of the game: a misspelt room would leave its level without
// start values or end. Throws naming the row.
void check_level_rooms(const rt::room_order& rooms);

class level_controller : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;

    const level_rule* rule() const { return rule_; }

private:
    void write_start();
    void hand_out(const loadout& kit);
    bool end_holds(const level_end& e);
    void finish(const level_end& e);

    const controller_kind* kind_ = nullptr;
    const level_rule* rule_ = nullptr;
};

// The controller of a chase: it counts the bosses still to be beaten (`bigarak`, lowered by each
// drive boss's fall) and whether the first fall is still to bring the road spider (`midarak`,
// cleared by the road spider's fall). Both stay 0 in a room whose rule does not set them.
class chase_controller : public level_controller {
public:
    double bigarak = 0, midarak = 0;
    void fields(rt::field_visitor& v) override;
};

// Keeps a tune going: plays it (at gain 1.5) when it is not playing, and silences the ambience.
void keep_theme(rt::world& w, const theme& t);

}  // namespace story
