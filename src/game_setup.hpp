// What both executables and the tests do before a world can run: register every actor type,
// find the data folder, read the asset manifests and the room order, and check the rooms
// against the registry.
#pragma once

#include <filesystem>

#include "runtime/rooms.hpp"

namespace game {

// Registers every actor type of the game (once per process), then checks every type the code
// names. Throws std::runtime_error listing the names no type answers to.
void register_types();
// The data folder: beside the executable when installed, else the source tree's.
std::filesystem::path find_data_dir();
// Registers types, loads assets, rooms and the text table. Throws std::runtime_error naming the
// file and fault.
const rt::room_order& setup();

}  // namespace game
