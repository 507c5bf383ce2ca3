// Short flashes over the whole screen: the white one of an explosion or a lightning strike, and
// the red alarm that pulses on with its siren until the room is left.
#pragma once

#include "screens/fades.hpp"

namespace screens {

// White over the room, under the overlay: 0.3 fading by 0.03 a frame.
class explo_flash : public cover {
public:
    explo_flash() : cover(0.3, -0.03, 0) {}
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

// Red under the overlay's other drawings, 0.3 fading by 0.03 a frame; each pulse makes the next
// as it goes, and the siren starts again with the pulse that finds it ended.
class alarm_flash : public cover {
public:
    alarm_flash() : cover(0.3, -0.03, 0) {}
    void on_create() override;
    void on_destroy() override;
    void on_overlay_begin(rt::canvas& c) override;
};

}  // namespace screens
