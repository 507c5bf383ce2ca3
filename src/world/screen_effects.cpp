/*
 * Draws or sets up whole-picture effects and gives back what they borrow from the world. The
 * scanlines and the red fill each own an off-screen target, held as a number in a double, and free
 * it through free_target. The television pass owns no target: it changes how the world presents
 * its frame, and undoes that in hand_back. Cleanup is reached by several paths, so each release
 * can run more than once.
 */
#include "world/screen_effects.hpp"

#include <cmath>

#include "runtime/world.hpp"

namespace world {

namespace {

constexpr const char* crt_shader = "sh_CRT_HTML5";

int whole(double v) { return static_cast<int>(std::lround(v)); }

// Takes the handle by reference so that the owner's own field becomes -1. Room end, destruction
// and the destructor may all come here, and a later call then finds no target to free twice.
void free_target(rt::world& w, double& surf) {
    const int t = static_cast<int>(surf);
    if (w.target_exists(t)) w.target_free(t);
    surf = -1;
}

}  // namespace

// ---------------------------------------------------------------- scanlines

old_school_fx::~old_school_fx() { release(); }

void old_school_fx::on_create() { make_pattern(); }

void old_school_fx::make_pattern() {
    surf_scanlines = w().target_create(whole(w().view().w), whole(w().view().h));
    // Only the allocation happens here, since filling the target needs a canvas. Clearing the flag
    // makes on_overlay draw the rows into the new, still empty target.
    drawn_ = false;
}

void old_school_fx::on_overlay(rt::canvas& c) {
    const int t = static_cast<int>(surf_scanlines);
    if (!w().target_exists(t)) {
        // Lost: made again as at creation, shown from the next frame.
        make_pattern();
        return;
    }
    const rt::target_info& info = w().targets()[static_cast<std::size_t>(t)];
    if (!drawn_) {
        // The pattern is drawn once, the first time the overlay is.
        drawn_ = true;
        // Colour and alpha are put back after the pattern is drawn, so the overlay drawings that
        // follow do not inherit white at full alpha.
        const rt::colour keep_col = c.get_colour();
        const double keep_alpha = c.get_alpha();
        c.target_set(t);
        c.clear(rt::c_black, 0);
        c.set_blend(rt::blend_mode::normal);
        c.set_colour(rt::c_white);
        c.set_alpha(1);
        // Steps by two: a height of 6 gives rectangles starting at rows 0, 2 and 4. The rows
        // between keep the alpha of 0 from the clear.
        for (int row = 0; row < info.h; row += 2) c.rect(0, row, info.w, row + 1);
        c.target_reset();
        c.set_colour(keep_col);
        c.set_alpha(keep_alpha);
    }
    c.set_blend(rt::blend_mode::normal);
    // The black tint turns the white rows dark at 0.6, while the clear rows leave the picture as
    // it is.
    c.target_draw(t, 0, 0, 1, 1, rt::c_black, opacity);
}

void old_school_fx::on_room_end() {
    release();
    remove();
}

void old_school_fx::on_destroy() { release(); }

void old_school_fx::release() { free_target(w(), surf_scanlines); }

void old_school_fx::fields(rt::field_visitor& v) { v.real("surf_scanlines", surf_scanlines); }

// ---------------------------------------------------------------- old television

void old_school_fx_sav::on_create() {
    w().set_present_main(false);
    crt_surface_scale = 3;
    surface_width = whole(w().view().w);
    surface_height = whole(w().view().h);
    // Derived from the rounded view size: a view of 640 by 360 gives 1920 by 1080. The shader
    // receives both sizes.
    crt_surface_width = crt_surface_scale * surface_width;
    crt_surface_height = crt_surface_scale * surface_height;
    var_distortion_ammount = 0.12;
    w().set_main_target_size(whole(surface_width), whole(surface_height));
}

// Met in the world's drawing, the pass runs once the world is done, before the overlay.
void old_school_fx_sav::on_draw(rt::canvas& c) {
    c.screen_pass(crt_shader, {{"u_crt_sizes", {surface_width, surface_height, crt_surface_width, crt_surface_height}},
                               {"distortion", {var_distortion_ammount}}});
}

void old_school_fx_sav::on_room_end() { hand_back(); }

void old_school_fx_sav::on_destroy() { hand_back(); }

// Sets fixed values instead of restoring saved ones, so running at room end and again on
// destruction gives the same result.
void old_school_fx_sav::hand_back() {
    w().set_present_main(true);
    w().set_main_target_size(0, 0);
}

void old_school_fx_sav::fields(rt::field_visitor& v) {
    v.real("crt_surface_scale", crt_surface_scale);
    v.real("surface_width", surface_width);
    v.real("surface_height", surface_height);
    v.real("crt_surface_width", crt_surface_width);
    v.real("crt_surface_height", crt_surface_height);
    v.real("var_distortion_ammount", var_distortion_ammount);
}

// ---------------------------------------------------------------- dark veil

void o_light_solo::on_overlay_begin(rt::canvas& c) {
    c.set_colour(rt::c_black);
    c.set_alpha(sun);
    c.rect(0, 0, rt::overlay_w, rt::overlay_h);
    // Without this, later overlay drawings that set no alpha of their own would come out at the
    // veil's opacity.
    c.set_alpha(1);
}

// ---------------------------------------------------------------- unseen target

o_surface_blur::~o_surface_blur() { release(); }

void o_surface_blur::on_create() {
    surf = w().target_create(whole(w().view().w / 2), whole(w().view().h / 2));
}

void o_surface_blur::on_draw(rt::canvas& c) {
    const int t = static_cast<int>(surf);
    // A lost target is not made again here; the fill is just skipped from then on.
    if (!w().target_exists(t)) return;
    c.target_set(t);
    c.clear(rt::make_colour(255, 0, 0), 1);
    c.target_reset();
}

void o_surface_blur::on_room_end() {
    release();
    remove();
}

void o_surface_blur::on_destroy() { release(); }

void o_surface_blur::release() { free_target(w(), surf); }

}  // namespace world
