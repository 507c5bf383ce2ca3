// The people of the town in the story's scenes: Alan and his brother John, their friend Phil,
// Stan, his wife Alison and their daughter Amy. Each stands as a figure in its own clothes (the
// same figure the players wear in the levels, without a gun), breathing in place; the cinematic
// camera finds the one who speaks by its anchor. Amy taken leaves her body where she stood, and
// Phil fallen in the last stand leaves his.
#pragma once

#include "runtime/actor.hpp"

namespace story {

class civilian : public rt::actor {
public:
    static constexpr double scale = 1.13;
    void on_create() override;

protected:
    explicit civilian(const char* skin) : skin_(skin) {}

private:
    const char* skin_;
};

class civil_alan : public civilian { public: civil_alan() : civilian("alan") {} };
class civil_jhonn : public civilian { public: civil_jhonn() : civilian("jhonn") {} };
class civil_stan : public civilian { public: civil_stan() : civilian("stan") {} };
class civil_alison : public civilian { public: civil_alison() : civilian("alison") {} };

// Phil is back to standing still whatever he was doing.
class civil_phil : public civilian {
public:
    civil_phil() : civilian("phil") {}
    void on_step() override;
};

class civil_amy : public civilian {
public:
    civil_amy() : civilian("amy") {}
    void on_destroy() override;
};

// Where Amy fell.
class amy : public rt::actor {
public:
    void on_create() override;
};

// Alison at the end of the road, with Stan's pistol: a figure of her own, which the scene turns
// from standing to aiming (`vise`) and, after the shot, to lowering the gun (`prepare`). The
// figure's data blends the two over a single frame, so the gun drops at once.
class civil_alison_end : public rt::actor {
public:
    void on_create() override;
};

// Where Phil fell on the dock.
class phil : public rt::actor {
public:
    void on_create() override;
};

}  // namespace story
