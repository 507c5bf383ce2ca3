#include "units/obstacles.hpp"

#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace units {

namespace {
const rt::sprite_ref spr_block32{"spr_block32"};

template <class Overlaps>
int step_to_contact(rt::actor& unit, double dirn, double max_dist, Overlaps&& overlaps) {
    if (rt::approx(max_dist, -1)) max_dist = 0;
    const double dx = rt::dcos(dirn), dy = -rt::dsin(dirn);
    for (int k = 1; k <= max_dist; ++k) {
        if (overlaps(unit.x + dx, unit.y + dy)) return 1;
        unit.x += dx;
        unit.y += dy;
    }
    return 0;
}
}  // namespace

obstacle::obstacle() { mask_index = spr_block32.id(); }

int move_contact_object(rt::actor& unit, double dirn, double max_dist, const rt::actor& contact) {
    return step_to_contact(unit, dirn, max_dist,
                           [&](double px, double py) { return unit.w().would_overlap_actor(unit, px, py, contact); });
}

int move_contact_object(rt::actor& unit, double dirn, double max_dist, rt::type_id contact) {
    return step_to_contact(unit, dirn, max_dist, [&](double px, double py) {
        return unit.w().would_overlap(unit, px, py, contact) != nullptr;
    });
}

void push_out(rt::actor& unit, const rt::actor& obstacle) {
    constexpr double push = 6, half_block = 16, jitter = 5;
    rt::random& r = unit.w().rng();
    const double cx = obstacle.x + half_block, cy = obstacle.y + half_block;
    unit.x += rt::lengthdir_x(push, rt::point_direction(cx, cy, unit.x, unit.y) + r.range(-jitter, jitter));
    unit.y += rt::lengthdir_y(push, rt::point_direction(cx, cy, unit.x, unit.y) + r.range(-jitter, jitter));
}

void smooth_collision(rt::actor& unit, const rt::actor& obstacle) {
    // The whole move of this frame slides: a key or gamepad step that the unit took in its own
    // update as well as its built-in motion. Sliding by the built-in motion alone would undo a
    // diagonal step into a face on both axes and hold the unit still against it.
    const double h = unit.x - unit.xprevious, v = unit.y - unit.yprevious;
    double d = unit.direction;
    if (unit.speed < 0) d += 180;
    unit.x = unit.xprevious;
    unit.y = unit.yprevious;
    move_contact_object(unit, d, -1, obstacle);
    // Each axis is tried against every block of the obstacle's type, not the touched one alone:
    // sliding off one block must not carry the unit into its neighbour, as at an inside corner.
    const rt::world& w = unit.w();
    const rt::type_id blocks = obstacle.type();
    if (!w.would_overlap(unit, unit.xprevious + h, unit.yprevious, blocks)) unit.x = unit.xprevious + h;
    if (!w.would_overlap(unit, unit.x, unit.yprevious + v, blocks)) unit.y = unit.yprevious + v;
}

}  // namespace units
