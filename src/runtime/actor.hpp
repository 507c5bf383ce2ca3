// An actor is a live instance of one of the game's actor types. Each type is a class of its own
// that overrides the handlers it needs; the world calls them in the frame order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/fields.hpp"
#include "runtime/math.hpp"

namespace rt {

class world;
class canvas;
class skeleton_state;
struct type_info;
using type_id = int;

enum class path_end { stop, restart, reverse, continue_on };

struct path_follow {
    int path = -1;
    double speed = 0;
    double distance = 0;     // along the path, from its start
    path_end at_end = path_end::stop;
    bool relative = true;
    double origin_x = 0, origin_y = 0;  // where the path's first point is laid
};

class actor {
public:
    actor();
    virtual ~actor();
    actor(const actor&) = delete;
    actor& operator=(const actor&) = delete;

    // ---- identity
    std::uint64_t id() const { return id_; }
    type_id type() const { return type_; }
    const std::string& type_name() const;
    const type_info& info() const { return *info_; }
    // True for its own type and for every group type it belongs to.
    bool is(type_id t) const;
    bool alive() const { return alive_; }
    world& w() const { return *world_; }

    // ---- handlers (all optional)
    virtual void on_create() {}
    virtual void on_destroy() {}                 // removal during play
    virtual void on_timer(int /*index*/) {}
    virtual void on_input() {}                   // key and pointer input
    virtual void on_step() {}                    // frame update
    virtual void on_collision(type_id /*with*/, actor& /*other*/) {}
    virtual void on_end_step() {}                // end-of-frame update
    virtual void on_animation_update() {}
    virtual void on_animation_end() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_outside_room() {}            // wholly outside the room's area
    virtual void on_draw(canvas& c);             // world drawing; draws the actor's own picture
    virtual void on_overlay_begin(canvas&) {}
    virtual void on_overlay(canvas&) {}
    virtual void on_overlay_end(canvas&) {}
    // Lists the type's named fields.
    virtual void fields(field_visitor&) {}

    // ---- position and built-in motion (pixels, pixels per frame, degrees)
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;  // position at the start of this frame
    double xstart = 0, ystart = 0;
    double speed = 0;         // may be negative: moves backward along `direction`
    double direction = 0;
    double friction = 0;
    double gravity = 0, gravity_direction = 270;
    double hspeed() const { return lengthdir_x(speed, direction); }
    double vspeed() const { return lengthdir_y(speed, direction); }
    void set_hspeed(double h) { set_motion(h, vspeed()); }
    void set_vspeed(double v) { set_motion(hspeed(), v); }
    void set_motion(double h, double v);
    void motion_add(double dir, double len);

    // ---- timers: twelve per actor, idle at -1
    std::array<double, 12> timer{};
    void set_timer(int i, double frames) { timer.at(static_cast<std::size_t>(i)) = frames; }

    // ---- drawing state
    int sprite_index = -1;
    int mask_index = -1;       // collision box source; -1 uses the sprite (or the skeleton's mask)
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    colour image_blend = c_white;
    double image_alpha = 1;
    bool visible = true;
    double depth = 0;          // larger draws first (further back)
    bool persistent = false;   // survives room changes
    bool solid = false;

    void set_sprite(int spr);
    // Wears a skeleton; the skeleton's mask gives the collision box unless mask_index is set.
    void set_skeleton(int skel);
    skeleton_state* skeleton() const { return skel_.get(); }
    void draw_self(canvas& c);

    // ---- collision box in room pixels (empty when the actor has none)
    box bbox() const;
    box bbox_at(double px, double py) const;
    bool has_box() const;

    // ---- path following
    path_follow path;
    void path_start(int path_id, double spd, path_end at_end, bool relative);
    void path_stop() { path.path = -1; }
    bool on_path() const { return path.path >= 0; }

    // ---- short-hands to the world
    actor* create(type_id t, double px, double py);
    // Created at the given offset from this actor.
    actor* create_relative(type_id t, double dx, double dy) { return create(t, x + dx, y + dy); }
    void remove();   // removal with the handler (death)

private:
    friend class world;
    std::uint64_t id_ = 0;
    type_id type_ = -1;
    const type_info* info_ = nullptr;
    world* world_ = nullptr;
    bool alive_ = false;
    bool dying_ = false;
    std::unique_ptr<skeleton_state> skel_;
    std::uint64_t order_ = 0;   // creation order
    mutable std::uint64_t query_stamp_ = 0;  // seen by the current grid query
    std::uint64_t path_met_frame_ = 0;       // a fast mover: the frame whose path it has met
};

// A checked reference: a removed actor reads as none, never as freed memory.
template <class T = actor>
class handle {
public:
    handle() = default;
    handle(T* a) : id_(a ? a->id() : 0), w_(a ? &a->w() : nullptr) {}  // NOLINT: implicit by design
    T* get() const;
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    std::uint64_t id() const { return id_; }
    void reset() { id_ = 0; w_ = nullptr; }

private:
    std::uint64_t id_ = 0;
    world* w_ = nullptr;
};

}  // namespace rt
