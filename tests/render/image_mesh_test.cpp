// The image's triangles: nine-slice borders, kept proportions and the vertex hooks.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/image_mesh.h"
#include "engine/render/sprite_registry.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Mesh;
using engine::Rect;

// An opaque white picture with the same border on all four sides. The colour is of no interest
// here; the size and borders drive the mesh.
engine::Picture Framed(int w, int h, int border) {
    engine::Picture p;
    p.width = w;
    p.height = h;
    // The cast comes before the multiplication, so the product is computed as size_t and not as
    // int.
    p.pixels.assign(size_t(w) * h, 0xffffffffu);
    for (int& b : p.border)
        b = border;
    return p;
}

// The set sorts the values and merges exact duplicates, so vertices of one column must carry the
// very same float to count once.
std::vector<float> DistinctX(const Mesh& m) {
    std::set<float> xs;
    for (auto& v : m.vertices)
        xs.insert(v.position.x);
    return {xs.begin(), xs.end()};
}

// A 16 pixel border is 16 units wide at 100 pixels per unit and 8 at 200. At width 20 the two
// borders would need 32, so each shrinks to 10 and the inner columns meet at 0, leaving three
// distinct x values.
TEST(ImageMesh, SlicedKeepsItsBordersAndShrinksThemOnlyWhenTheyDoNotFit) {
    struct Case {
        float width, pixelsPerUnit;
        std::vector<float> xs;
    };
    engine::Picture pic = Framed(64, 64, 16);
    for (Case c : {Case{400, 100, {-200, -184, 184, 200}}, Case{400, 200, {-200, -192, 192, 200}},
                   Case{20, 100, {-10, 0, 10}}}) {
        engine::Image image;
        image.type = engine::Image::Type::Sliced;
        image.pixelsPerUnit = c.pixelsPerUnit;
        Mesh mesh;
        engine::BuildImageMesh(image, Rect{-c.width / 2, -50, c.width, 100}, &pic, Color::white(),
                               mesh);
        // A 4 x 4 grid of vertices and nine quads of two triangles each, even when the middle
        // column has no width.
        EXPECT_EQ(mesh.vertices.size(), 16u);
        EXPECT_EQ(mesh.indices.size(), 9u * 6u);
        EXPECT_EQ(DistinctX(mesh), c.xs) << c.width << " at " << c.pixelsPerUnit;
        // The border columns take the picture's border columns (16 of 64 pixels).
        if (c.xs.size() == 4)
            for (auto& v : mesh.vertices) {
                // The texture split stays at 16 / 64 whatever the drawn border width. The shrunken
                // case is left out because its two inner columns share x 0 but not u.
                if (v.position.x == c.xs[1]) {
                    EXPECT_FLOAT_EQ(v.uv.x, 0.25f);
                }
                if (v.position.x == c.xs[2]) {
                    EXPECT_FLOAT_EQ(v.uv.x, 0.75f);
                }
            }
    }
}

// The picture grows or shrinks by the smaller of the two side ratios, and the pivot shares out the
// spare room. A 100 x 50 picture in 100 x 300 keeps its size and leaves 250: pivot y 0.5 puts it
// at 125, pivot y 1 at 250. A picture of size 0 gives the whole rectangle back.
TEST(ImageMesh, PreserveAspectFitsThePictureByThePivot) {
    struct Case {
        Rect rect;
        engine::Vec2 picture, pivot;
        Rect expected;
    };
    for (Case c : {Case{{0, 0, 200, 100}, {50, 50}, {0.5f, 0.5f}, {50, 0, 100, 100}},
                   Case{{0, 0, 200, 100}, {50, 50}, {0, 0}, {0, 0, 100, 100}},
                   Case{{0, 0, 100, 300}, {100, 50}, {0.5f, 0.5f}, {0, 125, 100, 50}},
                   Case{{0, 0, 100, 300}, {100, 50}, {0.5f, 1}, {0, 250, 100, 50}},
                   Case{{0, 0, 100, 100}, {0, 0}, {0.5f, 0.5f}, {0, 0, 100, 100}}}) {
        Rect r = engine::PreserveAspectRect(c.rect, c.picture, c.pivot);
        EXPECT_EQ(r, c.expected) << r.x << " " << r.y << " " << r.width << " " << r.height;
    }
}

// An image that mirrors its own vertices, and a modifier component doing the same.
class MirroredImage : public engine::Image {
    INKBLADE_COMPONENT(MirroredImage)
  public:
    // Flips about local x 0. That mirrors the bar in place only because its rectangle is centred
    // there, so a fill on -200 to -100 moves to 100 to 200.
    void ModifyMesh(Mesh& mesh) const override {
        for (auto& v : mesh.vertices)
            v.position.x = -v.position.x;
    }
};

class Mirror : public engine::MeshModifier {
    INKBLADE_COMPONENT(Mirror)
  public:
    // A separate hook from the image's own: it belongs to another component on the node and,
    // unlike that one, is not const.
    void ModifyMesh(Mesh& mesh) override {
        for (auto& v : mesh.vertices)
            v.position.x = -v.position.x;
    }
};

// Either hook alone moves the red quarter to the right. With both, the two flips cancel and it is
// back on the left, which would fail if one hook were skipped or replaced the other.
TEST(Drawer, VertexHooksEditTheBuiltMesh) {
    struct Case {
        bool subclass, modifier;
        bool leftFilled;
    };
    for (Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false},
                   Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.subclass << c.modifier);
        Canvas canvas;
        Node* n = canvas.root()->CreateChild("Bar");
        n->sizeDelta = {400, 100};
        engine::Image* image =
            c.subclass ? n->AddComponent<MirroredImage>() : n->AddComponent<engine::Image>();
        image->color = Color(1, 0, 0, 1);
        image->type = engine::Image::Type::Filled;
        image->fillAmount = 0.25f;  // the left quarter
        if (c.modifier) n->AddComponent<Mirror>();
        canvas.Draw();
        // Offsets of 150 either side of the centre fall in the middle of the outer quarters, which
        // span 100 to 200.
        EXPECT_TRUE(Near(canvas.AtCanvas(540 - 150, 960), c.leftFilled ? kRed : kPaper));
        EXPECT_TRUE(Near(canvas.AtCanvas(540 + 150, 960), c.leftFilled ? kPaper : kRed));
    }
}

}  // namespace
}  // namespace render_test
