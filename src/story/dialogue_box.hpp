// The dialogue box: one actor type per page table of data/story/boxes, all run by this one
// machine. A box shows its dialogue one page at a time on the overlay and points the cinematic
// camera at the speaker; each press of the player turns a page, and a stop page leaves the room
// through a fade to black. What a box opens with, how it is pressed on, its pages, portraits,
// texts and effects are its table's (story/scripts.hpp).
//
// In a frame the press is taken in the frame update (the page turns, then the press effects of
// the new page run) and the page acts in the overlay drawing of the same frame (its anchor, shown
// effects, portrait and text, or its stop actions), so a new speaker reaches the camera one
// frame after the press.
#pragma once

#include <string>

#include "runtime/actor.hpp"
#include "story/scripts.hpp"

namespace story {

class dialogue_box : public rt::actor {
public:
    static constexpr double head_x = 200, head_y = 610, head_scale = 1.3;
    static constexpr double text_x = 640, text_y = 510;
    static constexpr double hint_x = 1000, hint_y = 120, hint_alpha = 0.3;

    double txt = 1;   // the current page
    double past = 0;  // 1 in a frame with a press
    double xhead = head_x, yhead = head_y, scaler = head_scale, xtxt = text_x, ytxt = text_y;
    double frame = 0;  // the portrait's animation
    std::string recap;  // the briefing's recap of the chosen rule, in the current language

    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

    const box_script& script() const { return *script_; }

private:
    bool pressed() const;
    bool waiting() const;
    void draw_page(rt::canvas& c, const page& p, double langue);

    const box_script* script_ = nullptr;
};

// The static burst of a television or a radio: 100 frames of snow with its hiss, which also
// runs on over the fade when a bulletin or a call ends.
class screen_noise : public rt::actor {
public:
    static constexpr double lasts = 100;
    static constexpr double frames_per_frame = 0.7;

    void on_create() override;
    void on_timer(int index) override;
    void on_room_end() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
};

// The cinematic screen texture, tiled over the whole overlay.
void draw_screen_texture(rt::canvas& c);

}  // namespace story
