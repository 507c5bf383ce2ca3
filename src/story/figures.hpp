// The figures of the prologue's scenes: the colonel who speaks in the dialogue rooms, and the two
// soldiers who answer him. The cinematic camera finds them by its anchors (data/story/anchors.json).
#pragma once

#include "runtime/actor.hpp"

namespace story {

// The colonel. Each training room starts with no money and no grenades in hand, and so does
// each of his scenes; he turns to face player 1 where one stands.
class colo_cine : public rt::actor {
public:
    static constexpr double scale = 1.13;
    void on_create() override;
    void on_step() override;
};

// A soldier of the prologue and of the last scenes, in his own skin, turned a little from the
// angle the room places him at.
class soldier : public rt::actor {
public:
    static constexpr double scale = 1.13;
    static constexpr double turn = 31;  // degrees clockwise
    void on_create() override;

protected:
    explicit soldier(const char* skin) : skin_(skin) {}

private:
    const char* skin_;
};

class soldier_ash : public soldier { public: soldier_ash() : soldier("ashskin") {} };
class soldier_rust : public soldier { public: soldier_rust() : soldier("rustskin") {} };

// The figures face the direction their angle names plus 90 degrees: angle 0 looks up the screen.
void face(rt::actor& a, const rt::actor& toward);

}  // namespace story
