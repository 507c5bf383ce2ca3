/*
 * Records drawing as data. Canvas methods append commands to the list the canvas was given, and
 * the skeleton is broken down into ordinary sprite commands. Colour, opacity, font and alignment
 * are copied from the shared draw_state when a command is recorded, so later changes to the state
 * leave recorded commands as they were. List order is drawing order, which matters most for blend,
 * filter and target commands, since they carry no picture of their own.
 */
#include "runtime/draw.hpp"

#include <cmath>

#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"

namespace rt {

// Empties only the command lists. The view, background and main target settings keep their values
// until someone sets them again.
void frame_lists::clear() {
    world.clear();
    for (auto& o : overlay) o.clear();
}

// Sprite, text and shape commands have no blend field, so the change itself must go into the list,
// at its place among them.
void canvas::set_blend(blend_mode m) {
    st_->blend = m;
    list_->push_back(cmd_blend{m});
}

void canvas::sprite(int spr, double frame, double x, double y, double xscale, double yscale, double rot, colour col,
                    double alpha) {
    // The product applies right to left: scale, then rotate, then move. With xscale 2, rot 90 and
    // position (100, 50), the point (10, 0) becomes (20, 0), then (0, -20), then (100, 30).
    affine xf = affine::translate(x, y) * affine::rotate(rot) * affine::scale(xscale, yscale);
    sprite_xf(spr, frame, xf, col, alpha);
}

void canvas::sprite_xf(int spr, double frame, const affine& xf, colour col, double alpha) {
    // A negative index draws nothing; the test has to come before the asset lookup.
    if (spr < 0) return;
    int frames = assets::global().sprite(spr).frames;
    // Flooring before the cast makes negative frames wrap evenly: with 4 frames, -0.5 floors to -1
    // and ends as frame 3, where plain truncation would give 0.
    int f = static_cast<int>(std::floor(frame)) % frames;
    if (f < 0) f += frames;
    list_->push_back(cmd_sprite{spr, f, xf, col, alpha});
}

void canvas::text(double x, double y, const std::string& s, double xscale, double yscale, double angle) {
    text_coloured(x, y, s, xscale, yscale, angle, st_->col, st_->alpha);
}

// Only colour and opacity are passed in; font and alignment still come from the drawing state.
void canvas::text_coloured(double x, double y, const std::string& s, double xscale, double yscale, double angle,
                           colour col, double alpha) {
    list_->push_back(cmd_text{s, st_->font, st_->h, st_->v, x, y, xscale, yscale, angle, col, alpha});
}

void canvas::line(double x1, double y1, double x2, double y2, double width) {
    list_->push_back(cmd_line{x1, y1, x2, y2, width, st_->col, st_->alpha});
}

void canvas::rect(double x1, double y1, double x2, double y2, bool outline) {
    list_->push_back(cmd_rect{x1, y1, x2, y2, outline, st_->col, st_->alpha});
}

void canvas::circle(double x, double y, double r, bool outline) {
    list_->push_back(cmd_circle{x, y, r, outline, st_->col, st_->alpha});
}

void canvas::triangles(std::vector<vertex> v) { list_->push_back(cmd_triangles{std::move(v)}); }

void canvas::background(int spr, bool tiled, double x, double y, double x1, double y1, double x2, double y2) {
    list_->push_back(cmd_background{spr, 0, tiled, x, y, x1, y1, x2, y2, st_->col, st_->alpha});
}

void canvas::skeleton(const skeleton_state& s, double x, double y, double xscale, double yscale, double rot,
                      colour col, double alpha) {
    affine base = affine::translate(x, y) * affine::rotate(rot) * affine::scale(xscale, yscale);
    for (const auto& p : s.pose()) {
        // Channels multiply on a 0 to 255 scale, rounding down: 128 with 128 gives 16384 / 255 =
        // 64. White would leave the tint unchanged, so it skips the arithmetic.
        colour c = col == c_white ? p.tint
                                  : make_colour(colour_red(col) * colour_red(p.tint) / 255,
                                                colour_green(col) * colour_green(p.tint) / 255,
                                                colour_blue(col) * colour_blue(p.tint) / 255);
        // The part's own transform applies first, then the placement of the whole skeleton. Going
        // through sprite_xf also skips parts with a negative sprite and wraps their frames.
        sprite_xf(p.sprite, p.frame, base * p.xf, c, alpha * p.alpha);
    }
}

void canvas::target_draw(int id, double x, double y, double xscale, double yscale, colour col, double alpha) {
    list_->push_back(cmd_target_draw{id, affine::translate(x, y) * affine::scale(xscale, yscale), col, alpha});
}

std::vector<drawn_text> texts_of(const std::vector<draw_cmd>& list) {
    std::vector<drawn_text> out;
    // Keeps recording order and copies each string, so the result does not depend on the list
    // staying alive.
    for (const auto& c : list)
        if (const auto* t = std::get_if<cmd_text>(&c)) out.push_back({t->text, t->x, t->y});
    return out;
}

}  // namespace rt
