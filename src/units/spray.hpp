// How droplets and impact sparks are thrown: a bullet's spark on a wall here, the blood of the
// world's hits and deaths alike.
#pragma once

#include "runtime/actor.hpp"

namespace units {

// A hit throws its droplets or sparks backward from the creator's direction (a 90 degree cone
// pointing back toward where the creator came from), a death or a contact wound in every direction.
enum class spray_form { hit, death };

// Gives a new droplet or spark the spray settings: white, a speed below `max_speed`, a direction
// by the form, an opacity of 0.5 to 1, a random rotation and frame, its animation stopped.
void give_spray(rt::actor& a, double creator_direction, spray_form form, double max_speed = 8);

// n actors of the droplet or spark type at the creator's position, with the spray settings; the
// hit form takes the creator's motion direction.
void spray(rt::actor& creator, rt::type_id droplet, int n, spray_form form, double max_speed = 8);

}  // namespace units
