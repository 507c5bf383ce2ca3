// The options screen `r_option`, the control diagrams it opens and the reset screen `resetdata`.
// Every change takes effect in the controller at once; the settings file takes it at the next
// room change.
#pragma once

#include "runtime/registry.hpp"
#include "screens/menu.hpp"

namespace screens {

class optionsmenu : public menu_m {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

// The diagram room of the current scheme and layout.
const char* diagram_room(double control, double qwerty);

// In a diagram room: a tap anywhere, or pad A, goes back to the options.
class touch_exit : public rt::actor {
public:
    void on_input() override;
    void on_step() override;
};

class reset_m : public menu_m {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

// The two forms of the progress reset: by the pointer on YES, and by pad A at YES. They differ in
// what they keep: the pointer's keeps the spider count, the pad's keeps the feedback answer and
// the presentation flag.
enum class reset_form { pointer, pad };
void reset_progress(rt::world& w, reset_form form);

void add_options(rt::registry& r);

}  // namespace screens
