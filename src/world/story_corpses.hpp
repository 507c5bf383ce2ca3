// The bodies of the two friends the story loses, lying where they fell. Flies gather at once. A
// blast that reaches a body is spent on it and throws gore about; the body stays, since the story
// waits on it.
#pragma once

#include "runtime/actor.hpp"

namespace world {

class story_corpse : public rt::actor {
public:
    void on_collision(rt::type_id with, rt::actor& other) override;

protected:
    void lay(int sprite);
};

class jhonn : public story_corpse {
public:
    void on_create() override;
};

class stanley : public story_corpse {
public:
    void on_create() override;
};

}  // namespace world
