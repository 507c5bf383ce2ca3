/*
 * Finds a portrait picture by skin name or by the controller's numeric code, and draws it with its
 * life bar. A code is first turned into a name, then looked up in the same table as a direct name;
 * both lookups return null when there is no picture, which callers must test before drawing.
 */
#include "units/portraits.hpp"

#include <cmath>
#include <cstring>

namespace units {

namespace {
const rt::sprite_ref spr_portrait_skin2{"spr_portrait_skin2"};
const rt::sprite_ref spr_portrait_jhonn{"spr_portrait_jhonn"};
const rt::sprite_ref spr_portrait_phil{"spr_portrait_phil"};
const rt::sprite_ref spr_portrait_stan{"spr_portrait_stan"};
const rt::sprite_ref spr_portrait_alison{"spr_portrait_alison"};
const rt::sprite_ref spr_portrait_stanley{"spr_portrait_stanley"};

struct named_portrait {
    const char* skin;
    const rt::sprite_ref* picture;
};
// The last two entries have no code in mate_skins, so they are reached by name only.
const named_portrait portraits[] = {
    {"skin2", &spr_portrait_skin2}, {"jhonn", &spr_portrait_jhonn}, {"phil", &spr_portrait_phil},
    {"stan", &spr_portrait_stan},   {"alison", &spr_portrait_alison}, {"stanley", &spr_portrait_stanley},
};

// The skin names by the controller's codes 0 to 6; the mates of codes 0, 2 and 6 show no face.
constexpr const char* mate_skins[] = {nullptr, "skin2", nullptr, "jhonn", "phil", "stan", nullptr};

constexpr double portrait_x = 10, first_y = 165, slot_step = 105;
constexpr double bar_x = 18, bar_dy = 11.7, bar_width = 6.2, life_per_unit = 1.4;
}  // namespace

// Compares whole names, so "stan" does not match "stanley"; skin must not be null.
const rt::sprite_ref* portrait_named(const char* skin) {
    for (const named_portrait& p : portraits)
        if (std::strcmp(p.skin, skin) == 0) return p.picture;
    return nullptr;
}

const rt::sprite_ref* mate_portrait(double skin_code) {
    const long code = std::lround(skin_code);
    // A value between codes, such as 3.5, gives none, and the range test keeps the index within
    // the seven entries.
    if (!rt::approx(skin_code, static_cast<double>(code)) || code < 0 || code >= 7) return nullptr;
    const char* skin = mate_skins[code];
    return skin ? portrait_named(skin) : nullptr;
}

void draw_portrait(rt::canvas& c, int slot, const rt::sprite_ref& picture, double frame, double life,
                   rt::colour bar) {
    // Slots count from 1: their tops lie at 165, 270 and 375.
    const double y = first_y + (slot - 1) * slot_step;
    c.sprite(picture.id(), frame, portrait_x, y);
    c.set_colour(bar);
    c.set_alpha(1);
    // 100 life gives floor(71.4) = 71 units, a bar from 18 to 89.
    c.line(bar_x, y + bar_dy, bar_x + std::floor(life / life_per_unit), y + bar_dy, bar_width);
    c.set_colour(rt::c_white);
}

}  // namespace units
