// Window-space meshes recognised as quads, and triangles cut to the window.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/geometry_clip.h"
#include "engine/render/image_mesh.h"
#include "engine/render/mesh_quads.h"
#include "engine/render/sprite_registry.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// Keeps the vertices in mesh order, so the mesh's own index list can be used with the result
// unchanged.
std::vector<SDL_Vertex> ToWindow(const engine::Mesh& mesh, const engine::Affine2& m) {
    std::vector<SDL_Vertex> out;
    for (const engine::UIVertex& v : mesh.vertices) {
        engine::Vec2 p = m.Apply(v.position);
        // Rounds to the nearest byte, so an alpha of 0.5 gives 127.5 and becomes 128. The cast
        // does not clamp, so colour components have to lie in 0 to 1.
        auto b = [](float c) { return Uint8(std::lround(c * 255)); };
        out.push_back({{p.x, p.y},
                       {b(v.color.r), b(v.color.g), b(v.color.b), b(v.color.a)},
                       {v.uv.x, v.uv.y}});
    }
    return out;
}

TEST(MeshQuads, ImagesOfQuadsAreRecognisedAndOtherShapesAreNot) {
    // Borders of 8 on a 32-pixel side leave a middle of 16 both ways, so none of the 3 x 3 slices
    // is empty and nine quads are expected.
    engine::Picture framed;
    framed.width = framed.height = 32;
    framed.pixels.assign(32 * 32, 0xffffffffu);
    for (int& b : framed.border)
        b = 8;
    struct Case {
        const char* what;
        Image::Type type;
        Image::Shape shape;
        const engine::Picture* picture;
        float angle;
        size_t quads;  // 0: not quads
    };
    for (const Case& c : {
             Case{"simple", Image::Type::Simple, Image::Shape::Rectangle, nullptr, 0, 1},
             Case{"simple, turned", Image::Type::Simple, Image::Shape::Rectangle, nullptr, 30, 1},
             Case{"nine-slice", Image::Type::Sliced, Image::Shape::Rectangle, &framed, 0, 9},
             Case{"ellipse", Image::Type::Simple, Image::Shape::Ellipse, nullptr, 0, 0},
         }) {
        SCOPED_TRACE(c.what);
        Image image;
        image.type = c.type;
        image.shape = c.shape;
        engine::Mesh mesh;
        engine::BuildImageMesh(image, {-50, -20, 100, 40}, c.picture, Color(1, 0, 0, 0.5f), mesh);
        const engine::Affine2 m = engine::Affine2::Translate({200, 100}) *
                                  engine::Affine2::Rotate(c.angle * engine::kDeg2Rad);
        std::vector<engine::MeshQuad> quads;
        // The expected count also says whether recognition should succeed: 0 stands for a refusal.
        // What a refusal leaves in quads is not checked.
        EXPECT_EQ(engine::FindMeshQuads(ToWindow(mesh, m), mesh.indices, quads), c.quads > 0);
        if (c.quads) {
            EXPECT_EQ(quads.size(), c.quads);
        }
    }
    // One corner of another colour (a gradient) is not one quad of one colour.
    Image image;
    engine::Mesh mesh;
    engine::BuildImageMesh(image, {0, 0, 10, 10}, nullptr, Color(1, 1, 1, 1), mesh);
    // Alpha stays at 1 and the corner does not move, so colour alone must cause the refusal.
    mesh.vertices[2].color = Color(0, 0, 0, 1);
    std::vector<engine::MeshQuad> quads;
    EXPECT_FALSE(engine::FindMeshQuads(ToWindow(mesh, {}), mesh.indices, quads));
    // Nor is a corner pulled out of line.
    mesh.vertices[2].color = Color(1, 1, 1, 1);
    // The colour was put back first, so only the 3-unit shift can make the shape fail.
    mesh.vertices[2].position.x += 3;
    EXPECT_FALSE(engine::FindMeshQuads(ToWindow(mesh, {}), mesh.indices, quads));
}

TEST(GeometryClip, TrianglesReachingFarOutAreCutToTheWindowWithTheirColoursCarriedOver) {
    const engine::PixelRect clip{0, 0, 100, 50};
    // A triangle from far left to far right, shaded black to white along x.
    std::vector<SDL_Vertex> v = {{{-1e6f, -1e6f}, {0, 0, 0, 255}, {0, 0}},
                                 {{1e6f, -1e6f}, {255, 255, 255, 255}, {1, 0}},
                                 {{0, 1e6f}, {128, 128, 128, 255}, {0.5f, 1}}};
    std::vector<int> idx = {0, 1, 2};
    // Corners a million units out are far past the margin of 64, which confirms that the input
    // really needs cutting.
    EXPECT_FALSE(engine::WithinRect(v, clip, 64));
    std::vector<SDL_Vertex> out;
    std::vector<int> outIdx;
    engine::ClipTriangles(v, idx, clip, out, outIdx);
    ASSERT_GE(outIdx.size(), 3u);
    // The small margin allows for float rounding where an edge is cut at the window's border.
    EXPECT_TRUE(engine::WithinRect(out, clip, 0.01f));
    double area = 0;
    // Each three indices form one triangle. Half the absolute cross product is its area whichever
    // way it winds, so pieces turned either way add up.
    for (size_t i = 0; i < outIdx.size(); i += 3) {
        const auto &a = out[size_t(outIdx[i])].position, &b = out[size_t(outIdx[i + 1])].position,
                   &c = out[size_t(outIdx[i + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, 100 * 50, 1);  // the whole window is inside the triangle
    // Colour and texture follow the position as they did across the whole triangle.
    auto bary = [&](SDL_FPoint p, double w[3]) {
        // Barycentric weights of p against the uncut triangle, which add up to 1. At a corner,
        // that corner's weight is 1 and the others are 0.
        const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position;
        // Worked in double because the determinant here is 2e6 * 2e6 = 4e12, and float would lose
        // too much in products of that size.
        const double det = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
        w[1] = (double(p.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (p.y - a.y)) / det;
        w[2] = (double(b.x - a.x) * (p.y - a.y) - double(p.x - a.x) * (b.y - a.y)) / det;
        w[0] = 1 - w[1] - w[2];
    };
    for (const SDL_Vertex& p : out) {
        double w[3];
        bary(p.position, w);
        // The corners have u of 0, 1 and 0.5. Window point (0, 0) has weights 0.25, 0.25 and 0.5,
        // so u is 0.25 + 0.25 = 0.5, and red is 63.75 + 64 = 127.75, within 1 of the byte 128.
        EXPECT_NEAR(p.tex_coord.x, w[1] + 0.5 * w[2], 1e-3);
        EXPECT_NEAR(p.color.r, 255 * w[1] + 128 * w[2], 1);
    }
    // Triangles wholly outside leave nothing.
    std::vector<SDL_Vertex> away = {{{200, 0}, {}, {}}, {{300, 0}, {}, {}}, {{250, 40}, {}, {}}};
    // The output vectors still hold the previous result, so an empty index list also shows that
    // the call discards old contents. The leftmost corner, at x = 200, is beyond the clip's right
    // edge at 100.
    engine::ClipTriangles(away, idx, clip, out, outIdx);
    EXPECT_TRUE(outIdx.empty());
}

}  // namespace
}  // namespace render_test
