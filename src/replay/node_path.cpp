#include "replay/node_path.h"

#include <vector>

#include "engine/core/node.h"
#include "kit/tools/number_parse.h"

namespace replay {

namespace {
// The name with its rank among the same-named siblings before it.
std::string Step(const engine::Node& n) {
    const engine::Node* parent = n.parent();
    int rank = 0;
    if (parent)
        for (int i = 0; i < parent->childCount(); ++i) {
            const engine::Node* sib = parent->GetChild(i);
            if (sib == &n) break;
            if (sib->name() == n.name()) ++rank;
        }
    // A name with "#" of its own always carries its rank, so the last "#" is ours.
    const bool ranked = rank > 0 || n.name().find('#') != std::string::npos;
    return ranked ? n.name() + "#" + std::to_string(rank) : n.name();
}
}  // namespace

std::string NodePath(const engine::Node& node) {
    std::vector<const engine::Node*> chain;
    for (const engine::Node* n = &node; n && n->parent(); n = n->parent())
        chain.push_back(n);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += Step(**it);
    }
    return out;
}

engine::Node* FindByPath(engine::Node& root, std::string_view path) {
    engine::Node* at = &root;
    while (!path.empty()) {
        // A name may hold "/" itself only at the cost of an ambiguous path; none of ours does.
        const size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        int rank = 0;
        if (const size_t hash = step.rfind('#'); hash != std::string_view::npos) {
            int32_t k = 0;
            if (kit::ParseInt(step.substr(hash + 1), k, kit::NumberText::Whole) && k >= 0) {
                rank = k;
                step = step.substr(0, hash);
            }
        }
        engine::Node* next = nullptr;
        for (int i = 0; i < at->childCount() && !next; ++i) {
            engine::Node* ch = at->GetChild(i);
            if (ch->name() == step && rank-- == 0) next = ch;
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

}  // namespace replay
