#include "story/cam_endscene.hpp"

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "story/dialogue_box.hpp"

namespace story {

namespace {
const rt::type_ref t_fadeoutnoir{"fadeoutnoir"};
const rt::type_ref t_fadeinlong{"fadeinlong"};
const rt::type_ref t_o_infiniblood{"o_infiniblood"};
const rt::type_ref t_debris_wall{"debris_wall"};
const rt::sprite_ref s_figure_mask{"spr_figure_mask"};
const rt::sound_ref a_endtheme{"endtheme"};

constexpr const char* theme_room = "solo_cine9C";
constexpr int theme_priority = 5;
constexpr double theme_pitch = 1, theme_gain = 0.5;
}  // namespace

void cam_endscene::on_create() {
    mask_index = s_figure_mask.id();
    w().create(t_fadeoutnoir, 0, 0);
    w().create(t_o_infiniblood, 0, 0);
    set_timer(theme_timer, theme_after);
    if (core::game_logic* g = core::controller(w())) g->run_reset();
}

// Only the story's last end scene has the theme, and one already playing goes on untouched.
void cam_endscene::on_timer(int index) {
    if (index != theme_timer || w().room_name() != theme_room) return;
    rt::audio& a = w().sound();
    if (a.is_playing(a_endtheme.id())) return;
    a.set_pitch(a_endtheme.id(), theme_pitch);
    a.set_gain(a_endtheme.id(), theme_gain);
    a.play(a_endtheme.id(), theme_priority, false);
}

void cam_endscene::on_step() { y -= climb; }

// A fade in every frame of the contact: the first one to reach black takes the room on.
void cam_endscene::on_collision(rt::type_id with, rt::actor&) {
    if (with == t_debris_wall) w().create(t_fadeinlong, 0, 0);
}

void cam_endscene::on_overlay_begin(rt::canvas& c) { draw_screen_texture(c); }

}  // namespace story
