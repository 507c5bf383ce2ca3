// What the world's visual actors share: their drawing depths, the in-view test that holds most of
// their fading, and the spray settings that droplets and impact sparks are thrown with.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"
#include "units/drawing.hpp"
#include "units/spray.hpp"

namespace world_types {

// Drawing depths (larger draws first): stains and decals on the floor under the units, the hit
// bursts, sparks and flashes over them.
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
}  // namespace depth

using units::in_view;

// The spray settings, shared with the bullets' impact sparks.
using units::give_spray;
using units::spray_form;

// n actors of the droplet type at the creator's position, with the spray settings; the hit form
// takes the creator's motion direction.
void spray(rt::actor& creator, rt::type_id droplet, int n, spray_form form, double max_speed = 8);

}  // namespace world_types
