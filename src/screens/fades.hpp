// The fades over the whole screen. A fade to black ends a level or a scene: after a while of
// nothing the screen darkens, and once it is black the fade goes and takes the game to its room.
// A fade from black opens a room. Neither looks at the pause, so a fade runs on under it.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/math.hpp"

namespace screens {

// A cover whose opacity `alpha` moves by a fixed step in each frame update until it stands at
// its end; the update after that removes it. An opacity at or below 0 draws nothing.
class cover : public rt::actor {
public:
    double alpha = 0;

    void on_create() override { alpha = from_; }
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void fields(rt::field_visitor& v) override { v.real("alpha", alpha); }

protected:
    cover(double from, double step, double to) : from_(from), step_(step), to_(to) {}
    void draw_rect(rt::canvas& c, rt::colour col, double x1, double y1, double x2, double y2) const;

private:
    double from_, step_, to_;
};

// Black over the overlay, a little beyond its edges, in the overlay's last pass.
class fade : public cover {
public:
    void on_overlay_end(rt::canvas& c) override;

protected:
    using cover::cover;
};

// To black from -0.5, so the first frames show nothing; its removal changes the room.
class fade_to_black : public fade {
public:
    void on_destroy() override = 0;

protected:
    explicit fade_to_black(double step) : fade(-0.5, step, 1) {}
};

// 25 frames of nothing, 50 of darkening, then the next room of the order.
class fadein : public fade_to_black {
public:
    fadein() : fade_to_black(0.02) {}
    void on_destroy() override;
};

// The slow one: 100 frames of nothing and 200 of darkening before the next room.
class fadeinlong : public fade_to_black {
public:
    fadeinlong() : fade_to_black(0.005) {}
    void on_destroy() override;
};

// As `fadein`, back to the episode menu.
class fadetostory : public fade_to_black {
public:
    fadetostory() : fade_to_black(0.02) {}
    void on_destroy() override;
};

// As `fadein`, back to the mission-type menu.
class fade_to_mission : public fade_to_black {
public:
    fade_to_mission() : fade_to_black(0.02) {}
    void on_destroy() override;
};

// From black: gone in its 35th update.
class fadeoutnoir : public fade {
public:
    fadeoutnoir() : fade(1, -0.03, 0) {}
};

// From black, slower: gone in its 51st update.
class fadeoutlong : public fade {
public:
    fadeoutlong() : fade(1, -0.02, 0) {}
};

}  // namespace screens
