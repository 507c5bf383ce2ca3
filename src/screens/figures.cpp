#include "screens/figures.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/world.hpp"
#include "screens/main_menu.hpp"

namespace screens {

namespace {
const rt::type_ref t_omenu_deco{"omenu_deco"};
constexpr double figure_scale = 1.5;
constexpr rt::colour grey = 0x808080;

const rt::sprite_ref spr_alantilte{"spr_alantilte"}, spr_johntilte{"spr_johntilte"}, spr_rusttilte{"spr_rusttilte"};
const rt::sprite_ref spr_zztilte{"spr_zztilte"}, spr_title{"spr_title"}, spr_menu_bg{"spr_menu_bg"};
const title_figure::look alan{&spr_alantilte, 1, 3, false};
const title_figure::look john{&spr_johntilte, 2, 4, true};
const title_figure::look rust{&spr_rusttilte, 2, 4, false};

// The plain pictures of the rooms, each a type of its own standing where the room puts it, at
// the scale the room gives. The backdrop is made at half the screen's size and drawn twice as
// large: a soft night sky loses nothing by it, and it is four times quicker to make.
struct decoration {
    const char* type;
    const rt::sprite_ref* sprite;
    double depth;  // the backdrop behind everything
};
const decoration decorations[] = {
    {"deco_title", &spr_title, 0},
    {"deco_backdrop", &spr_menu_bg, 1000},
};

class deco : public rt::actor {
public:
    void on_create() override {
        for (const decoration& d : decorations)
            if (type_name() == d.type) {
                set_sprite(d.sprite->id());
                depth = d.depth;
            }
    }
};
}  // namespace

alantilte::alantilte() : title_figure(alan) {}
johntilte::johntilte() : title_figure(john) {}
rusttilte::rusttilte() : title_figure(rust) {}

void title_figure::on_create() { set_sprite(look_.sprite->id()); }

bool title_figure::on_game_type_screen() const { return w().exists(t_omenu_deco); }

bool title_figure::lit() const {
    const rt::actor* m = w().first(t_omenu_deco);
    return m && rt::approx(static_cast<const omenu_deco*>(m)->txt, omenu_deco::nothing_chosen);
}

void title_figure::on_step() {
    if (!on_game_type_screen()) {
        image_speed = rt::assets::global().sprite(sprite_index).speed;
        return;
    }
    // Lit, they move one picture a frame; grey, they stand still where they were.
    const bool on = lit();
    image_speed = on ? 1 : 0;
    depth = on ? look_.lit_depth : look_.grey_depth;
}

void title_figure::on_draw(rt::canvas& c) {
    if (!on_game_type_screen()) {
        draw_self(c);
        return;
    }
    const bool on = lit();
    const double sx = look_.mirrored ? -figure_scale : figure_scale;
    c.sprite(sprite_index, image_index, x, y, sx, figure_scale, 0, on ? rt::c_white : grey, 1);
}

void zztilte::on_create() { set_sprite(spr_zztilte.id()); }

void zztilte::on_input() {
    if (!w().input().mouse_pressed(rt::mouse_button::right)) return;
    if (!bbox().contains(w().mouse_room_x(), w().mouse_room_y())) return;
    if (core::game_logic* g = core::controller(w())) g->level = top_level;
}

void beta_txt::on_overlay(rt::canvas& c) {
    // Centred on the right edge half of it would fall outside: it ends just inside instead.
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::right);
    c.set_valign(rt::valign::top);
    c.text_coloured(1265, 20, "BACK PRESS ESCAPE", 1, 1, 0, rt::c_white, 1);
}

void add_figures(rt::registry& r) {
    r.add<alantilte>("alantilte");
    r.add<johntilte>("johntilte");
    r.add<rusttilte>("rusttilte");
    r.add<zztilte>("zztilte");
    r.add<beta_txt>("beta_txt");
    for (const decoration& d : decorations) r.add<deco>(d.type);
}

}  // namespace screens
