/*
 * Keeps particle types and systems in two lists whose indices are the ids handed out. A burst
 * appends particles to a system with starting values drawn from the type's ranges, each step moves
 * and ages them and drops the expired ones, and drawing turns the rest into sprite commands. A
 * particle stores its type's index, so growth, gravity and colours are read from the type at every
 * step or draw, and changing a type also changes particles already flying.
 */
#include "runtime/particles.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/assets.hpp"

namespace rt {

int particles::add_type(const particle_type& t) {
    types_.push_back(t);
    return static_cast<int>(types_.size()) - 1;
}

int particles::add_system(double depth, bool overlay) {
    system s;
    s.alive = true;
    s.depth = depth;
    s.overlay = overlay;
    systems_.push_back(std::move(s));
    return static_cast<int>(systems_.size()) - 1;
}

bool particles::system_exists(int sys) const {
    return sys >= 0 && sys < static_cast<int>(systems_.size()) && systems_[static_cast<std::size_t>(sys)].alive;
}

// The slot stays in the list, marked dead, so the ids of the other systems keep their meaning. The
// id is not handed out again until reset_systems() empties the list.
void particles::remove_system(int sys) {
    if (!system_exists(sys)) return;
    system& s = systems_[static_cast<std::size_t>(sys)];
    s.alive = false;
    s.list.clear();
}

void particles::clear_system(int sys) {
    if (!system_exists(sys)) return;
    systems_[static_cast<std::size_t>(sys)].list.clear();
}

void particles::clear_particles() {
    for (auto& s : systems_) s.list.clear();
}

// Ids start from 0 again after this, so an id kept from before may name a different system or
// type.
void particles::reset_systems() {
    systems_.clear();
    types_.clear();
}

void particles::burst(int sys, int type, emitter_shape shape, double x1, double y1, double x2, double y2, int count) {
    if (!system_exists(sys) || type < 0 || type >= static_cast<int>(types_.size()) || count <= 0) return;
    random& r = rng_ ? *rng_ : own_rng_;
    const particle_type& t = types_[static_cast<std::size_t>(type)];
    system& s = systems_[static_cast<std::size_t>(sys)];
    for (int i = 0; i < count; ++i) {
        particle p{};
        p.type = type;
        switch (shape) {
        case emitter_shape::point:
            p.x = x1;
            p.y = y1;
            break;
        case emitter_shape::rectangle:
            // Sorting the corners lets the caller give them in either order.
            p.x = r.range(std::min(x1, x2), std::max(x1, x2));
            p.y = r.range(std::min(y1, y2), std::max(y1, y2));
            break;
        case emitter_shape::ellipse: {
            // Uniform over the ellipse's area.
            double a = r.below(360), d = std::sqrt(r.unit());
            // The square root keeps the centre from crowding: a unit() of 0.25 gives d = 0.5, so a
            // quarter of the particles fall within half the radius, which holds a quarter of the
            // area.
            p.x = (x1 + x2) / 2 + dcos(a) * d * std::fabs(x2 - x1) / 2;
            p.y = (y1 + y2) / 2 - dsin(a) * d * std::fabs(y2 - y1) / 2;
            break;
        }
        case emitter_shape::line: {
            // One u serves both coordinates, which keeps the point on the segment.
            double u = r.unit();
            p.x = lerp(x1, x2, u);
            p.y = lerp(y1, y2, u);
            break;
        }
        }
        // range() leaves out its upper end, so the 1e-12 brings the type's maximum within reach.
        p.speed = r.range(t.speed_min, t.speed_max + 1e-12);
        p.dir = r.range(t.dir_min, t.dir_max + 1e-12);
        p.size = r.range(t.size_min, t.size_max + 1e-12);
        p.orient = r.range(t.orient_min, t.orient_max + 1e-12);
        p.life = std::round(r.range(t.life_min, t.life_max + 1e-12));
        // A life of 0.3 rounds to 0 and becomes 1, so step() can divide the age by it.
        if (p.life < 1) p.life = 1;
        p.age = 0;
        p.frame = 0;
        if (t.sprite >= 0 && t.random_frame)
            p.frame = static_cast<double>(r.irange(0, assets::global().sprite(t.sprite).frames - 1));
        s.list.push_back(p);
    }
}

int particles::count(int sys) const {
    return system_exists(sys) ? static_cast<int>(systems_[static_cast<std::size_t>(sys)].list.size()) : 0;
}

int particles::total() const {
    int n = 0;
    for (const auto& s : systems_) n += static_cast<int>(s.list.size());
    return n;
}

void particles::step(random& /*rng*/) {
    for (auto& s : systems_) {
        if (!s.alive) continue;
        for (auto& p : s.list) {
            const particle_type& t = types_[static_cast<std::size_t>(p.type)];
            p.age += 1;
            p.x += lengthdir_x(p.speed, p.dir);
            p.y += lengthdir_y(p.speed, p.dir);
            // Gravity is added to the motion as a vector: speed 3 at direction 0 with gravity 4 at
            // 270 gives speed 5. The particle has already moved, so the result shows in the next
            // step.
            if (t.gravity != 0) {
                double hx = lengthdir_x(p.speed, p.dir) + lengthdir_x(t.gravity, t.gravity_dir);
                double hy = lengthdir_y(p.speed, p.dir) + lengthdir_y(t.gravity, t.gravity_dir);
                p.speed = std::hypot(hx, hy);
                // At a standstill there is no direction to compute, so the old one is kept.
                if (p.speed > 0) p.dir = point_direction(0, 0, hx, hy);
            }
            p.speed = std::max(0.0, p.speed + t.speed_incr);
            p.dir += t.dir_incr;
            p.size = std::max(0.0, p.size + t.size_incr);
            p.orient += t.orient_incr;
            if (t.sprite >= 0 && t.animate) {
                int frames = assets::global().sprite(t.sprite).frames;
                // With stretch the age picks the frame: age 15 of life 30 over 4 frames gives
                // frame 2, and the minimum holds the result at 3 when the age reaches the life.
                // Otherwise the frame advances by one a step and wraps round.
                p.frame = t.stretch ? std::min<double>(frames - 1, std::floor(p.age / p.life * frames))
                                    : std::fmod(p.frame + 1, frames);
            }
        }
        s.list.erase(std::remove_if(s.list.begin(), s.list.end(), [](const particle& p) { return p.age >= p.life; }),
                     s.list.end());
    }
}

void particles::draw(int sys, canvas& c) const {
    if (!system_exists(sys)) return;
    const system& s = systems_[static_cast<std::size_t>(sys)];
    bool additive = false;
    for (const auto& p : s.list) {
        const particle_type& t = types_[static_cast<std::size_t>(p.type)];
        if (t.sprite < 0) continue;
        // The blend mode is switched only where it differs from the previous particle's. This
        // takes the canvas to be in normal blending on entry, and the last line leaves it so.
        if (t.additive != additive) {
            c.set_blend(t.additive ? blend_mode::additive : blend_mode::normal);
            additive = t.additive;
        }
        double u = p.life > 0 ? p.age / p.life : 1;
        colour col = t.colours[0];
        if (t.colour_count == 2) col = merge_colour(t.colours[0], t.colours[1], u);
        // With three colours, u = 0.25 is halfway from the first to the second and u = 0.75
        // halfway from the second to the third.
        if (t.colour_count >= 3)
            col = u < 0.5 ? merge_colour(t.colours[0], t.colours[1], u * 2) : merge_colour(t.colours[1], t.colours[2], u * 2 - 1);
        double alpha = lerp(t.alpha_start, t.alpha_end, u);
        double rot = t.orient_relative ? p.orient + p.dir : p.orient;
        c.sprite(t.sprite, p.frame, p.x, p.y, p.size * t.xscale, p.size * t.yscale, rot, col, alpha);
    }
    if (additive) c.set_blend(blend_mode::normal);
}

double particles::depth(int sys) const {
    return system_exists(sys) ? systems_[static_cast<std::size_t>(sys)].depth : 0;
}
bool particles::overlay(int sys) const {
    return system_exists(sys) && systems_[static_cast<std::size_t>(sys)].overlay;
}
std::vector<int> particles::systems() const {
    std::vector<int> out;
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].alive) out.push_back(static_cast<int>(i));
    return out;
}
const std::vector<particle>& particles::of(int sys) const {
    static const std::vector<particle> none;
    return system_exists(sys) ? systems_[static_cast<std::size_t>(sys)].list : none;
}

}  // namespace rt
