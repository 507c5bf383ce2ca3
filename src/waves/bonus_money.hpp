// The money pick-up that the controller drops every 2000 frames: 500 $ for the human player who
// touches it; left alone it goes after 1000 to 1500 frames.
#pragma once

#include "runtime/actor.hpp"

namespace waves {

class bonus_money : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_collision(rt::type_id with, rt::actor& other) override;
    void on_draw(rt::canvas& c) override;
};

}  // namespace waves
