#include "story/types.hpp"

#include <stdexcept>

#include "runtime/registry.hpp"
#include "story/cam_cine.hpp"
#include "story/cam_endscene.hpp"
#include "story/cards.hpp"
#include "story/dialogue_box.hpp"
#include "story/episode_types.hpp"
#include "story/figures.hpp"
#include "story/level_controllers.hpp"
#include "story/scripts.hpp"
#include "story/training.hpp"

namespace story {

void register_types(rt::registry& r, const std::filesystem::path& data_dir) {
    // The dialogue boxes, one per page table, and what they make.
    for (const auto& [name, file] : box_files(data_dir)) {
        if (r.find(name) >= 0)
            throw std::runtime_error(file.string() + ": the box's name '" + name + "' is an actor type already");
        r.add<dialogue_box>(name);
    }
    r.add<screen_noise>("screen_noise");
    r.add<cam_cine>("cam_cine");
    r.add<cam_endscene>("cam_endscene").collides({"debris_wall"});

    // The figures of the prologue's scenes.
    r.add<colo_cine>("colo_cine");
    r.add<soldier_ash>("soldier_ash");
    r.add<soldier_rust>("soldier_rust");

    // The training course.
    r.add<colo_tuto>("colo_tuto");
    r.add<tuto_move_nxt>("tuto_move_nxt").collides({"solo"});
    r.add<tuo_crate_next>("tuo_crate_next").collides({"solo"});
    r.add<o_market_tuto>("o_market_tuto");
    r.add<o_market_tuto2>("o_market_tuto2");
    r.add<turret_zone_tuto>("turret_zone_tuto");
    r.add<lets_frag_tuto>("lets_frag_tuto");
    register_training_codes(r);

    // Cards, the continue screen, the episode counter and the rules actor.
    for (const text_card_kind& k : text_cards) r.add<text_card>(k.type);
    r.add<o_tilteMISS>("o_tilteMISS");
    r.add<o_tilteend>("o_tilteend");
    r.add<end_dead>("end_dead");
    r.add<end_suicide>("end_suicide");
    r.add<story_wantcontinue>("story_wantcontinue");
    r.add<episode_unlocker>("episode_unlocker");
    r.add<story_rules>("story_rules");

    // The levels, the road and the people of the later episodes.
    register_episode_types(r);
}

void load(const std::filesystem::path& data_dir) { catalogue::game().load(data_dir); }

void check_rooms(const rt::room_order& rooms) {
    catalogue::game().check_rooms(rooms);
    check_level_rooms(rooms);
}

}  // namespace story
