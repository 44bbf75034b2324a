#pragma once
// The start-up entry point of the game data: builds the role, skill and equipment tables from
// <dataDir>/Text/Editor/ and registers them.
#include <string>
#include <vector>

#include "engine/core/node.h"

// Makes a node "TextAssetController" under `parent` (the current scene's root when null) with
// the controller and the three tables, builds them (InitData) and registers them (Init).
// Every fault is one message in `faults` and one error line of the log; false when there is
// any, and then no table is registered: the game cannot start without its data.
bool LoadGameTables(const std::string& dataDir, std::vector<std::string>& faults,
                    engine::Node* parent = nullptr);
