// Effects over the whole picture that a room holds to set its mood: the scanline overlay, the old
// television pass, and a fixed dark veil over the overlay. Nothing creates them, and the options'
// scanline setting does not reach them: a room that holds one shows it.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/draw.hpp"

namespace world {

// Every second row of the overlay darkened, from a pattern drawn once into a target of the
// view's size.
class old_school_fx : public rt::actor {
public:
    static constexpr double opacity = 0.6;
    double surf_scanlines = -1;

    ~old_school_fx() override;
    void on_create() override;
    void on_overlay(rt::canvas& c) override;
    void on_room_end() override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override;

private:
    void make_pattern();
    void release();
    bool drawn_ = false;  // the pattern is in the target
};

// The frame shown through the old television shader instead of plainly: for its room the game
// presents the frame itself, from a frame target of the view's size at creation, and hands
// presentation back when its room ends.
class old_school_fx_sav : public rt::actor {
public:
    double crt_surface_scale = 3;
    double surface_width = 0, surface_height = 0;
    double crt_surface_width = 0, crt_surface_height = 0;
    double var_distortion_ammount = 0.12;

    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_room_end() override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override;

private:
    void hand_back();
};

// Black at opacity `sun` over the whole overlay, under the overlay's own drawings.
class o_light_solo : public rt::actor {
public:
    double sun = 0.3;
    void on_create() override { sun = 0.3; }
    void on_overlay_begin(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("sun", sun); }
};

// Fills an off-screen target of half the view's size with red every frame; nothing ever draws
// that target, so nothing of it is seen.
class o_surface_blur : public rt::actor {
public:
    double surf = -1;
    ~o_surface_blur() override;
    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void on_room_end() override;
    void on_destroy() override;
    void fields(rt::field_visitor& v) override { v.real("surf", surf); }

private:
    void release();
};

}  // namespace world
