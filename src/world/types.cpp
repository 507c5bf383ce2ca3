#include "world/types.hpp"

#include "runtime/registry.hpp"
#include "world/blood.hpp"
#include "world/boss_shots.hpp"
#include "world/bosses.hpp"
#include "world/death_sprites.hpp"
#include "world/debris.hpp"
#include "world/destructibles.hpp"
#include "world/decal_surface.hpp"
#include "world/enemy_kinds.hpp"
#include "world/generator.hpp"
#include "world/light_engines.hpp"
#include "world/obstacles.hpp"
#include "world/playerdead.hpp"
#include "world/scenery.hpp"
#include "world/screen_effects.hpp"
#include "world/shockwaves.hpp"
#include "world/sparks.hpp"
#include "world/spiders.hpp"
#include "world/story_corpses.hpp"
#include "world/switched_off.hpp"
#include "world/vehicles.hpp"
#include "world/weather.hpp"
#include "world/zomb.hpp"
#include "world/zones.hpp"

namespace world {

void register_types(rt::registry& r) {
    // The enemy family. Every kind belongs to o_monster, whose reactions (flames, the two
    // relocation regions) serve them all.
    r.group("o_monster").collides({"o_fire", "o_zomb_relocate1", "o_zomb_relocate2"});
    add_enemy<zomb>(r, "zomb");
    add_enemy<zombcut>(r, "zombcut");
    add_enemy<runner>(r, "runner");
    add_enemy<zomdog>(r, "zomdog");
    add_enemy<coloss>(r, "coloss");
    add_enemy<exploser>(r, "exploser");
    add_enemy<spider1>(r, "spider1");
    // Gas does nothing to the tough zombie, the small spider and the infected companions; player
    // 2's kick nothing to the companions and the giant spider, which no wall pushes either.
    add_enemy<zero>(r, "zero", {"bulletplay_niv1", "o_cross", "o_cross2", "explo_zone", "electro_zone", "wall"});
    add_enemy<spyder>(r, "spyder", {"bulletplay_niv1", "o_cross", "o_cross2", "explo_zone", "electro_zone", "wall"});
    add_enemy<playerdead2>(r, "playerdead2", {"bulletplay_niv1", "o_cross", "explo_zone", "electro_zone", "wall"});
    add_enemy<playerdead1>(r, "playerdead1", {"bulletplay_niv1", "o_cross", "explo_zone", "electro_zone", "wall"});
    add_enemy<spider_old>(r, "spider_old", {"bulletplay_niv1", "o_cross", "explo_zone", "gaz_zone", "electro_zone"});

    // The story's bosses stand apart from the family: each has its own list of what hurts it.
    r.add<spiderboss>("spiderboss").collides({"bulletplay_niv1", "explo_zone"});
    r.add<spiderboss2>("spiderboss2").collides({"bulletplay_niv1"});
    r.add<spiderboss3>("spiderboss3").collides({"bulletplay_niv1"});
    r.add<bossdie>("bossdie").collides({"bulletplay_niv1"});
    r.add<bossdead>("bossdead");
    r.add<tankbase>("tankbase");
    r.add<exit4spiderboss>("exit4spiderboss");
    r.add<bullet_boss>("bullet_boss").collides({"unit_par"}).fast_mover();
    r.add<bullet_killerboss>("bullet_killerboss").collides({"IA_2", "solo2"}).fast_mover();

    // Blocks and regions that others react to.
    r.add<wall>("wall").static_obstacle();
    r.add<debris_wall>("debris_wall").static_obstacle();
    r.add<o_zomb_relocate1>("o_zomb_relocate1").static_obstacle();
    r.add<o_zomb_relocate2>("o_zomb_relocate2").static_obstacle();

    // Damage zones and bursts.
    r.add<explo_zone>("explo_zone");
    r.add<gaz_zone>("gaz_zone");
    r.add<electro_zone>("electro_zone");
    r.add<burp_zone>("burp_zone");
    r.add<berk_zone>("berk_zone");
    r.add<o_zonebomb>("o_zonebomb");
    r.add<o_berk>("o_berk");
    r.add<shockwave>("shockwave");
    r.add<onde_helico>("onde_helico");
    r.add<shockcar>("shockcar");
    r.add<shockwave_gaz>("shockwave_gaz");

    // Blood, particles and death visuals.
    r.add<blood>("blood");
    r.add<bloodgre>("bloodgre");
    r.add<bloodbeam>("bloodbeam");
    r.add<bloodbeamgre>("bloodbeamgre");
    r.add<splash>("splash");
    r.add<splashgre>("splashgre");
    r.add<object32>("object32");
    r.add<exploart>("exploart");
    r.add<fire1>("fire1");
    r.add<fire2>("fire2");
    r.add<fire_croll>("fire_croll");
    r.add<elec>("elec");
    r.add<o_gaz>("o_gaz");
    r.add<o_burp>("o_burp");
    r.add<particle>("particle");
    r.add<elec_part>("elec_part");
    r.add<o_part_b>("o_part_b").collides({"debris_wall"});
    r.add<o_part_b_stay>("o_part_b_stay").collides({"debris_wall"});
    r.add<o_blshit2>("o_blshit2");
    r.add<zomdie>("zomdie");
    r.add<o_dogdie>("o_dogdie");
    r.add<spidie>("spidie");
    r.add<flash_gun_end>("flash_gun_end");
    r.add<blood_floor>("blood_floor");
    r.add<blood_flooria>("blood_flooria");
    r.add<o_fireflamme>("o_fireflamme");
    r.add<o_infiniblood>("o_infiniblood");

    // Darkness, weather and screen effects that rooms hold.
    r.add<o_light_engine_final>("o_light_engine_final");
    r.add<o_light_engine_old>("o_light_engine_old");
    r.add<o_rain_gen>("o_rain_gen");
    r.add<o_rain_gen_temp>("o_rain_gen_temp");
    r.add<o_rain>("o_rain");
    r.add<o_rain_splash>("o_rain_splash");
    r.add<old_school_fx>("old_school_fx");
    r.add<old_school_fx_sav>("old_school_fx_sav");
    r.add<o_light_solo>("o_light_solo");
    r.add<o_surface_blur>("o_surface_blur");
    r.add<switched_off>("o_meteo");  // the weather picker: rooms name their weather themselves

    // Switched off: made by others, gone at once.
    for (const char* name : {"o_part_bullet1", "o_part_bullet2", "o_part_bullet3", "o_blshit", "o_bllexplo",
                             "o_spiexplo", "o_part_to", "o_smoke", "o_fumi", "o_oldblood_gen", "o_cadavre", "o_mouche", "o_carton_o"})
        r.add<switched_off>(name);
    // The cinematic rooms are drawn without darkness or drop shadows: the dialogue boxes' light
    // engines and shadow pass go as they come.
    for (const char* name : {"o_light_engine", "o_light_engine_mission7", "Shadow_Surface"}) r.add<switched_off>(name);
    r.add<corpse_with_flies>("o_cadavre_walker");
    r.add<corpse_with_flies>("o_cadavre_runner");

    // Props: what shots, kicks and blasts break or knock on, the generator and its barrier, and
    // the scenery of the levels and scenes.
    r.add<red_barrel>("red_barrel").collides({"bulletplay_niv1", "explo_zone", "wall"});
    r.add<tite_box>("tite_box").collides({"bulletplay_niv1", "bulletplay_niv2", "o_cross", "o_cross2", "explo_zone"});
    r.add<box>("box").collides({"bulletplay_niv1"});
    r.add<block>("block").collides({"bulletplay_niv1"});
    r.add<turelec>("turelec").collides({"bulletplay_niv1", "o_zonebomb"});
    r.add<barriere>("barriere");
    r.add<o_tree>("o_tree");
    r.add<o_tree2>("o_tree2");
    r.add<fumi>("fumi");
    r.add<rayonfumi>("rayonfumi");
    r.add<carkeuf>("carkeuf");
    r.add<o_cli>("o_cli");
    r.add<o_helico>("o_helico");
    r.add<o_helictrailer>("o_helictrailer");
    r.add<car_army>("car_army");
    r.add<car_army_nowap>("car_army_nowap");

    // The story's dead.
    r.add<jhonn>("jhonn").collides({"explo_zone"});
    r.add<stanley>("stanley").collides({"explo_zone"});
}

}  // namespace world
