// The gameplay camera `cam_p1`: the main view of the fighting rooms follows it. Each frame it
// stands on player 1, on player 2 or between them, shakes by `intensity`, tilts the view with the
// shake, eases the zoom, and carries the audio listener. The pulse `cam_choc` gives a standard
// shake to whichever camera exists; `o_zoom` sizes the view by the gap between the two players.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/random.hpp"

namespace core {

// One axis of a camera's shake: a value in [0, i) plus one in (-i, 0], to the nearest whole unit.
double shake_offset(rt::random& rng, double intensity);

class cam_p1 : public rt::actor {
public:
    static constexpr double start_zoom = 1.17;

    double intensity = 0;       // shake strength in room pixels, minus 1 per frame
    double shake_xoffset = 0;   // this frame's shake, whole pixels
    double shake_yoffset = 0;
    double zooming = start_zoom;  // the view is 1280 x zooming by 720 x zooming
    double rezoom = 0;          // 1 while the zoom rises

    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void fields(rt::field_visitor& v) override;

private:
    void ease_zoom();
    void follow_players();
};

// A shake pulse: 15 on every camera at its creation, gone 10 frames later.
class cam_choc : public rt::actor {
public:
    void on_create() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas&) override {}
};

// Widens the view while the two human players stand apart, and narrows it back when they close
// in or one of them is gone; it removes itself 20 frames after the view is back to 1280 x 720.
class o_zoom : public rt::actor {
public:
    double zoom_factor = 1;
    double screenx = 1280, screeny = 720;

    void on_step() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas&) override {}
    void fields(rt::field_visitor& v) override;
};

}  // namespace core
