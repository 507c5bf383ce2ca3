// The cinematic camera: the main view of a dialogue room follows it. It stands on the speaker
// that the current page names by its anchor `pos` (40 units below the figure, so the face sits
// above the middle of the view), or on the room's middle for anchor 0; it shakes by `intensity`,
// and slowly rocks and breathes the view so a still scene never looks frozen. The actor an anchor
// follows is data (data/story/anchors.json); an anchor whose actor is missing, or that follows
// nothing, leaves the camera where it stands.
#pragma once

#include "runtime/actor.hpp"

namespace story {

class cam_cine : public rt::actor {
public:
    static constexpr double fixed_x = 640, fixed_y = 360;
    static constexpr double below_speaker = 40;
    static constexpr double sway_step = 0.01, sway_turn = 2.8, sway_limit = 3;
    static constexpr double zoom_step = 0.0001, zoom_low = 1.12, zoom_high = 1.14;

    double pos = 0;        // the anchor
    double intensity = 0;  // shake strength in units, minus 1 a frame
    double reverse = 1;    // 1 while the view's rotation falls, 0 while it rises
    double zooming = zoom_low;
    double rezoom = 0;     // 1 while the view scale rises

    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay_begin(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

private:
    void sway();
    void breathe();
};

}  // namespace story
