/*
 * Sorts the children by height, every frame or at intervals of refreshGapTime. Update decides
 * when, arrangeMode picks which y counts, and both variants hand a y-reading function to
 * SortChildren, which rewrites the sibling indices.
 */
#include "kit/widgets/sibling_arranger.h"

#include <vector>

#include "engine/core/object.h"
#include "kit/tools/array_tools.h"

using engine::Node;
using engine::Ref;

void SiblingArranger::Update(float dt) {
    if (bRefreshEveryFrame) {
        UpdateChildrenSibling();
        return;
    }
    timeCount += dt;
    if (timeCount < refreshGapTime) return;
    // Subtracting keeps the remainder: with a gap of 0.1, a count of 0.13 leaves 0.03 toward the
    // next sort.
    timeCount -= refreshGapTime;
    UpdateChildrenSibling();
}

void SiblingArranger::UpdateChildrenSibling() {
    if (arrangeMode == Arrange_Mode::By_Basis_Pos_Y)
        UpdateChildrenSibling_By_Basis_PosY();
    else
        UpdateChildrenSibling_By_PosY();
}

// Collects children and heights first, since setting a sibling index shifts the others and would
// upset a walk over the live list.
template <class YOf>
void SiblingArranger::SortChildren(const YOf& yOf) {
    Node* own = node();
    std::vector<float> ys;
    std::vector<Ref<Node>> children;
    for (int i = 0; i < own->childCount(); ++i) {
        Node* child = own->GetChild(i);
        children.emplace_back(child);
        ys.push_back(yOf(*child));
    }
    // Highest first, so the lowest child ends up last and is drawn on top.
    ArrayTools::SortArray(ys, children,
                          [](const float& front, const float& behind) { return front < behind; });
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]) children[i]->SetSiblingIndex(static_cast<int>(i));
}

void SiblingArranger::UpdateChildrenSibling_By_PosY() {
    SortChildren([](const Node& n) { return n.anchoredPosition.y; });
}

void SiblingArranger::UpdateChildrenSibling_By_Basis_PosY() {
    SortChildren([](const Node& n) {
        // An unset function and a child without a basis position both fall through to the anchored
        // y.
        if (basisPositionOf)
            if (std::optional<engine::Vec2> p = basisPositionOf(n)) return p->y;
        return n.anchoredPosition.y;
    });
}
