/*
 * Gives the rooms' scenery its looks from a table: a row ties a type name to a sprite, a drawing
 * depth and an optional animation speed, and one actor class, town_prop, serves all of the rows.
 * Registration has to come first: register_props files each row in a shared map and adds town_prop
 * to the registry under the same name. When a prop is created, on_create looks its type name up in
 * that map and copies the row's values onto itself. Further tables can join through
 * register_props, so the map points into rows that it does not own.
 */
#include "story/town_props.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace story {

namespace {
using prop_depth::on_the_ground, prop_depth::standing, prop_depth::roof;

// The table keeps the addresses of these references, so they stand at namespace scope and last as
// long as it does. The sprite's id is asked for when a prop is created, not when the table is
// built.
const rt::sprite_ref s_road_h{"town_road_h"}, s_road_v{"town_road_v"}, s_crossing{"town_crossing"};
const rt::sprite_ref s_block_a{"town_block_a"}, s_block_b{"town_block_b"};
const rt::sprite_ref s_house_red{"town_house_red"}, s_house_white{"town_house_white"};
const rt::sprite_ref s_bus{"town_bus"}, s_sandbags{"town_sandbags"}, s_streetlight{"town_streetlight"};
const rt::sprite_ref s_floor{"town_floor"}, s_housewall{"town_housewall"}, s_fence{"town_fence"};
const rt::sprite_ref s_rug{"town_rug"}, s_sofa{"town_sofa"}, s_table{"town_table"};
const rt::sprite_ref s_pumps{"town_pumps"}, s_canopy{"town_canopy"}, s_shop{"town_shop"};
const rt::sprite_ref s_family_car{"town_family_car"}, s_wrecked_car{"town_wrecked_car"};
const rt::sprite_ref s_hangar{"base_hangar"}, s_tent{"base_tent"}, s_container{"base_container"}, s_container_b{"base_container_b"};
const rt::sprite_ref s_tower{"base_tower"}, s_base_wall{"base_wall"}, s_wire{"base_wire"}, s_wire_torn{"base_wire_torn"};
const rt::sprite_ref s_gate{"base_gate"}, s_floodlight{"base_floodlight"}, s_crates{"base_crates"}, s_rubble{"base_rubble"};
const rt::sprite_ref s_base_blood{"base_blood"}, s_helipad{"base_helipad"}, s_alarm{"base_alarm"}, s_jeep_wreck{"base_jeep_wreck"};
const rt::sprite_ref s_shop_roof{"shop_roof"}, s_shop_doors{"shop_doors"}, s_shop_floor{"shop_floor"}, s_shop_wall{"shop_wall"};
const rt::sprite_ref s_shelf{"shop_shelf"}, s_shelf_b{"shop_shelf_b"}, s_checkout{"shop_checkout"}, s_freezer{"shop_freezer"};
// The sprite's name need not match the prop's type: spr_car_cine is the picture of the type
// parked_truck.
const rt::sprite_ref s_trolley{"shop_trolley"}, s_bunker{"base_bunker"}, s_truck{"spr_car_cine"};
const rt::sprite_ref s_breach{"base_breach"};
// The base, the coast road and the harbour of the last episodes.
const rt::sprite_ref s_sea{"coast_sea"}, s_planks{"coast_planks"}, s_foam{"coast_foam"}, s_sunrise{"coast_sunrise"};
const rt::sprite_ref s_radio{"coast_radio"}, s_rocks{"coast_rocks"}, s_warning{"coast_warning"};
const rt::sprite_ref s_container_red{"coast_container_red"}, s_container_blue{"coast_container_blue"};
const rt::sprite_ref s_coast_crates{"coast_crates"}, s_bollard{"coast_bollard"}, s_breakwater{"coast_breakwater"};
const rt::sprite_ref s_boat{"coast_boat"}, s_infected_dead{"coast_infected_dead"}, s_casings{"coast_casings"};
const rt::sprite_ref s_alan_fallen{"coast_alan_fallen"};

// Small offsets order the props within a layer, larger depths drawing first. The crossing at 200 -
// 1 = 199 lies over the road at 200; the canopy at -90 + 1 = -89 goes under the roofs at -90, and
// the street lamps at -91 over them. On the coast the sea at 202 comes first, then the foam at
// 201, the planks at 200, the dead at 198 and the casings at 197. A row without a fourth value has
// speed 0; base_alarm moves on a frame in four steps.
const town_prop_kind kinds[] = {
    {"town_road_h", &s_road_h, on_the_ground},
    {"town_road_v", &s_road_v, on_the_ground},
    {"town_crossing", &s_crossing, on_the_ground - 1},
    {"town_floor", &s_floor, on_the_ground},
    {"town_rug", &s_rug, on_the_ground - 1},
    {"town_block_a", &s_block_a, roof},
    {"town_block_b", &s_block_b, roof},
    {"town_house_red", &s_house_red, roof},
    {"town_house_white", &s_house_white, roof},
    {"town_housewall", &s_housewall, roof},
    {"town_fence", &s_fence, standing},
    {"town_bus", &s_bus, standing},
    {"town_sandbags", &s_sandbags, standing},
    {"town_sofa", &s_sofa, standing},
    {"town_table", &s_table, standing},
    {"town_pumps", &s_pumps, standing},
    {"town_family_car", &s_family_car, standing},
    {"town_wrecked_car", &s_wrecked_car, standing},
    {"town_shop", &s_shop, roof},
    {"town_canopy", &s_canopy, roof + 1},
    {"town_streetlight", &s_streetlight, roof - 1},
    // The army base.
    {"base_helipad", &s_helipad, on_the_ground},
    {"base_blood", &s_base_blood, on_the_ground - 1},
    {"base_wire", &s_wire, standing},
    {"base_wire_torn", &s_wire_torn, standing},
    {"base_breach", &s_breach, standing},
    {"base_gate", &s_gate, standing},
    {"base_crates", &s_crates, standing},
    {"base_rubble", &s_rubble, standing},
    {"base_jeep_wreck", &s_jeep_wreck, standing},
    {"base_tent", &s_tent, roof},
    {"base_container", &s_container, roof},
    {"base_container_b", &s_container_b, roof},
    {"base_hangar", &s_hangar, roof},
    {"base_bunker", &s_bunker, roof},
    {"base_wall", &s_base_wall, roof},
    {"base_tower", &s_tower, roof - 1},
    {"base_floodlight", &s_floodlight, roof - 1},
    {"base_alarm", &s_alarm, roof - 1, 0.25},
    // The supermarket.
    {"shop_floor", &s_shop_floor, on_the_ground},
    {"shop_doors", &s_shop_doors, standing},
    {"shop_shelf", &s_shelf, roof},
    {"shop_shelf_b", &s_shelf_b, roof},
    {"shop_checkout", &s_checkout, standing},
    {"shop_freezer", &s_freezer, roof},
    {"shop_trolley", &s_trolley, standing},
    {"shop_wall", &s_shop_wall, roof},
    {"shop_roof", &s_shop_roof, roof},
    // Phil's truck, parked.
    {"parked_truck", &s_truck, standing},
    // The sea under everything, the surf and the sunrise over it; then the pier, the dead and
    // the spent cases of the last stand on the ground.
    {"coast_sea", &s_sea, on_the_ground + 2},
    {"coast_sunrise", &s_sunrise, on_the_ground + 1},
    {"coast_foam", &s_foam, on_the_ground + 1},
    {"coast_boat", &s_boat, on_the_ground + 1},
    {"coast_breakwater", &s_breakwater, on_the_ground},
    {"coast_planks", &s_planks, on_the_ground},
    {"coast_infected_dead", &s_infected_dead, on_the_ground - 2},
    {"coast_alan_fallen", &s_alan_fallen, on_the_ground - 2},
    {"coast_casings", &s_casings, on_the_ground - 3},
    {"coast_radio", &s_radio, standing - 1},
    {"coast_crates", &s_coast_crates, standing},
    {"coast_bollard", &s_bollard, standing},
    {"coast_warning", &s_warning, standing - 1},
    {"coast_container_red", &s_container_red, roof},
    {"coast_container_blue", &s_container_blue, roof},
    {"coast_rocks", &s_rocks, roof},
};

// The map is built on the first call, so registration does not depend on the order in which global
// objects are set up. It is returned by reference because register_props writes to the same map
// that on_create reads.
std::map<std::string, const town_prop_kind*>& registered() {
    static std::map<std::string, const town_prop_kind*> by_type;
    return by_type;
}
}  // namespace

// One class stands behind many type names, so the actor's own type name is what tells it which row
// to wear.
void town_prop::on_create() {
    const auto it = registered().find(type_name());
    // A type that was added to the registry without passing through register_props has no row
    // here. The throw names it, and keeps the lines below from reading through the end iterator.
    if (it == registered().end()) throw std::logic_error("town_prop serves no prop '" + type_name() + "'");
    set_sprite(it->second->sprite->id());
    image_speed = it->second->speed;
    depth = it->second->depth;
}

// Both entries are needed for each row: the map gives the look, the registry lets a room create
// the type.
void register_props(rt::registry& r, std::span<const town_prop_kind> table) {
    for (const town_prop_kind& k : table) {
        // The address of the row itself is stored, so the loop variable has to stay a reference; a
        // copy would leave the pointer dangling after the turn. If a name comes twice, the later
        // row replaces the earlier one in the map.
        registered()[k.type] = &k;
        r.add<town_prop>(k.type);
    }
}

// The span takes its length from the array, so a new row in the table is registered with no change
// here.
void register_town_props(rt::registry& r) { register_props(r, kinds); }

}  // namespace story
