// What the world's visual actors share: their drawing depths, the in-view test that holds most of
// their fading, and the spray settings that droplets and impact sparks are thrown with.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"
#include "units/drawing.hpp"
#include "units/spray.hpp"

namespace world {

// Drawing depths (larger draws first): stains and decals on the floor under the units, the hit
// bursts, sparks and flashes over them, then the darkness and the rain.
namespace depth {
constexpr double floor_decal = 100;
constexpr double floor_stain = 90;
constexpr double death_sprite = 50;
constexpr double debris = 40;
constexpr double droplet = -10;
constexpr double hit_burst = -20;
constexpr double spark = -30;
constexpr double flash = -40;
constexpr double burst_particles = -50;
// The darkness of the dark levels veils every actor above. The rain falls between it and the
// eye, so it shows in the dark too; the room's white flashes (lightning, blasts) and the touch
// sticks lie over both.
constexpr double darkness = -900;
constexpr double rain = -950;
}  // namespace depth

using units::in_view;

// The spray settings, shared with the bullets' impact sparks and the players' wounds.
using units::give_spray;
using units::spray;
using units::spray_form;

}  // namespace world
