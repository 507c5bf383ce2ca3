/*
 * Prepares everything a world needs: actor types first, then the data folder, assets, text tables,
 * story and rooms, and last the checks that compare rooms with what was registered. A failure at
 * any stage leaves setup by exception.
 */
#include "game_setup.hpp"

#include <stdexcept>
#include <system_error>

#include "core/key_labels.hpp"
#include "core/txt_loca.hpp"
#include "core/types.hpp"
#include "runtime/assets.hpp"
#include "runtime/registry.hpp"
#include "screens/credits.hpp"
#include "screens/types.hpp"
#include "story/types.hpp"
#include "units/types.hpp"
#include "waves/types.hpp"
#include "world/types.hpp"

#ifndef GAME_DATA_DIR
#define GAME_DATA_DIR "data"
#endif

namespace game {

void register_types() {
    static bool done = false;
    auto& r = rt::registry::global();
    if (!done) {
        // Set before registering, so a call after a failed one goes straight to the reference
        // check instead of adding the same types twice.
        done = true;
        core::register_types(r);
        units::register_types(r);
        world::register_types(r);
        waves::register_types(r);
        screens::register_types(r);
        story::register_types(r, find_data_dir());
        r.finalize();
    }
    // Every call, so a second try after a failed start fails the same way.
    rt::check_type_refs(r);
}

std::filesystem::path find_data_dir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For /opt/game/bin/app this tries /opt/game/bin/data, then /opt/game/data; a folder
        // counts only if it holds rooms/order.json.
        for (auto dir : {exe.parent_path() / "data", exe.parent_path().parent_path() / "data"})
            if (std::filesystem::is_regular_file(dir / "rooms" / "order.json", ec)) return dir;
    }
    return GAME_DATA_DIR;
}

const rt::room_order& setup() {
    static rt::room_order rooms;
    static bool loaded = false;
    if (loaded) return rooms;
    register_types();
    std::filesystem::path dir = find_data_dir();
    // Must come before the text table loads, which builds its path from this folder.
    rt::assets::set_data_dir(dir);
    rt::assets::global().load(dir);
    core::text_table::game();  // every text the code shows, in both languages
    core::key_label_table::game();  // the keys' names the hints show, by scheme and language
    story::load(dir);
    rooms.load(dir);
    rooms.check_types();
    rooms.check_decor();
    story::check_rooms(rooms);
    screens::credits_settings::game();
    // Reached only when every stage passed; after an exception the next call runs them all again.
    loaded = true;
    return rooms;
}

}  // namespace game
