// The two gamepad prompts the controller raises: a gamepad on player 2's slot asks to become
// player 1's, and player 1's gamepad has gone missing. Closing either leaves the short set of
// key labels behind until the next room change rebuilds them. While either stands the game goes
// on, but the markets it concerns stay shut.
#pragma once

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"

namespace screens {

class gamepad_prompt : public rt::actor {
public:
    gamepad_prompt(const core::text_key& question, const core::text_key& answers)
        : question_(question), answers_(answers) {}
    void on_destroy() override;
    void on_overlay_end(rt::canvas& c) override;

protected:
    // The controller's scheme and player 1's copy of it.
    void set_control(double scheme);

private:
    const core::text_key& question_;
    const core::text_key& answers_;
};

// A: that gamepad becomes player 1's (the gamepad scheme); B: no.
class o_help_gamepad : public gamepad_prompt {
public:
    o_help_gamepad();
    void on_step() override;
};

// Space: go on with the keyboard; A on player 1's slot: go on with the gamepad.
class o_disco_gamepad : public gamepad_prompt {
public:
    o_disco_gamepad();
    void on_step() override;
};

}  // namespace screens
