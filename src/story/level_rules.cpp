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
const rt::type_ref t_jhonn{"jhonn"};
const rt::type_ref t_spiderboss{"spiderboss"};
const rt::type_ref t_search_cursor{"search_cursor"};
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_mission_logic6{"mission_logic6"};
const rt::sound_ref a_emotion{"emotion"};
const rt::type_ref t_turelec{"turelec"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_fadeinlong{"fadeinlong"};

const core::text_key k_obj1{"obj1"};  // OBJECTIVE: SURVIVE
const core::text_key k_obj2{"obj2"};  // OBJECTIVE: PROTECT THE FAMILY
const core::text_key k_obj3{"obj3"};  // OBJECTIVE: REPAIR THE CAR
const core::text_key k_obj4{"obj4"};  // OBJECTIVE: PROTECT THE TANK
const core::text_key k_obj5{"obj5"};  // OBJECTIVE: KILL THIS MONSTER
const core::text_key k_obj6{"obj6"};  // OBJECTIVE: SECURE THE ENTRY
const core::text_key k_obj7{"obj7"};  // OBJECTIVE: FIND RESOURCES
const core::text_key k_obj8{"obj8"};  // OBJECTIVE: RETURN TO THE BASE
const core::text_key k_obj9{"obj9"};  // OBJECTIVE: SURVIVE DURING THE NIGHT
const core::text_key k_obj10{"obj10"};  // OBJECTIVE: DESTROY GENERATORS
const core::text_key k_obj11{"obj11"};  // OBJECTIVE: SHOOT THE MAXIMUM OF INFECTED
const core::text_key k_obj12{"obj12"};  // OBJECTIVE: FIND AND KILL THE MONSTER

level_end wave_goal(double goal) {
    level_end e;
    e.wave_goal = goal;
    return e;
}

// The boss fight at the base is over once John lies dead and the beaten spider has fled. The
// waves that still come end with the room.
level_end john_dead_and_boss_gone() {
    level_end e;
    e.exactly_one = &t_jhonn;
    e.none_of = {&t_spiderboss};
    e.removes_spawners = false;
    return e;
}

// The shop is searched: every search spot filled and no Infected left inside.
level_end shop_searched() {
    level_end e;
    e.none_of = {&t_search_cursor, &t_o_monster};
    return e;
}

// The chase is won when both falls of the drive boss are counted.
level_end both_bosses_down() {
    level_end e;
    e.field_is = {&t_mission_logic6, "bigarak", 0};
    e.plays = &a_endboss;
    e.plays_gain = 1.5;
    return e;
}

level_end none_left(std::vector<const rt::type_ref*> types) {
    level_end e;
    e.none_of = std::move(types);
    return e;
}

// The last stand is over when no one stands: the battle falls silent for the sad theme, and the
// slow fade takes the room on even under the game-over screen. While the sad theme plays the
// test holds back, so the fade is made once (again only if the theme ends before the room does).
level_end last_stand() {
    level_end e = none_left({&t_o_players});
    e.silent = &a_emotion;
    e.after_game_over = true;
    e.stops_battle_loop = true;
    e.plays = &a_emotion;
    e.fade = &t_fadeinlong;
    return e;
}

// The mother spider, beaten, runs for the highway: once she is out of the quarry the chase
// begins. The Infected that are still coming stay behind with the room.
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
        // EPISODE IV: the brothers again; the boss fight's battle track stops with each room.
        {.type = "mission_logic3", .skin1 = 2, .skin2 = 3, .silenced_at_room_end = &a_battlezik},
        // EPISODE V: Alan and Phil.
        {.type = "mission_logic4", .skin1 = 2, .skin2 = 4},
        // EPISODE VI: Stan, and Alison beside him.
        {.type = "mission_logic5", .skin1 = 5, .skin2 = 6},
        // EPISODE VII: Alan and Phil, chased by the spiders to the boss theme wherever it stands.
        {.type = "mission_logic6", .skin1 = 2, .skin2 = 4, .everywhere = {&a_bosstheme, false},
         .silenced_at_room_end = &a_bosstheme, .counts_bosses = true},
        // EPISODES VIII, IX and X: Alan, and Phil beside him.
        {.type = "mission_logic7", .skin1 = 2, .skin2 = 4},
        {.type = "mission_logic8", .skin1 = 2, .skin2 = 4},
        {.type = "mission_logic9", .skin1 = 2, .skin2 = 4},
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
        // EPISODE IV: the tank yard of the dead base, then the spider from the hangars, fought
        // with an assault rifle each to the battle track. The house's rule is kept for its room.
        {.type = "mission_logic3", .room = "solo_lvl3A", .money = 12000, .wave = 3, .end = wave_goal(6), .objective = &k_obj4},
        {.type = "mission_logic3", .room = "solo_lvl3B", .money = 7000, .wave = 1, .kit = &kit_a, .music = {&a_battlezik, false},
         .end = john_dead_and_boss_gone(), .objective = &k_obj5},
        {.type = "mission_logic3", .room = "solo_lvl1C", .fixed_objective = "MISSION: PROTECT THE FAMILY"},
        // EPISODE V: the shop's car park, then its aisles.
        {.type = "mission_logic4", .room = "solo_lvl4A", .money = 5000, .wave = 2, .end = wave_goal(4), .objective = &k_obj6},
        {.type = "mission_logic4", .room = "solo_lvl4B", .money = 7000, .wave = 2, .end = shop_searched(), .objective = &k_obj7},
        // EPISODE VI: the base's east fence, then its north gate.
        {.type = "mission_logic5", .room = "solo_lvl5A", .money = 5000, .wave = 3, .end = wave_goal(4), .objective = &k_obj1},
        {.type = "mission_logic5", .room = "solo_lvl5B", .money = 15000, .wave = 4, .end = wave_goal(8), .objective = &k_obj1},
        // EPISODE VII: the night road back to the base; the wave counter is left as it was.
        {.type = "mission_logic6", .room = "solo_lvl6A", .money = 5000, .end = both_bosses_down(), .objective = &k_obj8,
         .bigarak = 2, .midarak = 1},
        // EPISODE VIII: the night of the storm at the base.
        {.type = "mission_logic7", .room = "solo_lvl7A", .money = 7000, .wave = 2, .end = wave_goal(6), .objective = &k_obj9},
        // EPISODE IX: the coast road, where the fence's generators cannot fall, starts with the
        // Infected it places and ends as their wave is cleared; at the fence itself the
        // generators are the goal.
        {.type = "mission_logic8", .room = "solo_lvl8A", .money = 10000, .wave = 3, .hold = {&t_turelec, "life", 200}, .end = wave_goal(4), .objective = &k_obj1},
        {.type = "mission_logic8", .room = "solo_lvl8B", .money = 10000, .wave = 4, .end = none_left({&t_turelec, &t_o_monster}), .objective = &k_obj10},
        // EPISODE X: the harbour, then the last stand on the dock from wave 12 on, with every
        // weapon the two have left.
        {.type = "mission_logic9", .room = "solo_lvl9A", .money = 5000, .wave = 5, .end = wave_goal(7), .objective = &k_obj1},
        {.type = "mission_logic9", .room = "solo_lvl9B", .money = 10000, .wave = 11, .kit = &kit_b, .end = last_stand(), .objective = &k_obj11},
        // EPISODE XI: the mother spider's quarry, fought with an assault rifle and a sniper each
        // to the looping battle track; the chase, which the road and the truck end; the tunnels,
        // which her death ends.
        // The same controller in the harbour and on the dock would set them as they are set for
        // the last stand, with none of its end.
        {.type = "mission_logic10", .room = "solo_lvl9A", .money = 5000, .wave = 5},
        {.type = "mission_logic10", .room = "solo_lvl9B", .money = 10000, .wave = 11, .kit = &kit_b},
        {.type = "mission_logic10", .room = "solo_lvl10a", .kit = &kit_c, .music = {&a_battlezik, true}, .end = boss_fled(),
         .objective = &k_obj5},
        {.type = "mission_logic10", .room = "solo_lvl10b", .objective = &k_obj5},
        {.type = "mission_logic10", .room = "solo_lvl10c", .objective = &k_obj12},
    };
    return rules;
}

}  // namespace story
