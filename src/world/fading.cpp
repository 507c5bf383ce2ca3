/*
 * Runs a sprite that loses opacity in its drawing pass until it removes itself. Creation applies
 * the sprite and depth, then either picks a random throw or leaves the motion to the creator. Each
 * draw ages the actor first and paints it second, so the frame that removes it paints nothing.
 */
#include "world/fading.hpp"

#include "runtime/draw.hpp"
#include "runtime/world.hpp"
#include "units/drawing.hpp"
#include "world/effects.hpp"

namespace world {

// Sprite, style and start are held by reference, so they must outlive the actor.
fading::fading(const rt::sprite_ref& sprite, const fade_style& style, const fade_start& start, double draw_depth)
    : sprite_(sprite), style_(style), start_(start), depth_(draw_depth) {}

void fading::on_create() {
    set_sprite(sprite_.id());
    depth = depth_;
    if (start_.sprayed) return;  // the creator gives the spray settings
    rt::random& r = w().visual_rng();
    image_blend = rt::c_white;
    speed = start_.speed_base + r.below(start_.speed_spread);
    direction = r.below(360);
    image_angle = r.below(360);
}

void fading::on_draw(rt::canvas& c) {
    bool seen = in_view(*this);
    if (!style_.clock_in_view || seen) {
        image_alpha -= style_.fade;
        if (style_.slows) speed *= 0.9;
        // With a limit of 0 and a fade of 0.25, opacity 1 reaches 0 on the fourth fade and the
        // fifth removes it.
        if (image_alpha < style_.ends_below - rt::epsilon) {
            remove();
            return;
        }
    }
    if (style_.draws_in_view && !seen) return;
    double scale = style_.shrinks ? 0.5 + image_alpha / 2 : 1;
    double frame = style_.first_frame ? 0 : image_index;
    if (style_.glows) {
        units::draw_glowing(c, x, y,
                            {.sprite = sprite_index, .frame = frame, .xscale = scale, .yscale = scale,
                             .rotation = image_angle, .glow_frame = image_index},
                            image_alpha);
        return;
    }
    if (style_.additive) c.set_blend(rt::blend_mode::additive);
    c.sprite(sprite_index, frame, x, y, scale, scale, image_angle, image_blend, image_alpha);
    if (style_.additive) c.set_blend(rt::blend_mode::normal);
}

void fading::on_outside_room() {
    if (style_.ends_outside_room) remove();
}

}  // namespace world
