// The world: rooms in their fixed order, the live actors, one frame in the game's frame order,
// queries by type, and the services (input, sound, drawing, storage, system, random numbers)
// that handlers reach through it.
//
// Frame order: previous positions; timers; input handlers; frame updates; built-in motion and
// path motion; leaving the room; collision handlers; end-of-frame updates; animations and
// particles; the view follows its target; world drawing; overlay begin, main and end passes.
// Within a phase actors run in creation order.
// A fast mover (a bullet or a rocket) outruns the boxes it must meet, so its collisions are not
// tested where it lands but along its whole path of the frame, from its previous position: in its
// turn of the collision phase it meets, in the order met along the path, every box that its own
// handlers or another type's handlers react to, standing at the point of contact while each
// handler runs, until one of them removes it or changes its course. Only then is it tested for
// leaving the room, so a shot that crosses a block on its way out still meets the block. An actor created during a phase runs its creation
// handler at once and joins the following phases, not the rest of the one it was made in.
// Removal during play runs the removal handler at once; counts taken inside it still include the
// dying actor. Room changes requested during a frame take effect after it, the first one winning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "runtime/actor.hpp"
#include "runtime/audio.hpp"
#include "runtime/draw.hpp"
#include "runtime/input.hpp"
#include "runtime/particles.hpp"
#include "runtime/random.hpp"
#include "runtime/registry.hpp"
#include "runtime/rooms.hpp"
#include "runtime/storage.hpp"
#include "runtime/system.hpp"

namespace rt {

struct world_config {
    std::filesystem::path save_dir;
    std::uint64_t seed = 1;
    system_services* system = nullptr;   // required
    const room_order* rooms = nullptr;   // required
};

class world {
public:
    explicit world(const world_config& cfg);
    ~world();
    world(const world&) = delete;
    world& operator=(const world&) = delete;

    // Enters the first room of the order.
    void start();
    // Runs one whole frame, then carries out a requested room change.
    void frame();
    std::uint64_t frame_number() const { return frame_; }
    bool quit_requested() const { return quit_; }

    // ---- rooms
    void goto_room(const std::string& name);   // throws on an unknown room
    void goto_next_room();
    void restart_room();
    void restart_program();
    void end_program();
    bool room_change_pending() const { return pending_.kind != change::none; }
    bool end_pending() const { return pending_.kind == change::end; }
    const std::string& room_name() const { return room_->name; }
    const room_data& room() const { return *room_; }
    double room_width() const { return room_->width; }
    double room_height() const { return room_->height; }
    const room_order& rooms() const { return *rooms_; }

    // ---- actors
    actor* create(type_id t, double x, double y);
    template <class T>
    T* create(double x, double y) { return static_cast<T*>(create(type_of<T>(), x, y)); }
    // Removal during play: runs the removal handler at once.
    void remove(actor* a);
    // Every live actor, in creation order.
    std::vector<actor*> all() const;
    actor* find(std::uint64_t id) const;

    // ---- queries by type or group type
    int count(type_id t) const;
    bool exists(type_id t) const { return count(t) > 0; }
    // The oldest live actor of the type, or none.
    actor* first(type_id t) const;
    template <class T>
    T* one() const { return static_cast<T*>(first(type_of<T>())); }
    // Every live actor of the type, in creation order; safe to remove actors while walking it.
    std::vector<actor*> each(type_id t) const;
    template <class F>
    void for_each(type_id t, F&& fn) const {
        for (actor* a : each(t))
            if (a->alive()) fn(*a);
    }
    template <class T, class F>
    void for_each_of(F&& fn) const {
        for (actor* a : each(type_of<T>()))
            if (a->alive()) fn(*static_cast<T*>(a));
    }
    // The actor of the type whose origin is nearest to (x, y), or none.
    actor* nearest(type_id t, double x, double y, const actor* exclude = nullptr) const;
    // Gap between two actors' collision boxes (0 when they overlap); between origins when either
    // has no box.
    static double gap(const actor& a, const actor& b);
    // The smallest gap from a to any actor of the type; a huge value when none exists.
    double gap_to(const actor& a, type_id t) const;
    actor* at_point(type_id t, double x, double y) const;
    actor* on_line(type_id t, double x1, double y1, double x2, double y2) const;
    actor* in_rect(type_id t, double x1, double y1, double x2, double y2) const;
    // Would `a` overlap an actor of the type if it stood at (x, y)? Returns one such actor.
    actor* would_overlap(const actor& a, double x, double y, type_id t) const;
    bool would_overlap_actor(const actor& a, double x, double y, const actor& other) const;
    static bool overlap(const actor& a, const actor& b);

    // ---- motion helpers
    // One potential-field step toward (gx, gy) of `step` pixels that steps around the actors of
    // `avoid`; a negative step moves away. Returns true when the goal is reached.
    bool potential_step(actor& a, double gx, double gy, double step, type_id avoid);
    // Reverses the motion of `a` off a solid actor it overlaps.
    void bounce(actor& a, type_id against);

    // ---- services
    input_state& input() { return input_; }
    const input_state& input() const { return input_; }
    audio& sound() { return audio_; }
    const audio& sound() const { return audio_; }
    ini_store& storage() { return storage_; }
    system_services& system() { return *system_; }
    random& rng() { return rng_; }
    random& visual_rng() { return visual_rng_; }
    particles& fx() { return particles_; }

    // ---- view and overlay
    view_state& view() { return view_; }
    const view_state& view() const { return view_; }
    // Keeps the view inside the room when the room asks for it; a view wider or taller than the
    // room is centred on it instead.
    void clamp_view();
    double overlay_to_room_x(double ox, double oy) const;
    double overlay_to_room_y(double ox, double oy) const;
    double room_to_overlay_x(double rx, double ry) const;
    double room_to_overlay_y(double rx, double ry) const;
    double mouse_room_x() const { return overlay_to_room_x(input_.mouse_x(), input_.mouse_y()); }
    double mouse_room_y() const { return overlay_to_room_y(input_.mouse_x(), input_.mouse_y()); }
    double touch_room_x(int p) const { return overlay_to_room_x(input_.touch_x(p), input_.touch_y(p)); }
    double touch_room_y(int p) const { return overlay_to_room_y(input_.touch_x(p), input_.touch_y(p)); }

    // ---- drawing
    const frame_lists& lists() const { return lists_; }
    frame_lists& lists() { return lists_; }
    draw_state& drawing_state() { return draw_state_; }
    int target_create(int w, int h);
    bool target_exists(int id) const;
    void target_free(int id);
    const std::vector<target_info>& targets() const { return targets_; }
    void set_present_main(bool on) { lists_.present_main = on; }
    void set_main_target_size(int w, int h) { lists_.main_target_w = w; lists_.main_target_h = h; }
    void set_background_scroll(double vy) { background_vspeed_ = vy; }
    double background_scroll() const { return background_vspeed_; }

    // Runs at the start of each frame, before the input is read: game_sim feeds its script here.
    std::function<void(world&)> before_input;
    // Runs after the frame's drawing, before removed actors are freed and a room change is made.
    std::function<void(world&)> after_draw;
    // Changes room at once, outside any frame (game_sim's --room and `goto`).
    void change_room_now(const std::string& name);

private:
    enum class change { none, room, restart_room, restart_program, end };
    struct pending_change { change kind = change::none; std::string room; };

    void request(change kind, const std::string& room = {});
    void enter_room(const std::string& name);
    void leave_room(bool drop_persistent);
    void apply_pending();
    void link(actor* a);
    void purge_dead();
    void discard(actor* a);
    actor* create_impl(type_id t, double x, double y, const placed_actor* p);
    void unlink(actor* a);
    template <class F>
    void run_phase(F&& fn);
    void run_timers();
    void run_outside();
    void run_collisions();
    // One actor's move of this frame: its box where the frame began and how far it went. Only a
    // fast mover moves in collisions; anything else stands where it is.
    struct sweep {
        box start;
        double dx = 0, dy = 0;
    };
    sweep sweep_of(const actor& a) const;
    // When, as a fraction of the frame's move, the two boxes first overlap; -1 when they don't.
    static double contact_time(const sweep& a, const sweep& b);
    void collide_in_place(actor& a, std::uint64_t phase_end);
    void collide_along_path(actor& a, std::uint64_t phase_end);
    void run_motion();
    void run_animations();
    void follow_view();
    void draw_all();
    void index_static(type_id t) const;
    template <class F>
    void candidates(type_id t, const box& area, F&& fn) const;
    const std::vector<actor*>& members(type_id t) const { return members_.at(static_cast<std::size_t>(t)); }

    const room_order* rooms_;
    const room_data* room_ = nullptr;
    system_services* system_;
    input_state input_;
    audio audio_;
    ini_store storage_;
    random rng_;
    random visual_rng_;
    particles particles_;
    view_state view_;
    frame_lists lists_;
    draw_state draw_state_;
    std::vector<target_info> targets_;
    double background_vspeed_ = 0;
    // The room's decor with its pictures found and the room area each one covers, so a frame
    // draws only the pieces in view.
    struct decor_draw {
        const decor_piece* piece;
        int sprite;
        box area;
    };
    std::vector<decor_draw> decor_;

    std::vector<std::unique_ptr<actor>> owned_;   // creation order; dead ones freed after the frame
    std::vector<actor*> order_;
    std::vector<std::vector<actor*>> members_;    // per type id, creation order
    std::vector<int> live_;                       // per type id
    std::unordered_map<std::uint64_t, actor*> by_id_;
    std::uint64_t next_id_ = 1;
    std::uint64_t next_order_ = 1;
    std::uint64_t frame_ = 0;
    bool quit_ = false;
    bool any_dead_ = false;
    pending_change pending_;

    struct grid {
        bool dirty = true;
        double cell = 64;
        std::unordered_map<long long, std::vector<actor*>> cells;
    };
    mutable std::vector<grid> grids_;  // per static-obstacle type
    mutable std::uint64_t query_stamp_ = 0;
    std::vector<actor*> hits_;
    struct contact {
        double t;                 // along the mover's path
        std::uint64_t order;      // of the handler's actor: equal times keep creation order
        actor* handler;
        type_id with;
        actor* other;             // handed to the handler
        actor* partner;           // the one the mover meets
    };
    std::vector<contact> contacts_;
};

inline world* actor_world(const actor& a) { return &a.w(); }

template <class T>
T* handle<T>::get() const {
    if (!w_ || !id_) return nullptr;
    return static_cast<T*>(w_->find(id_));
}

}  // namespace rt
