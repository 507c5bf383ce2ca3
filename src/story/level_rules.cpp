// The level rules of the story's episodes: what every room of an episode shares, and one row per
// level room. A room that places a controller with no row here gets only its skins.
//
// A wave goal G ends the level as the countdown of wave G starts: the countdown raises the wave
// counter as it begins, and it begins only once the field is clear. So a level that starts at
// wave S is fought over the waves S + 1 to G - 1, and a level starting at G - 1 ends as soon as
// the enemies it starts with are gone (such a room places them).
#include "story/level_controllers.hpp"

namespace story {

namespace {
const rt::sound_ref a_bosstheme{"bosstheme"};
const rt::sound_ref a_endboss{"endboss"};
const rt::sound_ref a_battlezik{"battlezik"};
const rt::type_ref t_spiderboss{"spiderboss"};

const core::text_key k_obj1{"obj1"};  // OBJECTIVE: SURVIVE
const core::text_key k_obj2{"obj2"};  // OBJECTIVE: PROTECT THE FAMILY
const core::text_key k_obj3{"obj3"};  // OBJECTIVE: REPAIR THE CAR
const core::text_key k_obj5{"obj5"};    // OBJECTIVE: KILL THIS MONSTER
const core::text_key k_obj12{"obj12"};  // OBJECTIVE: FIND AND KILL THE MONSTER

level_end wave_goal(double goal) {
    level_end e;
    e.wave_goal = goal;
    return e;
}

// The mother spider, beaten, runs for the highway: once she is out of the yard the chase begins.
// The Infected that are still coming stay behind with the room.
level_end boss_fled() {
    level_end e;
    e.none_of = {&t_spiderboss};
    e.removes_spawners = false;
    return e;
}
}  // namespace

std::vector<controller_kind>& controller_kinds() {
    static std::vector<controller_kind> kinds{
        // EPISODE II: Alan, and John beside him.
        {.type = "mission_logic1", .skin1 = 2, .skin2 = 3},
        // EPISODE III: the same two; the drive's boss theme stops with each room.
        {.type = "mission_logic2", .skin1 = 2, .skin2 = 3, .silenced_at_room_end = &a_bosstheme},
        // EPISODE XI: the two soldiers in the mission mode's figures. The yard's battle track
        // plays on through the chase and stops only when the chase is left.
        {.type = "mission_logic10", .skin1 = 0, .skin2 = 1, .silenced_at_room_end = &a_battlezik,
         .only_in_room = "solo_lvl10b"},
    };
    return kinds;
}

std::vector<level_rule>& level_rules() {
    static std::vector<level_rule> rules{
        // EPISODE II: the street, the town's edge, the family's house.
        {.type = "mission_logic1", .room = "solo_lvl1A", .money = 5000, .wave = 0, .end = wave_goal(1), .objective = &k_obj1},
        {.type = "mission_logic1", .room = "solo_lvl1B", .money = 7000, .wave = 1, .end = wave_goal(4), .objective = &k_obj1},
        {.type = "mission_logic1", .room = "solo_lvl1C", .money = 6000, .wave = 4, .end = wave_goal(6), .objective = &k_obj2},
        // EPISODE III: the garage, whose car's refuel ends the level long before its wave goal,
        // and the drive, which the car ends.
        {.type = "mission_logic2", .room = "solo_lvl2A", .money = 5000, .wave = 2, .end = wave_goal(20), .objective = &k_obj3},
        {.type = "mission_logic2", .room = "solo_lvl1B", .money = 7000, .wave = 1, .end = wave_goal(4), .objective = &k_obj1},
        {.type = "mission_logic2", .room = "solo_lvl1C", .money = 14000, .wave = 3, .end = wave_goal(6), .objective = &k_obj2},
        {.type = "mission_logic2", .room = "solo_lvl2B", .music = {&a_bosstheme, false}, .jingle_on_fade = &a_endboss, .jingle_gain = 1.5},
        // EPISODE XI: the mother spider's quarry, fought with an assault rifle and a sniper each
        // to the looping battle track; the tunnels, which her death ends.
        {.type = "mission_logic10", .room = "solo_lvl10a", .kit = &kit_c, .music = {&a_battlezik, true}, .end = boss_fled(),
         .objective = &k_obj5},
        {.type = "mission_logic10", .room = "solo_lvl10c", .objective = &k_obj12},
    };
    return rules;
}

}  // namespace story
