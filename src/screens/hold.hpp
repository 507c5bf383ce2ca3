// What the screens standing over a play room do to the players under them: they close the
// players' market screens and hold the players still.
#pragma once

namespace rt { class world; }

namespace screens {

// Player 1's weapon and turret market screens go.
void close_markets_of_player_1(rt::world& w);
// The market screens of each player who is here go.
void close_markets(rt::world& w);
// Each player who is here stops walking and running, stays where it stood as the frame began,
// and its legs stop stepping; player 1 also loses its speed, the touch stick's motion.
void hold_players(rt::world& w);

}  // namespace screens
