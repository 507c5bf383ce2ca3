// The AI mate (`IA_2`): the teammate the computer plays beside player 1 when one player plays. It
// fights as every AI fighter does (units/ai_fighter.hpp) and follows the nearest human player (the
// president in the protection mode). Its death ends a story game unless a spider boss fights, and
// walking out of the room is its death. It shows its portrait in the first slot.
#pragma once

#include "units/ai_fighter.hpp"

namespace units {

class IA_2 : public ai_fighter {
public:
    IA_2();
    void on_create() override;
    void on_destroy() override;
    void on_outside_room() override;
    void on_overlay(rt::canvas& c) override;
};

// A marker some rooms hold: a mate made while one stands steps faster.
class IA_Boosterz : public rt::actor {};

}  // namespace units
