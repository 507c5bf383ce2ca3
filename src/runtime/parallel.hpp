// Work spread over every core: start-up makes hundreds of pictures, sounds and notes, each on
// its own, and the player should not wait for them one by one.
#pragma once

#include <cstddef>
#include <functional>

namespace rt {

// Runs job(0) to job(n - 1) spread over the machine's cores, and returns when all are done;
// a fault in any job is thrown here.
void in_parallel(std::size_t n, const std::function<void(std::size_t)>& job);

}  // namespace rt
