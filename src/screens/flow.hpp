// Room-flow actors: the timers that raise an end screen 100 frames on, and the set-up
// controller, which passes straight on once the first-run set-up is done.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace screens {

// Creates its screen 100 frames after its own creation, then stays until the room ends, so
// whoever made it sees it still there and makes no second one.
class timed_screen : public rt::actor {
public:
    explicit timed_screen(const rt::type_ref& screen) : screen_(screen) {}
    void on_create() override { set_timer(0, 100); }
    void on_timer(int index) override;

private:
    const rt::type_ref& screen_;
};

// The economic goal reached: the win screen follows.
class win_in100 : public timed_screen { public: win_in100(); };
// The tenth wave survived: the mission-complete screen follows.
class mission_in100 : public timed_screen { public: mission_in100(); };

// The language and keyboard set-up screen's controller. Once the set-up is done it passes on
// to the next room at once.
class settingup_m : public rt::actor {
public:
    void on_create() override;
};

}  // namespace screens
