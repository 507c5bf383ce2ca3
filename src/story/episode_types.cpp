#include "story/episode_types.hpp"

#include "runtime/fields.hpp"
#include "story/cars.hpp"
#include "story/cine_car.hpp"
#include "story/civilians.hpp"
#include "story/hunt_props.hpp"
#include "story/level_controllers.hpp"
#include "story/road.hpp"
#include "story/road_spiders.hpp"
#include "story/spots.hpp"
#include "story/town_props.hpp"
#include "story/turret_car.hpp"
#include "story/wounded_john.hpp"

namespace story {

void register_episode_types(rt::registry& r) {
    register_level_controllers(r);

    // Objectives and the dead of the levels.
    r.add<gaz_cursor>("gaz_cursor");
    r.add<search_cursor>("search_cursor");
    r.add<zone_to_join>("zone_to_join");
    r.add<o_johnn_creep>("o_johnn_creep").collides({"debris_wall"});
    r.add<zone_ofdeath>("zone_ofdeath");
    r.add<protect_cursor>("protect_cursor");
    r.add<corps>("corps");

    // The town and the people in it.
    register_town_props(r);
    r.add<civil_alan>("civil_alan");
    r.add<civil_jhonn>("civil_jhonn");
    r.add<civil_phil>("civil_phil");
    r.add<civil_stan>("civil_stan");
    r.add<civil_alison>("civil_alison");
    r.add<civil_amy>("civil_amy");
    r.add<amy>("amy");
    r.add<civil_alison_end>("civil_alison_end");
    r.add<phil>("phil");
    r.add<pointcam>("pointcam");
    r.add<car_cine>("car_cine");

    // The road: its controller and bottom marker, what rides on it, its spawners and rain.
    r.add<scroll_gestion_screen2>("scroll_gestion_screen2");
    r.add<scroll_gestion_screen0>("scroll_gestion_screen0");
    r.add<scroll_end>("scroll_end").static_obstacle();
    r.add<arbre_scroll>("arbre_scroll").collides({"scroll_end"});
    r.add<barrel_scroll>("barrel_scroll").collides({"scroll_end"});
    r.add<trash>("trash").collides({"scroll_end"});
    r.add<zomb_scroll>("zomb_scroll").collides({"scroll_end", "barrel_scroll", "zomb_scroll", "arbre_scroll"});
    r.add<blood_scroll>("blood_scroll").collides({"scroll_end"});
    r.add<bloodscroll>("bloodscroll").collides({"scroll_end"});
    r.add<explo_scroll>("explo_scroll").collides({"scroll_end"});
    r.add<treedie>("treedie");
    r.add<o_smocar>("o_smocar").collides({"scroll_end"});
    r.add<cre_obj_scroll>("cre_obj_scroll");
    r.add<cre_obj_scroll2>("cre_obj_scroll2");
    r.add<o_rainscroll_gen>("o_rainscroll_gen");
    r.add<o_rain_scroll>("o_rain_scroll");
    r.add<o_rain_splashroll>("o_rain_splashroll");

    // The spiders of the chases.
    r.add<spyder_scroll>("spyder_scroll").collides({"bulletplay_niv1", "barrel_scroll", "zomb_scroll", "scroll_end"});
    r.add<mini_spyder_scroll>("mini_spyder_scroll").collides({"bulletplay_niv1", "mini_spyder_scroll"});
    r.add<spider_bullet>("spider_bullet").collides({"scroll_end"});
    r.add<greesplash>("greesplash");

    // The steering car.
    r.add<car_player>("car_player").collides({"unit_wall", "barrel_scroll", "arbre_scroll", "zomb_scroll"});
    // The turret car.
    r.add<car_player2>("car_player2").collides({"unit_wall", "bullet_boss", "barrel_scroll", "spyder_scroll",
                                                "spider_bullet", "zomb_scroll", "mini_spyder_scroll"});

    // The places of the soldiers' hunt.
    register_hunt_props(r);

    // The army car the convoy's scene finds wrecked.
    r.add_start_code("wrecked", [](rt::actor& a) { rt::set_field(a, "destroy", 1); });
    // There but not seen: a block whose look comes from what stands on it (the sea's edge, a
    // container, the room's edge), or a figure the camera looks at where another figure of the
    // same person stands (Alison in the scene where she holds the pistol).
    r.add_start_code("unseen", [](rt::actor& a) { a.visible = false; });
}

}  // namespace story
