#pragma once
// A node named by its path from the scene's root: the names down the tree joined by "/", each
// with "#k" when it is the k-th (from 0) of its siblings of that name and k > 0 (or the name
// holds a "#" itself). The same scene
// built the same way gives every node the same path, so a recording can name a button.
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace replay {

std::string NodePath(const engine::Node& node);
// The node at `path` under `root` (`root` itself is not named in it); nullptr when none is.
engine::Node* FindByPath(engine::Node& root, std::string_view path);

}  // namespace replay
