/*
 * Runs the game world frame by frame: it owns the actors, calls their handlers in fixed phases,
 * answers queries about them, and fills the draw lists. frame() takes them through timers, input,
 * step, motion, collisions and animation, draws, and leaves freeing the dead and changing the room
 * to its end. Creating an actor enters it in lists by order, type and group and in the id table;
 * removing one only marks it dead, so loops under way keep valid pointers. Overlap queries by type
 * go through candidates(), which takes static obstacles from a lazily rebuilt grid.
 */
#include "runtime/world.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"

namespace rt {

namespace {
constexpr double huge_distance = 1e18;

// The column goes in the high 32 bits, the row in the low 32. The mask keeps a negative row's sign
// bits out of the column: (1, -1) gives 0x1FFFFFFFF.
long long cell_key(long long cx, long long cy) { return (cx << 32) ^ (cy & 0xffffffffLL); }

// Does the segment cross the box? (Liang-Barsky clipping.)
bool segment_hits_box(double x1, double y1, double x2, double y2, const box& b) {
    if (b.contains(x1, y1) || b.contains(x2, y2)) return true;
    double t0 = 0, t1 = 1;
    double dx = x2 - x1, dy = y2 - y1;
    // Narrows t0..t1, the part of the segment still inside, by one side of the box; p is the
    // movement toward that side, q the room left before it. From x = 0 to 10 against a box from 4
    // to 6, the left side gives t0 = 0.4 and the right one t1 = 0.6.
    auto clip = [&](double p, double q) {
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
        return true;
    };
    // The strict test leaves out a segment that only grazes a corner, where t0 and t1 meet.
    return clip(-dx, x1 - b.left) && clip(dx, b.right - x1) && clip(-dy, y1 - b.top) && clip(dy, b.bottom - y1) &&
           t0 < t1;
}
}  // namespace

world::world(const world_config& cfg)
    : rooms_(cfg.rooms),
      system_(cfg.system),
      storage_(cfg.save_dir),
      rng_(cfg.seed),
      visual_rng_(cfg.seed ^ 0x9e3779b97f4a7c15ULL) {
    if (!rooms_ || rooms_->empty()) throw std::runtime_error("no rooms to run");
    if (!system_) throw std::runtime_error("no system services");
    auto& reg = registry::global();
    // Type ids index members_, live_ and grids_, so the registry has to be final before they take
    // their size from it.
    if (!reg.finalized()) reg.finalize();
    members_.resize(reg.size());
    live_.assign(reg.size(), 0);
    grids_.resize(reg.size());
    audio_.set_asset_count(assets::global().sounds().size());
    // Particles take their random numbers from visual_rng_, so however many they use, the sequence
    // of rng_ does not shift.
    particles_.set_rng(&visual_rng_);
}

world::~world() {
    // Actors release what they hold (virtual keys, emitters, targets) while the services live.
    owned_.clear();
}

// ---------------------------------------------------------------- rooms

void world::start() { enter_room(rooms_->first().name); }

// Only notes the change. apply_pending() carries it out at the end of frame(), when no phase is
// walking the list that a room change shortens.
void world::request(change kind, const std::string& room) {
    if (pending_.kind != change::none) return;  // the first request of a frame wins
    pending_.kind = kind;
    pending_.room = room;
}

void world::goto_room(const std::string& name) {
    if (!rooms_->find(name)) throw std::runtime_error("unknown room '" + name + "'");
    request(change::room, name);
}

void world::goto_next_room() {
    const room_data* next = rooms_->next_after(room_->name);
    if (!next) {
        std::cerr << "room '" << room_->name << "' is the last of the room order; staying\n";
        return;
    }
    request(change::room, next->name);
}

void world::restart_room() { request(change::restart_room); }
void world::restart_program() { request(change::restart_program); }
void world::end_program() { request(change::end); }

// Changes the room on the spot. leave_room() frees actors and shortens order_, so this must not be
// called from an actor's handler while a phase runs; goto_room() serves there.
void world::change_room_now(const std::string& name) {
    if (!rooms_->find(name)) throw std::runtime_error("unknown room '" + name + "'");
    pending_ = {};
    leave_room(false);
    enter_room(name);
}

void world::apply_pending() {
    pending_change p = pending_;
    pending_ = {};
    switch (p.kind) {
    case change::none:
        return;
    case change::room:
        leave_room(false);
        enter_room(p.room);
        break;
    case change::restart_room: {
        std::string name = room_->name;
        leave_room(false);
        enter_room(name);
        break;
    }
    case change::restart_program:
        leave_room(true);  // the room end runs first, so the settings are saved
        audio_.stop_all();
        particles_.reset_systems();
        enter_room(rooms_->first().name);
        break;
    case change::end:
        leave_room(false);
        quit_ = true;
        break;
    }
    pending_ = {};  // requests made by room-end or creation handlers of the change itself
}

void world::leave_room(bool drop_persistent) {
    // The room-end handlers run before the first actor is discarded, so they still find the others
    // in place. The second pass asks all() again and so takes in actors those handlers made.
    for (actor* a : all())
        if (a->alive_) a->on_room_end();
    for (actor* a : all())
        if (a->alive_ && (drop_persistent || !a->persistent)) discard(a);
    purge_dead();
    particles_.clear_particles();
    input_.room_changed();
}

void world::enter_room(const std::string& name) {
    const room_data* r = rooms_->find(name);
    if (!r) throw std::runtime_error("unknown room '" + name + "'");
    room_ = r;
    view_ = view_state{};
    view_.w = r->view.w;
    view_.h = r->view.h;
    view_.x = r->view.x;
    view_.y = r->view.y;
    lists_.background = r->background;
    lists_.background_sprite = r->background_image.empty() ? -1 : sprite_id(r->background_image);
    lists_.background_scroll_y = 0;
    background_vspeed_ = r->background_vspeed;
    decor_.clear();
    for (const decor_piece& d : r->decor) {
        const int spr = d.sprite_id >= 0 ? d.sprite_id : sprite_id(d.sprite);
        const sprite_info& s = assets::global().sprite(spr);
        // The box of the turned, scaled picture: its four corners about its origin.
        const affine xf = affine::translate(d.x, d.y) * affine::rotate(d.angle) * affine::scale(d.scale_x, d.scale_y);
        // Starts inside out, so the first corner sets all four sides. A 20 by 10 picture with its
        // origin at (10, 5), scaled by 2, unturned and placed at (100, 100), gives 80..120 by
        // 90..110.
        box area{1e300, 1e300, -1e300, -1e300};
        for (double cx : {-s.origin_x, s.width - s.origin_x})
            for (double cy : {-s.origin_y, s.height - s.origin_y}) {
                double px, py;
                xf.apply(cx, cy, px, py);
                area = {std::min(area.left, px), std::min(area.top, py), std::max(area.right, px), std::max(area.bottom, py)};
            }
        decor_.push_back({&d, spr, area});
    }
    auto& reg = registry::global();
    // Each creation handler and start code runs before the next placed actor exists. What needs
    // the whole room belongs in on_room_start(), called below once all of them are made.
    for (const placed_actor& p : r->actors) {
        type_id t = reg.find(p.type);
        if (t < 0) throw std::runtime_error("room '" + r->name + "' places unknown actor type '" + p.type + "'");
        // A persistent actor placed in a room that is entered again is not made twice.
        if (reg.info(t).persistent && count(t) > 0) continue;
        actor* a = create_impl(t, p.x, p.y, &p);
        // Start code runs after on_create() and can override what it set; an actor that removed
        // itself there gets none.
        if (!p.code.empty()) {
            const start_code* code = reg.code(p.code);
            if (!code) throw std::runtime_error("room '" + r->name + "' names unknown start code '" + p.code + "'");
            if (a->alive_) (*code)(*a);
        }
    }
    follow_view();
    // Persistent actors brought from the last room get this call too. all() is a snapshot, so an
    // actor made by one of these handlers does not.
    for (actor* a : all())
        if (a->alive_) a->on_room_start();
}

// ---------------------------------------------------------------- actors

actor* world::create(type_id t, double x, double y) { return create_impl(t, x, y, nullptr); }

// The actor is filled in and linked before on_create(), so its handler can already query the world
// and be found. If the handler removes the actor, the pointer returned names a dead one, still
// allocated until purge_dead().
actor* world::create_impl(type_id t, double x, double y, const placed_actor* p) {
    auto& reg = registry::global();
    const type_info& info = reg.info(t);
    if (!info.make) throw std::runtime_error("group type '" + info.name + "' cannot be created");
    std::unique_ptr<actor> up = info.make();
    actor* a = up.get();
    a->id_ = next_id_++;
    a->type_ = t;
    a->info_ = &info;
    a->world_ = this;
    a->alive_ = true;
    // Grows with each creation, so the list stays sorted by it, and the collision phase can tell
    // newcomers by comparing it with phase_end.
    a->order_ = next_order_++;
    a->x = a->xstart = a->xprevious = x;
    a->y = a->ystart = a->yprevious = y;
    a->persistent = info.persistent;
    if (p) {
        a->image_xscale = p->scale_x;
        a->image_yscale = p->scale_y;
        a->image_angle = p->angle;
    }
    owned_.push_back(std::move(up));
    order_.push_back(a);
    link(a);
    a->on_create();
    if (p && !p->visible) a->visible = false;
    return a;
}

void world::link(actor* a) {
    // An actor stands in the list of its own type and of each of its groups, so a query by group
    // needs one list. live_ counts the same without the dead still listed.
    auto add = [&](type_id t) {
        members_[static_cast<std::size_t>(t)].push_back(a);
        ++live_[static_cast<std::size_t>(t)];
        if (registry::global().info(t).static_obstacle) grids_[static_cast<std::size_t>(t)].dirty = true;
    };
    add(a->type_);
    for (type_id g : a->info_->groups) add(g);
    by_id_.emplace(a->id_, a);
}

// The pointers stay in the lists, because a phase may be walking them; only the counts, the id and
// the alive mark change. Loops must test alive_ until purge_dead() has run.
void world::unlink(actor* a) {
    a->alive_ = false;
    --live_[static_cast<std::size_t>(a->type_)];
    // The grid's cells hold plain pointers. Marked dirty, it is rebuilt without this actor before
    // the next search; otherwise that search would read freed memory.
    if (a->info_->static_obstacle) grids_[static_cast<std::size_t>(a->type_)].dirty = true;
    for (type_id g : a->info_->groups) --live_[static_cast<std::size_t>(g)];
    by_id_.erase(a->id_);
    any_dead_ = true;
}

void world::remove(actor* a) {
    if (!a || !a->alive_ || a->dying_) return;
    // Blocks a second entry: a destroy handler that removes its own actor, directly or through
    // another, returns at once instead of recursing.
    a->dying_ = true;
    a->on_destroy();  // the dying actor still counts in here
    unlink(a);
}

// Takes the actor out without on_destroy(), since leaving a room is not being destroyed in play.
void world::discard(actor* a) {
    if (!a->alive_) return;
    unlink(a);
}

// Call it only when nothing walks the lists, as at the end of frame() or in leave_room().
void world::purge_dead() {
    if (!any_dead_) return;
    any_dead_ = false;
    for (auto& list : members_)
        list.erase(std::remove_if(list.begin(), list.end(), [](actor* a) { return !a->alive_; }), list.end());
    order_.erase(std::remove_if(order_.begin(), order_.end(), [](actor* a) { return !a->alive_; }), order_.end());
    // Freed last: destructors release what the actors held outside the room.
    std::vector<std::unique_ptr<actor>> dead;
    auto keep = std::stable_partition(owned_.begin(), owned_.end(), [](const auto& a) { return a->alive_; });
    // The dead move to a vector of their own first, so owned_ is already consistent should a
    // destructor reach back into the world.
    std::move(keep, owned_.end(), std::back_inserter(dead));
    owned_.erase(keep, owned_.end());
    dead.clear();
}

std::vector<actor*> world::all() const {
    std::vector<actor*> out;
    out.reserve(order_.size());
    for (actor* a : order_)
        if (a->alive_) out.push_back(a);
    return out;
}

// Null as soon as the actor is removed, even before it is freed, so an id can be kept across
// frames where a pointer cannot.
actor* world::find(std::uint64_t id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- queries

int world::count(type_id t) const { return live_.at(static_cast<std::size_t>(t)); }

actor* world::first(type_id t) const {
    for (actor* a : members(t))
        if (a->alive_) return a;
    return nullptr;
}

std::vector<actor*> world::each(type_id t) const {
    std::vector<actor*> out;
    out.reserve(static_cast<std::size_t>(count(t)));
    for (actor* a : members(t))
        if (a->alive_) out.push_back(a);
    return out;
}

actor* world::nearest(type_id t, double x, double y, const actor* exclude) const {
    actor* best = nullptr;
    double bd = std::numeric_limits<double>::infinity();
    for (actor* a : members(t)) {
        if (!a->alive_ || a == exclude) continue;
        double d = (a->x - x) * (a->x - x) + (a->y - y) * (a->y - y);
        if (d < bd) {
            bd = d;
            best = a;
        }
    }
    return best;
}

double world::gap(const actor& a, const actor& b) { return a.bbox().gap(b.bbox()); }

double world::gap_to(const actor& a, type_id t) const {
    double best = huge_distance;
    box ab = a.bbox();
    for (actor* o : members(t)) {
        if (!o->alive_ || o == &a) continue;
        best = std::min(best, ab.gap(o->bbox()));
    }
    return best;
}

bool world::overlap(const actor& a, const actor& b) { return a.bbox().overlaps(b.bbox()); }

// Rebuilds the grid only when it has been marked, as creation and removal do. The cells reflect
// the boxes at that moment: an obstacle moved without marking its grid is still looked up in its
// old cells.
void world::index_static(type_id t) const {
    grid& g = grids_[static_cast<std::size_t>(t)];
    if (!g.dirty) return;
    g.cells.clear();
    for (actor* a : members(t)) {
        if (!a->alive_ || a->type_ != t) continue;
        box b = a->bbox();
        // floor() puts negative positions in their own cells, which the cast alone would not: with
        // a cell of 64, -10 belongs to cell -1, not 0. A box from 60 to 70 is listed in cells 0
        // and 1.
        auto x0 = static_cast<long long>(std::floor(b.left / g.cell));
        auto x1 = static_cast<long long>(std::floor(b.right / g.cell));
        auto y0 = static_cast<long long>(std::floor(b.top / g.cell));
        auto y1 = static_cast<long long>(std::floor(b.bottom / g.cell));
        for (long long cx = x0; cx <= x1; ++cx)
            for (long long cy = y0; cy <= y1; ++cy) g.cells[cell_key(cx, cy)].push_back(a);
    }
    g.dirty = false;
}

// Calls fn for every live actor of type t (or of its member types) whose box may meet `area`.
// Static obstacles come from their grid; everything else from the type's list.
template <class F>
void world::candidates(type_id t, const box& area, F&& fn) const {
    const auto& reg = registry::global();
    const type_info& info = reg.info(t);
    bool any_static = false;
    for (type_id m : info.members)
        if (reg.info(m).static_obstacle) any_static = true;
    if (!any_static) {
        const auto& list = members(t);
        for (std::size_t i = 0; i < list.size(); ++i) {
            actor* a = list[i];
            if (a->alive_ && !fn(*a)) return;
        }
        return;
    }
    for (type_id m : info.members) {
        const type_info& mi = reg.info(m);
        if (!mi.static_obstacle) {
            for (actor* a : members(m))
                if (a->alive_ && a->type_ == m && !fn(*a)) return;
            continue;
        }
        index_static(m);
        const grid& g = grids_[static_cast<std::size_t>(m)];
        auto x0 = static_cast<long long>(std::floor(area.left / g.cell));
        auto x1 = static_cast<long long>(std::floor(area.right / g.cell));
        auto y0 = static_cast<long long>(std::floor(area.top / g.cell));
        auto y1 = static_cast<long long>(std::floor(area.bottom / g.cell));
        // A fresh stamp marks the actors already offered: an obstacle listed in four cells would
        // otherwise reach fn up to four times.
        std::uint64_t stamp = ++query_stamp_;
        for (long long cx = x0; cx <= x1; ++cx)
            for (long long cy = y0; cy <= y1; ++cy) {
                auto it = g.cells.find(cell_key(cx, cy));
                if (it == g.cells.end()) continue;
                for (actor* a : it->second) {
                    if (!a->alive_ || a->query_stamp_ == stamp) continue;
                    a->query_stamp_ = stamp;
                    if (!fn(*a)) return;
                }
            }
    }
}

actor* world::at_point(type_id t, double x, double y) const {
    actor* hit = nullptr;
    candidates(t, box{x, y, x, y}, [&](actor& a) {
        if (a.bbox().contains(x, y)) {
            hit = &a;
            return false;
        }
        return true;
    });
    return hit;
}

actor* world::on_line(type_id t, double x1, double y1, double x2, double y2) const {
    actor* hit = nullptr;
    // The segment's bounding box picks the candidates, and the exact test follows. The result is
    // the first one found, not the one nearest to (x1, y1).
    box area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    candidates(t, area, [&](actor& a) {
        if (segment_hits_box(x1, y1, x2, y2, a.bbox())) {
            hit = &a;
            return false;
        }
        return true;
    });
    return hit;
}

actor* world::in_rect(type_id t, double x1, double y1, double x2, double y2) const {
    actor* hit = nullptr;
    // The corners may come in any order. Unlike in overlap(), edges that only touch count here.
    box r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    candidates(t, r, [&](actor& a) {
        box b = a.bbox();
        if (b.left <= r.right && r.left <= b.right && b.top <= r.bottom && r.top <= b.bottom) {
            hit = &a;
            return false;
        }
        return true;
    });
    return hit;
}

actor* world::would_overlap(const actor& a, double x, double y, type_id t) const {
    box ab = a.bbox_at(x, y);
    if (!ab.valid()) return nullptr;
    actor* hit = nullptr;
    candidates(t, ab, [&](actor& o) {
        if (&o != &a && ab.overlaps(o.bbox())) {
            hit = &o;
            return false;
        }
        return true;
    });
    return hit;
}

bool world::would_overlap_actor(const actor& a, double x, double y, const actor& other) const {
    return &a != &other && other.alive_ && a.bbox_at(x, y).overlaps(other.bbox());
}

// ---------------------------------------------------------------- motion helpers

bool world::potential_step(actor& a, double gx, double gy, double step, type_id avoid) {
    constexpr double max_turn = 30, turn_step = 10, ahead = 3;
    double dist = point_distance(a.x, a.y, gx, gy);
    // Within one step of the goal the actor lands on it exactly instead of overshooting. If the
    // goal is blocked it stays where it is and the answer is still true, so true does not prove
    // arrival.
    if (step > 0 && dist <= step) {
        if (!would_overlap(a, gx, gy, avoid)) {
            a.x = gx;
            a.y = gy;
        }
        return true;
    }
    double goal = point_direction(a.x, a.y, gx, gy);
    if (step < 0) {
        goal = wrap_degrees(goal + 180);
        step = -step;
    }
    // Looks one step and three steps ahead, so a turn begins before the wall is reached. With a
    // step of 4, the places 4 and 12 away are tested and nothing between.
    auto free_along = [&](double dir) {
        double nx = a.x + lengthdir_x(step, dir), ny = a.y + lengthdir_y(step, dir);
        if (would_overlap(a, nx, ny, avoid)) return false;
        return !would_overlap(a, a.x + lengthdir_x(step * ahead, dir), a.y + lengthdir_y(step * ahead, dir), avoid);
    };
    // Straight at the goal when the way is free; otherwise the free heading nearest the goal
    // within a turn of the current heading, so walkers curve around blocks instead of jittering.
    if (free_along(goal)) {
        a.direction = goal;
        a.x += lengthdir_x(step, goal);
        a.y += lengthdir_y(step, goal);
        return false;
    }
    // Tries 10, -10, 20, -20 degrees off the goal and so on. With the goal at 0 and the present
    // heading at 20, a heading of -10 is allowed, being 30 away, but -20 is not, being 40 away.
    for (int k = 1; k * turn_step <= 180; ++k) {
        for (int s : {1, -1}) {
            double dir = wrap_degrees(goal + s * k * turn_step);
            if (std::fabs(angle_difference(dir, a.direction)) > max_turn) continue;
            if (free_along(dir)) {
                a.direction = dir;
                a.x += lengthdir_x(step, dir);
                a.y += lengthdir_y(step, dir);
                return false;
            }
        }
    }
    // Nothing free within reach: turn on the spot, on away from the goal on the side already
    // turned to, until a free heading comes within reach. (Turning back toward the goal here
    // would swing between the goal's heading and one turn off it, pressed against a wall's face
    // for good.)
    const double off = angle_difference(a.direction, goal);
    a.direction = wrap_degrees(a.direction + (off < 0 ? -max_turn : max_turn));
    return false;
}

void world::bounce(actor& a, type_id against) {
    double h = a.hspeed(), v = a.vspeed();
    // Goes back to where the frame began and tries each axis alone. With a motion of (5, 3) and
    // only the move along x blocked, the result is (-5, 3).
    a.x = a.xprevious;
    a.y = a.yprevious;
    bool hx = would_overlap(a, a.x + h, a.y, against) != nullptr;
    bool hy = would_overlap(a, a.x, a.y + v, against) != nullptr;
    // Neither axis alone is blocked but both together are: a corner met diagonally, so both turn
    // round.
    if (!hx && !hy) hx = hy = would_overlap(a, a.x + h, a.y + v, against) != nullptr;
    a.set_motion(hx ? -h : h, hy ? -v : v);
}

// ---------------------------------------------------------------- the frame

template <class F>
void world::run_phase(F&& fn) {
    // Indexed, because a creation may reallocate order_ under an iterator. Nothing is erased
    // during a phase, so an index keeps naming the same actor.
    std::size_t n = order_.size();  // actors made during the phase join the next one
    for (std::size_t i = 0; i < n; ++i) {
        actor* a = order_[i];
        if (a->alive_) fn(*a);
    }
}

void world::run_timers() {
    run_phase([](actor& a) {
        for (int k = 0; k < 12 && a.alive(); ++k) {
            double& t = a.timer[static_cast<std::size_t>(k)];
            if (t > 0) {
                t -= 1;
                if (t <= 0) {
                    // Put to rest before the call, so the handler can set the same timer again. A
                    // timer set to 3 fires on the third pass.
                    t = -1;
                    a.on_timer(k);
                }
            }
        }
    });
}

void world::run_motion() {
    const auto& cat = assets::global();
    run_phase([&](actor& a) {
        // A path takes over the whole movement: friction, gravity and speed have no effect while
        // the actor follows it.
        if (a.on_path()) {
            const path_info& p = cat.path(a.path.path);
            path_follow& f = a.path;
            double len = p.length;
            double d = f.distance + f.speed;
            if (len <= 0) {
                d = 0;
            } else if (d > len || d < 0) {
                switch (f.at_end) {
                case path_end::stop:
                    d = clamp(d, 0, len);
                    a.path.path = -1;
                    break;
                case path_end::restart:
                    // With a length of 100, 250 becomes 50, and walking backward -30 becomes 70.
                    d = std::fmod(d, len);
                    if (d < 0) d += len;
                    break;
                case path_end::continue_on: {
                    // The next lap starts where the last one ended: at length 100, a distance of
                    // 250 is two laps, which shift the origin by twice the way from first to last
                    // point and leave 50. Walking back, -30 gives -1 lap and 70. A closed path
                    // does not shift.
                    double laps = std::floor(d / len);
                    const auto& first = p.points.front();
                    const auto& last = p.closed ? p.points.front() : p.points.back();
                    f.origin_x += (last.first - first.first) * laps;
                    f.origin_y += (last.second - first.second) * laps;
                    d -= laps * len;
                    break;
                }
                case path_end::reverse:
                    // Bounce off the ends, however many times a long step crosses them.
                    while (d > len || d < 0) {
                        if (d > len) d = 2 * len - d;
                        if (d < 0) d = -d;
                        f.speed = -f.speed;
                    }
                    break;
                }
            }
            f.distance = d;
            // Position along the path.
            double px = p.points.front().first, py = p.points.front().second;
            // Uses up the distance segment by segment: with segments of 30 and 50, a distance of
            // 45 leaves 15 for the second, t = 0.3.
            double left = d;
            std::size_t n = p.points.size();
            std::size_t segs = p.closed ? n : n - 1;
            for (std::size_t i = 0; i < segs; ++i) {
                auto [ax, ay] = p.points[i];
                auto [bx, by] = p.points[(i + 1) % n];
                double sl = point_distance(ax, ay, bx, by);
                // The last segment takes whatever is left, since rounding may set p.length apart
                // from the sum of the segments; t is capped for that.
                if (left <= sl || i + 1 == segs) {
                    double t = sl > 0 ? std::min(1.0, left / sl) : 0;
                    px = lerp(ax, bx, t);
                    py = lerp(ay, by, t);
                    break;
                }
                left -= sl;
            }
            double nx = f.origin_x + px, ny = f.origin_y + py;
            if (nx != a.x || ny != a.y) a.direction = point_direction(a.x, a.y, nx, ny);
            a.x = nx;
            a.y = ny;
            return;
        }
        if (a.friction != 0) {
            if (a.speed > 0) a.speed = std::max(0.0, a.speed - a.friction);
            else if (a.speed < 0) a.speed = std::min(0.0, a.speed + a.friction);
        }
        if (a.gravity != 0) a.motion_add(a.gravity_direction, a.gravity);
        if (a.speed != 0) {
            a.x += a.hspeed();
            a.y += a.vspeed();
        }
    });
}

void world::run_outside() {
    double rw = room_->width, rh = room_->height;
    run_phase([&](actor& a) {
        // A fast mover meets what lies on its way before it can leave (in the collision phase).
        if (a.info_->fast_mover) return;
        box b = a.bbox();
        // Only a box wholly past an edge counts, and the handler is called again in each frame it
        // stays out.
        if (b.right < 0 || b.left > rw || b.bottom < 0 || b.top > rh) a.on_outside_room();
    });
}

world::sweep world::sweep_of(const actor& a) const {
    // Others count as standing where they are now, even if they moved; only fast movers are traced
    // from the frame's start.
    if (!a.info_->fast_mover) return {a.bbox(), 0, 0};
    return {a.bbox_at(a.xprevious, a.yprevious), a.x - a.xprevious, a.y - a.yprevious};
}

// Gives the share of the movement, 0 to 1, at which the boxes begin to overlap, or -1. Along x, a
// box from 0 to 10 moving by 100 overlaps one from 50 to 60 between (50 - 10) / 100 = 0.4 and (60
// - 0) / 100 = 0.6, so it answers 0.4. Boxes that overlap from the start give 0.
double world::contact_time(const sweep& a, const sweep& b) {
    if (!a.start.valid() || !b.start.valid()) return -1;
    // In b's frame of reference only a moves; overlaps are strict, as in overlap().
    const double dx = a.dx - b.dx, dy = a.dy - b.dy;
    double lo = 0, hi = 1;
    auto axis = [&](double amin, double amax, double bmin, double bmax, double d) {
        if (d == 0) return amin < bmax && bmin < amax;
        double t1 = (bmin - amax) / d, t2 = (bmax - amin) / d;
        if (t1 > t2) std::swap(t1, t2);
        lo = std::max(lo, t1);
        hi = std::min(hi, t2);
        return true;
    };
    if (!axis(a.start.left, a.start.right, b.start.left, b.start.right, dx)) return -1;
    if (!axis(a.start.top, a.start.bottom, b.start.top, b.start.bottom, dy)) return -1;
    // Both axes must overlap at the same time; an interval of no length is a mere touch.
    return lo < hi ? lo : -1;
}

void world::run_collisions() {
    std::size_t n = order_.size();
    const std::uint64_t phase_end = next_order_;  // actors made from here on wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        actor* a = order_[i];
        if (!a->alive_) continue;
        if (a->info_->fast_mover) collide_along_path(*a, phase_end);
        else if (!a->info_->collides.empty()) collide_in_place(*a, phase_end);
    }
}

void world::collide_in_place(actor& a, std::uint64_t phase_end) {
    const auto& reg = registry::global();
    for (type_id t : a.info_->collides) {
        if (!a.alive_) break;
        if (reg.info(t).only_fast_movers) continue;  // each meets this actor along its own path
        // Gather first: handlers may create actors of the type.
        box ab = a.bbox();
        if (!ab.valid()) break;
        hits_.clear();
        candidates(t, ab, [&](actor& o) {
            // A fast mover of this phase meets its contacts along its path, in its own turn.
            if (o.info_->fast_mover && o.order_ < phase_end) return true;
            if (&o != &a && ab.overlaps(o.bbox())) hits_.push_back(&o);
            return true;
        });
        if (hits_.empty()) continue;
        std::vector<actor*> hits = hits_;  // handlers may run queries of their own
        for (actor* o : hits) {
            if (!a.alive_) break;
            // A victim removed by an earlier handler is hit no more; the box is tested again
            // because an earlier handler may have moved either actor.
            if (!o->alive_ || !overlap(a, *o)) continue;
            a.on_collision(t, *o);
        }
    }
}

// Sweeps the actor from its place at the frame's start to its present one, gathers the contacts
// with their times, and replays them in order until a handler changes its course. It also does the
// outside test that run_outside() left out.
void world::collide_along_path(actor& a, std::uint64_t phase_end) {
    const sweep path = sweep_of(a);
    const double sx = a.xprevious, sy = a.yprevious, ex = a.x, ey = a.y;
    // Marks this actor's turn as taken: a later fast mover that finds the mark skips it, so the
    // pair meets once.
    a.path_met_frame_ = frame_;
    contacts_.clear();
    if (path.start.valid()) {
        const box end_box = a.bbox();
        const box area{std::min(path.start.left, end_box.left), std::min(path.start.top, end_box.top),
                       std::max(path.start.right, end_box.right), std::max(path.start.bottom, end_box.bottom)};
        auto meet = [&](actor* handler, type_id with, actor* other, actor& partner) {
            if (&partner == &a || !partner.alive_) return;
            // Two fast movers meet once, in the turn of the first of them.
            if (partner.info_->fast_mover && partner.path_met_frame_ == frame_) return;
            const sweep there = sweep_of(partner);
            // A fast partner may start far off and still cross the path, so only contact_time()
            // can rule it out.
            if (!partner.info_->fast_mover && !there.start.overlaps(area)) return;  // far from the path
            const double t = contact_time(path, there);
            if (t >= 0) contacts_.push_back({t, handler->order_, handler, with, other, &partner});
        };
        // Its own handlers, and the handlers of the types that react to it.
        for (type_id t : a.info_->collides)
            candidates(t, area, [&](actor& o) {
                meet(&a, t, &o, o);
                return true;
            });
        for (auto [handler_type, with] : a.info_->met_by)
            candidates(handler_type, area, [&](actor& o) {
                if (o.order_ < phase_end) meet(&o, with, &a, o);
                return true;
            });
        std::stable_sort(contacts_.begin(), contacts_.end(), [](const contact& l, const contact& r) {
            // Earliest contact first; at equal times the handler of the older actor goes first.
            if (l.t != r.t) return l.t < r.t;
            return l.order < r.order;
        });
    }
    bool course_changed = false;
    // Handlers cannot reach another path's contacts, so the list stays as it is while they run.
    for (const contact& c : contacts_) {
        if (!a.alive_) break;
        if (!c.handler->alive_ || !c.partner->alive_) continue;
        // An earlier handler may have moved the partner: meet it where it stands now.
        const double t = contact_time(path, sweep_of(*c.partner));
        if (t < 0) continue;
        // Puts the actor at the point of contact, so the handler does not see it at the end of its
        // move: from 0 by 100 at 0.4, x is 40.
        const double cx = sx + path.dx * t, cy = sy + path.dy * t;
        a.x = cx;
        a.y = cy;
        const double speed = a.speed, direction = a.direction;
        c.handler->on_collision(c.with, *c.other);
        // A change of place, speed or heading ends the path; a handler that leaves these alone
        // lets the actor go on through the partner to the next contact. Exact comparison works
        // because the values were stored just before.
        if (a.alive_ && (a.x != cx || a.y != cy || a.speed != speed || a.direction != direction)) {
            course_changed = true;  // it stays where the handler left it, and the rest of the path is not taken
            break;
        }
    }
    if (!a.alive_) return;
    if (!course_changed) {
        // The last contact left the actor at its own point, so the end of the move is restored.
        a.x = ex;
        a.y = ey;
    }
    box b = a.bbox();
    if (b.right < 0 || b.left > room_->width || b.bottom < 0 || b.top > room_->height) a.on_outside_room();
}

void world::run_animations() {
    const auto& cat = assets::global();
    run_phase([&](actor& a) {
        if (skeleton_state* s = a.skeleton()) {
            bool ended = s->advance(a.image_speed);
            a.on_animation_update();
            if (ended && a.alive()) a.on_animation_end();
        } else if (a.sprite_index >= 0 && a.image_speed != 0) {
            int frames = cat.sprite(a.sprite_index).frames;
            a.image_index += a.image_speed;
            // Wraps the index before the handler runs: with 4 frames, 3.5 plus 1 becomes 0.5, and
            // backward, 0.25 less 0.5 becomes 3.75.
            if (a.image_index >= frames || a.image_index < 0) {
                a.image_index = std::fmod(a.image_index, frames);
                if (a.image_index < 0) a.image_index += frames;
                a.on_animation_end();
            }
        }
    });
    particles_.step(visual_rng_);
}

void world::follow_view() {
    const room_view& rv = room_->view;
    if (!rv.follow.empty()) {
        type_id t = registry::global().find(rv.follow);
        if (actor* a = t >= 0 ? first(t) : nullptr) {
            // A border over half the view would make its two sides pull against each other, so
            // half is the limit. With a view 320 wide at 0, a border of 100 and the actor at 250,
            // only 70 remain on the right, so the view moves to 250 - 320 + 100 = 30.
            double bx = std::min(rv.border_x, view_.w / 2), by = std::min(rv.border_y, view_.h / 2);
            if (a->x - view_.x < bx) view_.x = a->x - bx;
            if (view_.x + view_.w - a->x < bx) view_.x = a->x - view_.w + bx;
            if (a->y - view_.y < by) view_.y = a->y - by;
            if (view_.y + view_.h - a->y < by) view_.y = a->y - view_.h + by;
        }
    }
    clamp_view();
}

void world::clamp_view() {
    if (!room_->view.clamp) return;
    // A room narrower than the view is centred in it: 200 against 320 gives -60. Otherwise the
    // view is held between the room's edges.
    view_.x = view_.w >= room_->width ? (room_->width - view_.w) / 2 : clamp(view_.x, 0, room_->width - view_.w);
    view_.y = view_.h >= room_->height ? (room_->height - view_.h) / 2 : clamp(view_.y, 0, room_->height - view_.h);
}

void world::draw_all() {
    lists_.clear();
    lists_.view = view_;
    lists_.background_scroll_y += background_vspeed_;
    // Depth order, larger first; equal depths in creation order. Particle systems take their
    // place among the actors by depth.
    // The room's decor comes before the actors of its depth, in the room file's order.
    struct item { double depth; std::uint64_t order; actor* a; int sys; const decor_draw* decor; };
    std::vector<item> items;
    items.reserve(order_.size() + 4);
    // Turned views reach past their corners: the square about the view's centre that holds it at
    // any angle.
    const double reach = std::hypot(view_.w, view_.h) / 2;
    const box seen{view_.center_x() - reach, view_.center_y() - reach, view_.center_x() + reach,
                   view_.center_y() + reach};
    for (std::size_t i = 0; i < decor_.size(); ++i)
        if (decor_[i].area.overlaps(seen)) items.push_back({decor_[i].piece->depth, 0, nullptr, -1, &decor_[i]});
    for (actor* a : order_)
        if (a->alive_ && a->visible) items.push_back({a->depth, a->order_, a, -1, nullptr});
    for (int s : particles_.systems())
        if (!particles_.overlay(s)) items.push_back({particles_.depth(s), 0, nullptr, s, nullptr});
    // Decor and particle systems share order 0, so at equal depth the stable sort keeps them as
    // pushed: decor first, then the systems.
    std::stable_sort(items.begin(), items.end(), [](const item& l, const item& r) {
        if (l.depth != r.depth) return l.depth > r.depth;
        return l.order < r.order;
    });
    canvas wc(lists_.world, draw_state_, targets_);
    for (const item& it : items) {
        if (it.a) {
            if (it.a->alive_) it.a->on_draw(wc);
        } else if (it.decor) {
            const decor_piece& d = *it.decor->piece;
            wc.sprite(it.decor->sprite, d.frame, d.x, d.y, d.scale_x, d.scale_y, d.angle, d.blend, d.alpha);
        } else {
            particles_.draw(it.sys, wc);
        }
    }
    canvas g0(lists_.overlay[0], draw_state_, targets_);
    for (const item& it : items)
        if (it.a && it.a->alive_) it.a->on_overlay_begin(g0);
    canvas g1(lists_.overlay[1], draw_state_, targets_);
    for (const item& it : items)
        if (it.a && it.a->alive_) it.a->on_overlay(g1);
    for (int s : particles_.systems())
        if (particles_.overlay(s)) particles_.draw(s, g1);
    canvas g2(lists_.overlay[2], draw_state_, targets_);
    for (const item& it : items)
        if (it.a && it.a->alive_) it.a->on_overlay_end(g2);
}

void world::frame() {
    ++frame_;
    if (before_input) before_input(*this);
    input_.begin_frame();
    // Taken before the first phase, so a move made by a handler is part of the sweep too, and
    // bounce() returns to this place.
    for (actor* a : order_) {
        a->xprevious = a->x;
        a->yprevious = a->y;
    }
    run_timers();
    run_phase([](actor& a) { a.on_input(); });
    run_phase([](actor& a) { a.on_step(); });
    run_motion();
    run_outside();
    run_collisions();
    run_phase([](actor& a) { a.on_end_step(); });
    run_animations();
    follow_view();
    draw_all();
    audio_.advance_frame(frame_);
    if (after_draw) after_draw(*this);
    input_.end_frame();
    // The dead are freed only now, past all phases and hooks. The room changes last, so a new one
    // is first drawn in the next frame.
    purge_dead();
    apply_pending();
}

// ---------------------------------------------------------------- view

double world::overlay_to_room_x(double ox, double oy) const {
    // The overlay position becomes a share of the view measured from its centre, then room units,
    // then is turned with the view. Both coordinates are needed for either result, because the
    // turn mixes them.
    double lx = (ox / overlay_w - 0.5) * view_.w, ly = (oy / overlay_h - 0.5) * view_.h;
    double rx, ry;
    affine::rotate(view_.angle).apply(lx, ly, rx, ry);
    return view_.center_x() + rx;
}
double world::overlay_to_room_y(double ox, double oy) const {
    double lx = (ox / overlay_w - 0.5) * view_.w, ly = (oy / overlay_h - 0.5) * view_.h;
    double rx, ry;
    affine::rotate(view_.angle).apply(lx, ly, rx, ry);
    return view_.center_y() + ry;
}
double world::room_to_overlay_x(double rx, double ry) const {
    double lx, ly;
    affine::rotate(-view_.angle).apply(rx - view_.center_x(), ry - view_.center_y(), lx, ly);
    return (lx / view_.w + 0.5) * overlay_w;
}
double world::room_to_overlay_y(double rx, double ry) const {
    double lx, ly;
    affine::rotate(-view_.angle).apply(rx - view_.center_x(), ry - view_.center_y(), lx, ly);
    return (ly / view_.h + 0.5) * overlay_h;
}

// ---------------------------------------------------------------- render targets

int world::target_create(int w, int h) {
    targets_.push_back(target_info{std::max(1, w), std::max(1, h), true});
    return static_cast<int>(targets_.size()) - 1;
}
bool world::target_exists(int id) const {
    return id >= 0 && id < static_cast<int>(targets_.size()) && targets_[static_cast<std::size_t>(id)].alive;
}
void world::target_free(int id) {
    // The slot stays and is not used again, so other ids keep their meaning and target_exists()
    // answers false for this one.
    if (target_exists(id)) targets_[static_cast<std::size_t>(id)].alive = false;
}

}  // namespace rt
