// The lines the controller draws over play and menus: the level and the spider or kill count on
// menu screens, the wave at the top and the money at the bottom during play.
#pragma once

#include <string>

#include "runtime/draw.hpp"

namespace core {

class game_logic;

// The level line: "LEVEL" and the level right-aligned in four characters.
std::string level_line(double level);
// The spider count until 25 spiders, the career kills from then on.
std::string spider_line(double spyderk, double scoresurv);
// The money as the HUD shows it, two blanks first.
std::string money_line(double money);

// Draws the lines that apply now; nothing while the game is paused.
void draw_hud_lines(game_logic& g, rt::canvas& c);

}  // namespace core
