// The end-scene camera: the view of the story's last scene rises with it, 2 units a frame, from
// where the last stand was fought up toward the sea. It opens the room from black and, in the
// last episode's end room, starts the end theme after a moment; the climb ends on a row of
// debris blocks, where a slow fade takes the story on to the next room.
#pragma once

#include "runtime/actor.hpp"

namespace story {

class cam_endscene : public rt::actor {
public:
    static constexpr int theme_timer = 0;
    static constexpr double theme_after = 50;
    static constexpr double climb = 2;  // units a frame, upward

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_draw(rt::canvas&) override {}
    void on_overlay_begin(rt::canvas& c) override;
};

}  // namespace story
