/*
 * Sets up two motionless bodies through one shared routine and answers an explosion zone with a
 * floor stain and a spray of blood. Nothing here removes the body or marks it as hit, so each
 * further blast repeats the whole effect.
 */
#include "world/story_corpses.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"

namespace world {

namespace {
const rt::sprite_ref s_jhonn{"spr_jhonn_dead"};
const rt::sprite_ref s_stanley{"spr_stanley_dead"};
const rt::type_ref t_explo_zone{"explo_zone"};
const rt::type_ref t_o_mouche{"o_mouche"};
const rt::type_ref t_blood_flooria{"blood_flooria"};
const rt::type_ref t_blood{"blood"};
const rt::type_ref t_o_bllexplo{"o_bllexplo"};

constexpr int gore_droplets = 5;
constexpr int gore_chunks = 8;
constexpr double john_lies_at = 5;  // degrees
}  // namespace

void story_corpse::lay(int sprite) {
    set_sprite(sprite);
    image_speed = 0;
    depth = depth::death_sprite;
    create(t_o_mouche, x, y);
}

void story_corpse::on_collision(rt::type_id with, rt::actor& zone) {
    if (with != t_explo_zone) return;
    // A zone otherwise lasts 10 frames; removing it at the first touch keeps one blast from
    // throwing gore again on later frames.
    zone.remove();
    create(t_blood_flooria, x, y);
    // Thrown back off the body, away from the way it faces.
    spray(*this, t_blood, gore_droplets, spray_form::hit);
    for (int i = 0; i < gore_chunks; ++i) create(t_o_bllexplo, x, y);
}

void jhonn::on_create() {
    lay(s_jhonn.id());
    image_angle = john_lies_at;
}
void stanley::on_create() { lay(s_stanley.id()); }

}  // namespace world
