/*
 * Shows a paged dialogue on the overlay, and the burst of static that can open it. Creation
 * fetches the page table by the actor's type name, and the other methods read it from there. The
 * frame update moves the page counter; the overlay drawing looks that page up and either draws it
 * or runs its stop actions and removes the box. The static is an actor of its own, with a timer
 * and a looping sound.
 */
#include "story/dialogue_box.hpp"

#include <stdexcept>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"

namespace story {

namespace {
const rt::type_ref t_shadow_surface{"Shadow_Surface"};
const rt::type_ref t_cam_cine{"cam_cine"};
const rt::type_ref t_fadeoutnoir{"fadeoutnoir"};
const rt::type_ref t_screen_noise{"screen_noise"};
const core::text_key k_shud1{"shud1"};
const rt::sound_ref textnextsnd{"textnextsnd"};
const rt::sound_ref noise{"noise"};
const rt::sprite_ref spr_noise{"spr_noise"};
const rt::sprite_ref spr_cine_screen{"spr_cine_screen"};

constexpr double camera_x = 750, camera_y = 750;
constexpr double page_sound_gain = 0.5;
constexpr int sound_priority = 5;
// The page sits over the camera's screen texture, and a static burst over the page.
constexpr double box_depth = -10, noise_depth = -20;
}  // namespace

void draw_screen_texture(rt::canvas& c) {
    c.set_colour(rt::c_white);
    c.set_alpha(1);
    c.background(spr_cine_screen.id(), true, 0, 0, 0, 0, rt::overlay_w, rt::overlay_h);
}

// The throw stops a box without a table here, since script_ is dereferenced untested from this
// point on. Skins are written only by a box that opens with the camera.
void dialogue_box::on_create() {
    script_ = catalogue::game().box(type_name());
    if (!script_) throw std::runtime_error("the dialogue box " + type_name() + " has no page table loaded");
    depth = box_depth;
    txt = 1;
    if (script_->open == opening::camera) {
        w().create(script_->light_engine, 0, 0);
        w().create(t_shadow_surface, 0, 0);
        w().create(t_cam_cine, camera_x, camera_y);
        w().create(t_fadeoutnoir, 0, 0);
        if (core::game_logic* g = core::controller(w()); g && script_->writes_skins) {
            g->skin1 = script_->skin1;
            g->skin2 = script_->skin2;
        }
    }
    xhead = head_x;
    yhead = head_y;
    xtxt = text_x;
    ytxt = text_y;
    scaler = head_scale;
    if (script_->open == opening::noise) w().create(t_screen_noise, 0, 0);
}

// A tap (or click) and gamepad A in one frame are one press; a held button is none.
bool dialogue_box::pressed() const {
    const rt::input_state& in = w().input();
    core::game_logic* g = core::controller(w());
    // Without a controller there is no pad to ask, and only the key or the mouse button counts.
    bool pad_a = g && in.pad_pressed(g->pad1(), rt::pad_button::a);
    if (script_->presses == press_input::pad_a_or_space) return pad_a || in.key_pressed(rt::key::space);
    return pad_a || in.mouse_pressed(rt::mouse_button::left);
}

// One existing actor of a listed type is enough to hold the page; an empty list never waits.
bool dialogue_box::waiting() const {
    for (rt::type_id t : script_->waits_for)
        if (w().exists(t)) return true;
    return false;
}

void dialogue_box::on_step() {
    past = pressed() ? 1 : 0;
    if (past == 0) return;
    if (!waiting()) {
        // From page 1 the counter goes to 2 and the lookup below finds page 2, so the effects run
        // are those of the page turned to.
        txt += 1;
        w().sound().set_gain(textnextsnd.id(), page_sound_gain);
        w().sound().play(textnextsnd.id(), sound_priority, false);
    }
    // Not under the waiting test: a press while the box waits, with the counter already on a
    // page with press effects, runs them too.
    if (const page* p = script_->at(txt)) run(w(), p->press);
}

void dialogue_box::on_overlay(rt::canvas& c) {
    core::game_logic* g = core::controller(w());
    const double langue = g ? g->langue : 1;
    frame += script_->frame_speed;
    if (script_->screen_texture) draw_screen_texture(c);
    core::centred_text(c, core::font3, hint_x, hint_y, core::text(w(), k_shud1), 1, rt::c_white, hint_alpha);
    for (const caption& cap : script_->captions)
        if (const std::string* s = cap.text.in(langue)) core::centred_text(c, core::font3, cap.x, cap.y, *s, cap.scale, cap.col);
    if (const page* p = script_->at(txt)) {
        // A stop page is not drawn. Without the removal its actions would run again at the next
        // overlay drawing.
        if (p->stop) {
            run(w(), p->stop_actions);
            remove();
        } else {
            draw_page(c, *p, langue);
        }
    }
    // Refreshed after the page is drawn, so a recap page shows the text stored by an earlier
    // drawing. The cast drops a fraction, and the comparison then turns away a mode such as 2.5,
    // which would otherwise pass for 2; no match empties the recap.
    if (!script_->recaps.empty() && g) {
        auto it = script_->recaps.find(static_cast<int>(g->mode));
        const std::string* s = it != script_->recaps.end() && rt::approx(g->mode, it->first) ? it->second.in(langue) : nullptr;
        recap = s ? *s : std::string();
    }
}

void dialogue_box::draw_page(rt::canvas& c, const page& p, double langue) {
    if (p.anchor >= 0) w().for_each(t_cam_cine, [&](rt::actor& cam) { rt::set_field(cam, "pos", p.anchor); });
    // These effects run at every drawing of the page, not once, so they must bear repeating.
    run(w(), p.shown);
    if (p.portrait >= 0) c.sprite(p.portrait, frame, p.portrait_x, yhead, scaler, scaler);
    // Stays null when there is no text table or the page has no text in this language, and then
    // nothing is written.
    const std::string* text = nullptr;
    switch (p.from) {
    case page::text_source::key:
        if (const core::txt_loca* table = w().one<core::txt_loca>()) text = &table->text_at(p.key_index);
        break;
    case page::text_source::recap: text = &recap; break;
    case page::text_source::own: text = p.text.in(langue); break;
    }
    if (text) core::centred_text(c, core::font3, xtxt, ytxt, *text);
}

void dialogue_box::fields(rt::field_visitor& v) {
    v.real("txt", txt);
    v.real("past", past);
    v.real("xhead", xhead);
    v.real("yhead", yhead);
    v.real("scaler", scaler);
    v.real("xtxt", xtxt);
    v.real("ytxt", ytxt);
    v.real("frame", frame);
    v.text("recap", recap);
}

// The hiss is started as a loop, so it has to be stopped: by timer 0, or by the room's end if that
// comes first.
void screen_noise::on_create() {
    depth = noise_depth;
    set_timer(0, lasts);
    w().sound().play(noise.id(), sound_priority, true);
}

void screen_noise::on_timer(int index) {
    if (index != 0) return;
    remove();
    w().sound().stop(noise.id());
}

void screen_noise::on_room_end() { w().sound().stop(noise.id()); }

void screen_noise::on_overlay(rt::canvas& c) {
    image_index += frames_per_frame;
    const rt::sprite_info& s = spr_noise.info();
    c.set_colour(rt::c_white);
    c.set_alpha(1);
    // The snow is made small and drawn over the whole overlay.
    c.sprite(spr_noise.id(), image_index, 0, 0, rt::overlay_w / s.width, rt::overlay_h / s.height);
    draw_screen_texture(c);
}

}  // namespace story
