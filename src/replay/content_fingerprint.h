#pragma once
// A fingerprint of the tables a battle is played with (every file of the data folder's table
// folder, by name and bytes): a replay made with other tables is told so instead of only
// going another way.
#include <cstdint>
#include <string>

namespace replay {

// 0 when the folder holds no table that reads.
uint64_t ContentFingerprint(const std::string& dataDir);

}  // namespace replay
