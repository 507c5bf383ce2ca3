// From the program's start to the main menu: the logo splash `r_logo`, the autosave notice
// `r_autosave`, the language and keyboard set-up `r_setup` and the title `r_title`; and the
// notice of a changed user profile `r_profile`, which starts the program anew.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"
#include "screens/menu.hpp"

namespace screens {

// The logo with its sound, a fade from black, and after 50 frames a fade to the next room.
class o_logo : public rt::actor {
public:
    static constexpr double shown_for = 50;
    void on_create() override;
    void on_timer(int index) override;
};

// The autosave notice: the saving icon from frame 30, the fade to the next room at frame 80.
class txt_autosv : public rt::actor {
public:
    void on_create() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas& c) override;
};

// The first-run set-up. Once it has been done it passes on; otherwise it waits for the player's
// language and keyboard, stores them and starts the program anew with them.
class settingup_m : public menu_m {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    bool shown() const override { return !passing_; }

private:
    bool passing_ = false;
};
// The set-up's confirmation: the flag set, then the program starts again and reads the choices
// back from the settings file.
void confirm_setup(rt::world& w);

// The blinking title prompt: hidden for 20 frames, then shown and hidden by turns; a tap goes on.
class tilte_press_button : public rt::actor {
public:
    static constexpr double blink = 20;
    double visi = 1;  // 1 hidden, 2 shown

    void on_create() override;
    void on_timer(int index) override;
    void on_input() override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("visi", visi); }
};

class txt_usercon : public rt::actor {
public:
    void on_create() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas& c) override;
};

void add_startup(rt::registry& r);

}  // namespace screens
