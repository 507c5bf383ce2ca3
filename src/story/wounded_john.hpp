// John, struck down by the beaten spider's last shot: he crawls toward the place the room marks
// (`zone_ofdeath`), around the rubble in his way and leaving a trail of blood, and dies there, or
// wherever he has got to when his strength runs out. His body (`jhonn`) is what the boss level
// waits for.
//
// `pointcam` is the spot the scenes' camera looks at when it shows a body rather than a speaker.
#pragma once

#include "runtime/actor.hpp"

namespace story {

class o_johnn_creep : public rt::actor {
public:
    static constexpr int trail_timer = 0, end_timer = 7;
    static constexpr double first_trail = 10, trail_every = 15, lasts = 500;
    static constexpr double crawl = 2;        // px a frame
    static constexpr double arrived = 30;     // outline to outline, from the target
    static constexpr double art_turn = 90;    // his picture crawls up the screen
    static constexpr double speed = 0.1;      // frames of his picture per frame

    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_destroy() override;
};

// Markers without behaviour: where John crawls to, and where a scene's camera looks.
class zone_ofdeath : public rt::actor {
public:
    void on_draw(rt::canvas&) override {}
};
class pointcam : public rt::actor {
public:
    void on_draw(rt::canvas&) override {}
};

}  // namespace story
