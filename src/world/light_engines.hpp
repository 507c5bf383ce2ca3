// The light engines of the dark levels. An engine keeps a darkness render target over the room,
// lays a veil of black over it every frame, punches a hole into it for each light source and
// draws it over the world. The veil's opacity `sun` follows the wave cycle: it deepens while a
// wave is fought and lifts while the countdown between waves runs, and the alone mode goes
// darker. A room that is to be dark holds one engine; nothing creates them.
//
// `o_light_engine_final` lights with a soft light picture, `o_light_engine_old` with two
// flickering circles per source. Both find their sources themselves, by type: a new kind of
// light source is one more row of the table in light_engines.cpp.
//
// The darkness is soft, so its target is kept at half the room's resolution and drawn doubled:
// a quarter of the pixels to veil and punch every frame, and a picture that cannot be told from
// the full-size one.
#pragma once

#include <vector>

#include "runtime/actor.hpp"
#include "runtime/draw.hpp"

namespace world {

class light_engine : public rt::actor {
public:
    // Target pixels per room pixel.
    static constexpr double resolution = 0.5;
    // What the darkness changes by in a frame.
    static constexpr double step = 0.01;

    double surf = -1;  // the darkness target
    double sun = 0;     // the veil's opacity, laid over the room each frame
    double maxsun = 0;  // where it lifts to while a countdown runs
    double minsun = 0;  // where it deepens to while none does

    ~light_engine() override;
    void on_create() override;
    void on_room_end() override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override;

    // One light punched into the darkness, as the frame update saw its source: a picture (the
    // light-sprite engine) or a filled circle (the circle engine). Positions in room pixels.
    struct light {
        int sprite = -1;  // -1: a circle of radius `r`
        double x = 0, y = 0, scale = 1, rotation = 0, r = 0;
        rt::colour col = rt::c_white;
        double alpha = 1;
    };
    // What the latest frame update will draw into the target: the veil's opacity and the lights.
    // Empty (veil < 0) when the update drew nothing.
    double veil = -1;
    std::vector<light> lights;

protected:
    light_engine(double start, double lifted, double deepened, double deepened_alone, double margin);
    void make_target();
    bool has_target() const;
    // The darkness level, one step a frame toward the bound the wave cycle asks for.
    void follow_waves();
    // Plays the frame update's drawing into the target, then draws the target over the room.
    void draw_darkness(rt::canvas& c);
    void release();

    double margin_;  // room pixels the target reaches past the room on each side

private:
    double deepened_, deepened_alone_;
};

// Light pictures: a black veil with a soft hole at every source, 20 px past the room's edges.
class o_light_engine_final : public light_engine {
public:
    o_light_engine_final();
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

// Flickering circles: a black veil over the room with two circles at every source.
class o_light_engine_old : public light_engine {
public:
    o_light_engine_old();
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

}  // namespace world
