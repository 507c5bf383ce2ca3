// A game-like scene for the renderer benchmark and for looking at the renderer: a 1500 x 1500
// floor with 1000 figures and crates of about 40 px, a walking survivor drawn as a skeleton with
// its shadow, 1500 embers and blood drops, a darkness target of the room's size with lights
// punched into it, the CRT screen pass, and a HUD in both languages' letters. Its pictures are
// painted here; nothing of it is in the game's rooms.
#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/renderer.hpp"
#include "runtime/draw.hpp"
#include "runtime/particles.hpp"
#include "runtime/random.hpp"
#include "runtime/skeleton.hpp"

namespace bench {

// Reads the game's catalogue (the HUD uses its fonts) and adds the scene's sprites and skeleton.
// Safe to call twice.
void add_scene_assets();
// Packs the catalogue's pictures into a renderer, the scene's painted here, and opens the fonts.
void load(platform::renderer& r);

class scene {
public:
    static constexpr int figures = 1000;
    static constexpr int target_particles = 1500;
    static constexpr double room = 1500;

    scene();
    // Records the next frame.
    void frame(rt::frame_lists& f);
    std::vector<rt::target_info>& targets() { return targets_; }
    int particle_count() const { return fx_.total(); }

private:
    struct figure {
        double x, y, angle, turn;
        int sprite;
    };
    void darkness(rt::canvas& c);
    void hud(rt::canvas& c);

    std::vector<figure> figures_;
    std::vector<rt::target_info> targets_;
    rt::random rng_{7};
    rt::particles fx_;
    int embers_ = -1, blood_ = -1, sys_ = -1;
    std::unique_ptr<rt::skeleton_state> survivor_;
    rt::draw_state st_;
    long frame_ = 0;
    double px_ = 750, py_ = 750, pdir_ = 0;
};

}  // namespace bench
