// The background sound of play. `music_logic`, placed in rooms, keeps the theme going, or the
// ambience in rooms that hold the marker `no_zik`. The battle loop `loops_logic` lives through a
// wave: it plays one of three battle tracks and cross-fades it against the ambience, up while
// enemies are alive and down while none is.
#pragma once

#include "runtime/actor.hpp"

namespace core {

class loops_logic : public rt::actor {
public:
    static constexpr int end_timer = 0;  // the countdown sets it: the loop ends with it

    double msc = -1;    // the battle track of this loop (a sound)
    double gainz = 0;   // the track's gain, 0 to 1.1
    double gainz2 = 1;  // the ambience's gain while the loop lives

    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_destroy() override { stop_track(); }
    void on_room_end() override { stop_track(); }
    void fields(rt::field_visitor& v) override;

private:
    void stop_track();
};

class music_logic : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
};

// Its presence makes the room an ambience room.
class no_zik : public rt::actor {};

}  // namespace core
