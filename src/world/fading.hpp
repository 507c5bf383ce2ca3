// Most of the fight's visual actors are one pattern: a sprite thrown at a speed that fades (and
// often slows) in its drawing pass and ends once its opacity is used up. What differs is a row of
// this table.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"

namespace world {

struct fade_style {
    double fade = 0;             // opacity lost per frame
    bool slows = false;          // speed x 0.9 per frame
    bool clock_in_view = false;  // fades and slows only while in view; its clock stands still outside
    bool draws_in_view = false;  // drawn only while in view
    bool shrinks = false;        // drawn at scale 0.5 + opacity / 2, else at scale 1
    bool additive = false;
    bool first_frame = false;    // draws frame 0 of its sprite, not its current frame
    bool glows = false;          // additive, white, with the orange glow over it at its current frame
    double ends_below = 0;       // removed in the first frame whose new opacity is below this
    bool ends_outside_room = false;
};

// How a fading actor starts: the creator sets the spray settings, or it throws itself at a
// speed in [base, base + spread) in a random direction and rotation.
struct fade_start {
    bool sprayed = false;
    double speed_base = 0, speed_spread = 0;
};

class fading : public rt::actor {
public:
    fading(const rt::sprite_ref& sprite, const fade_style& style, const fade_start& start, double draw_depth);
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_outside_room() override;

private:
    const rt::sprite_ref& sprite_;
    const fade_style& style_;
    const fade_start& start_;
    double depth_;
};

}  // namespace world
