// The white flash over the whole room at an explosion or a lightning strike.
#pragma once

#include "runtime/actor.hpp"

namespace screens {

class explo_flash : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
};

}  // namespace screens
