/*
 * Carries out an actor's own behaviour: motion, choice of picture, collision box, drawing and the
 * start of a path. Speed and direction are the stored form of motion, and horizontal and vertical
 * parts are converted to and from them. Type queries need info_, and creation and removal need
 * world_; both are null after construction, so a type's constructor must not use them.
 */
#include "runtime/actor.hpp"

#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/registry.hpp"
#include "runtime/skeleton.hpp"
#include "runtime/world.hpp"

namespace rt {

// The array starts as zeros, but an idle timer is -1.
actor::actor() { timer.fill(-1); }
actor::~actor() = default;

const std::string& actor::type_name() const { return info_->name; }

bool actor::is(type_id t) const {
    if (t == type_) return true;
    for (type_id g : info_->groups)
        if (g == t) return true;
    return false;
}

void actor::set_motion(double h, double v) {
    if (h == 0 && v == 0) {
        speed = 0;  // keeps its direction
        return;
    }
    speed = std::hypot(h, v);
    direction = point_direction(0, 0, h, v);
}

// Adds the two motions as vectors. The resulting speed is never negative, so a backward mover
// comes out with its direction turned round.
void actor::motion_add(double dir, double len) {
    set_motion(hspeed() + lengthdir_x(len, dir), vspeed() + lengthdir_y(len, dir));
}

// Setting the sprite already worn keeps the current frame but still resets the animation speed. A
// negative index takes the sprite off and leaves that speed alone.
void actor::set_sprite(int spr) {
    if (spr != sprite_index) image_index = 0;
    sprite_index = spr;
    if (spr >= 0) image_speed = assets::global().sprite(spr).speed;
}

void actor::set_skeleton(int skel) {
    skel_ = std::make_unique<skeleton_state>(&assets::global().skeleton(skel));
}

bool actor::has_box() const {
    int m = mask_index >= 0 ? mask_index : sprite_index;
    if (m < 0 && skel_) m = skel_->data().mask_sprite;
    return m >= 0 && assets::global().sprite(m).bbox.valid();
}

// The mask comes first, then the sprite, then the skeleton's mask, in the same order as has_box.
// With none of them the box shrinks to the given point.
box actor::bbox_at(double px, double py) const {
    int m = mask_index >= 0 ? mask_index : sprite_index;
    if (m < 0 && skel_) m = skel_->data().mask_sprite;
    if (m < 0) return box{px, py, px, py};
    const sprite_info& s = assets::global().sprite(m);
    // Boxes scale with the actor but do not turn with it: a figure that turns every frame keeps
    // a steady footprint against walls.
    double l = (s.bbox.left - s.origin_x) * image_xscale;
    double r = (s.bbox.right - s.origin_x) * image_xscale;
    double t = (s.bbox.top - s.origin_y) * image_yscale;
    double b = (s.bbox.bottom - s.origin_y) * image_yscale;
    // A negative scale mirrors the edges: left 2 and right 10 around origin 4 at scale -1 give 2
    // and -6, which are swapped to -6 and 2.
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return box{px + l, py + t, px + r, py + b};
}

box actor::bbox() const { return bbox_at(x, y); }

void actor::draw_self(canvas& c) {
    if (skel_) {
        c.skeleton(*skel_, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
    } else if (sprite_index >= 0) {
        c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
    }
}

void actor::on_draw(canvas& c) { draw_self(c); }

void actor::path_start(int path_id, double spd, path_end at_end, bool relative) {
    path.path = path_id;
    path.speed = spd;
    // A negative speed follows the path backward, so it starts from the far end.
    path.distance = spd < 0 ? assets::global().path(path_id).length : 0;
    path.at_end = at_end;
    path.relative = relative;
    const path_info& p = assets::global().path(path_id);
    if (relative && !p.points.empty()) {
        // The offset that lays the first point on the actor: a path from (100, 50) started at
        // (130, 60) gets (30, 10).
        path.origin_x = x - p.points.front().first;
        path.origin_y = y - p.points.front().second;
    } else {
        path.origin_x = 0;
        path.origin_y = 0;
    }
}

actor* actor::create(type_id t, double px, double py) { return world_->create(t, px, py); }
void actor::remove() { world_->remove(this); }

}  // namespace rt
