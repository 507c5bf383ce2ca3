// Particle systems: particle types (shape or sprite, size and growth, speed, direction,
// orientation, a three-colour ramp, two-point opacity, blending, life, gravity) and bursts from
// emitter regions shaped as a point, an ellipse, a rectangle or a line. Simulated with the world,
// drawn as sprite commands at the system's depth. Systems and types live through room changes;
// their particles end with the room.
#pragma once

#include <string>
#include <vector>

#include "runtime/draw.hpp"
#include "runtime/math.hpp"
#include "runtime/random.hpp"

namespace rt {

struct particle_type {
    int sprite = -1;           // a shape sprite or any sprite
    bool random_frame = false; // start at a random frame instead of the first
    bool animate = false;      // step through the frames over the particle's life
    bool stretch = false;      // with animate: spread the frames over the whole life
    double size_min = 1, size_max = 1, size_incr = 0;
    double xscale = 1, yscale = 1;
    double speed_min = 0, speed_max = 0, speed_incr = 0;
    double dir_min = 0, dir_max = 0, dir_incr = 0;
    double orient_min = 0, orient_max = 0, orient_incr = 0;
    bool orient_relative = false;  // orientation follows the direction of motion
    colour colours[3] = {c_white, c_white, c_white};
    int colour_count = 1;          // 1 to 3 colours over the life
    double alpha_start = 1, alpha_end = 1;
    bool additive = false;
    double life_min = 30, life_max = 30;
    double gravity = 0, gravity_dir = 270;
};

enum class emitter_shape { point, rectangle, ellipse, line };

struct particle {
    int type;
    double x, y, speed, dir, size, orient, age, life, frame;
};

class particles {
public:
    void set_rng(random* r) { rng_ = r; }
    int add_type(const particle_type& t);
    particle_type& type(int id) { return types_.at(static_cast<std::size_t>(id)); }
    int type_count() const { return static_cast<int>(types_.size()); }

    // A system draws at its depth in the world, or on the overlay main pass.
    int add_system(double depth, bool overlay = false);
    void remove_system(int sys);
    void clear_system(int sys);
    bool system_exists(int sys) const;

    // Creates `count` particles of a type inside a region.
    void burst(int sys, int type, emitter_shape shape, double x1, double y1, double x2, double y2, int count);
    void burst_at(int sys, int type, double x, double y, int count) {
        burst(sys, type, emitter_shape::point, x, y, x, y, count);
    }
    int count(int sys) const;
    int total() const;

    void step(random& rng);
    void draw(int sys, canvas& c) const;
    double depth(int sys) const;
    bool overlay(int sys) const;
    std::vector<int> systems() const;
    // Drops every system and type (a program restart).
    void reset_systems();
    // Empties every system: no particle of a room flies on in the next one.
    void clear_particles();

    const std::vector<particle>& of(int sys) const;

private:
    struct system {
        bool alive = false;
        double depth = 0;
        bool overlay = false;
        std::vector<particle> list;
    };
    random* rng_ = nullptr;
    random own_rng_{12345};
    std::vector<particle_type> types_;
    std::vector<system> systems_;
};

}  // namespace rt
