/*
 * Turns an image's settings and a rectangle into coloured, textured triangles. BuildImageMesh
 * clears the mesh, then either hands a bordered sliced picture to BuildSlicedMesh or fits the
 * rectangle and works on an outline in 0..1 coordinates. That outline is emitted whole, clipped
 * along one axis, or replaced by a pie swept from the centre. Only on emission are the points
 * scaled to the rectangle, and the same points give the texture coordinates, so a partial fill
 * crops the picture instead of squeezing it.
 */
#include "engine/render/image_mesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sprite_registry.h"

namespace engine {

namespace {

// Being a multiple of 4, it lets a radial sweep from any of the four origins step through the same
// angles as the full ring.
constexpr int kEllipseSegments = 64;

// Points of the unfilled outline in normalised rectangle coordinates (0..1, y up).
std::vector<Vec2> Outline(Image::Shape shape) {
    if (shape == Image::Shape::Rectangle) return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<Vec2> ring;
    ring.reserve(kEllipseSegments);
    for (int i = 0; i < kEllipseSegments; ++i) {
        // Clockwise from the bottom, like the rectangle's corner order.
        float a = -kPi / 2 - 2 * kPi * static_cast<float>(i) / kEllipseSegments;
        ring.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    return ring;
}

// Keeps the part of a convex polygon where axis (0: x, 1: y) stays on the kept side of `limit`.
std::vector<Vec2> ClipAxis(const std::vector<Vec2>& poly, int axis, float limit, bool keepBelow) {
    // Points exactly on the limit count as inside, so clipping at an edge of the polygon keeps
    // that edge.
    auto inside = [&](Vec2 p) {
        float v = axis == 0 ? p.x : p.y;
        return keepBelow ? v <= limit : v >= limit;
    };
    std::vector<Vec2> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            float va = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
            // One end is inside and the other is not, so va and vb differ and the division is by a
            // nonzero value.
            float t = (limit - va) / (vb - va);
            out.push_back(Vec2::Lerp(a, b, t));
        }
    }
    return out;
}

// Where a ray from the centre at angle `deg` leaves the outline, in normalised coordinates.
Vec2 RadialBoundary(Image::Shape shape, float deg) {
    float r = deg * kDeg2Rad;
    Vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component pushes the unit circle out to the square: 45 degrees
    // becomes (1, 1), the upper-right corner.
    if (shape == Image::Shape::Rectangle) d = d / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + 0.5f * d.x, 0.5f + 0.5f * d.y};
}

float PositiveMod(float v, float m) {
    // fmod keeps the sign of v, so -45 modulo 360 comes out as -45 and is lifted to 315.
    float r = std::fmod(v, m);
    return r < 0 ? r + m : r;
}

// The swept pie, as a fan: the centre first, then the boundary in sweep order.
std::vector<Vec2> RadialFan(Image::Shape shape, int origin, bool clockwise, float amount) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[origin & 3];
    float sweep = amount * 360.f;
    float dir = clockwise ? -1.f : 1.f;
    std::vector<float> rel;  // angles after the start, in the sweep direction
    if (shape == Image::Shape::Rectangle) {
        for (float c : {45.f, 135.f, 225.f, 315.f}) {
            // Clockwise from the bottom (start -90), the lower-left corner at 225 gives -315,
            // hence 45: the first corner met. Without the corners as fan points, triangles would
            // cut across them.
            float r = PositiveMod(dir > 0 ? c - start : start - c, 360.f);
            // Strict bounds, because the two ends of the sweep are added to the fan separately.
            if (r > 0 && r < sweep) rel.push_back(r);
        }
        std::sort(rel.begin(), rel.end());
    } else {
        float step = 360.f / kEllipseSegments;
        for (float r = step; r < sweep; r += step)
            rel.push_back(r);
    }
    std::vector<Vec2> fan{{0.5f, 0.5f}, RadialBoundary(shape, start)};
    for (float r : rel)
        fan.push_back(RadialBoundary(shape, start + dir * r));
    fan.push_back(RadialBoundary(shape, start + dir * sweep));
    return fan;
}

// Fans out from the first point, so the polygon must be convex. Fewer than three points, as a clip
// may leave, add nothing. Texture v runs downwards while y runs up, hence the flip.
void EmitPolygon(const std::vector<Vec2>& poly, const Rect& r, Color color, Mesh& out) {
    if (poly.size() < 3) return;
    int32_t first = static_cast<int32_t>(out.vertices.size());
    for (Vec2 n : poly)
        out.AddVertex({r.x + n.x * r.width, r.y + n.y * r.height}, color, {n.x, 1 - n.y});
    for (int32_t i = 1; i + 1 < static_cast<int32_t>(poly.size()); ++i)
        out.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace

// Lays a 4 by 4 grid of vertices and fills its nine cells; corners keep their border size while
// the edges and middle stretch. Borders are ordered left, bottom, right, top. Vertices are
// appended, so indices start from the current count.
void BuildSlicedMesh(const Rect& r, const Picture& pic, float unitsPerPixel, Color color,
                     Mesh& out) {
    float pw = static_cast<float>(pic.width), ph = static_cast<float>(pic.height);
    float bl = pic.border[0] * unitsPerPixel, bb = pic.border[1] * unitsPerPixel;
    float br = pic.border[2] * unitsPerPixel, bt = pic.border[3] * unitsPerPixel;
    // Borders wider than the rectangle shrink together rather than overlap.
    if (bl + br > r.width && bl + br > 0) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so 15 and 5. The texture coordinates
        // still span the full borders, which are drawn squashed.
        float k = r.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
        float k = r.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    const float us[4] = {0, pic.border[0] / pw, 1 - pic.border[2] / pw, 1};
    const float vs[4] = {1, 1 - pic.border[1] / ph, pic.border[3] / ph, 0};
    int32_t first = static_cast<int32_t>(out.vertices.size());
    for (int ix = 0; ix < 4; ++ix)
        for (int iy = 0; iy < 4; ++iy)
            out.AddVertex({xs[ix], ys[iy]}, color, {us[ix], vs[iy]});
    auto at = [first](int ix, int iy) { return first + ix * 4 + iy; };
    for (int ix = 0; ix < 3; ++ix)
        for (int iy = 0; iy < 3; ++iy) {
            out.AddTriangle(at(ix, iy), at(ix, iy + 1), at(ix + 1, iy + 1));
            out.AddTriangle(at(ix + 1, iy + 1), at(ix + 1, iy), at(ix, iy));
        }
}

// Shrinks one side to the picture's ratio and shares the freed space by the pivot. A 200x100
// picture in a 100x100 rectangle becomes 50 high, raised by 25 for a pivot of 0.5. Empty sizes
// return the rectangle unchanged, avoiding division by zero.
Rect PreserveAspectRect(const Rect& rect, Vec2 pictureSize, Vec2 pivot) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    float pictureRatio = pictureSize.x / pictureSize.y;
    float rectRatio = rect.width / rect.height;
    Rect r = rect;
    if (pictureRatio > rectRatio) {
        r.height = rect.width / pictureRatio;
        r.y += (rect.height - r.height) * pivot.y;
    } else {
        r.width = rect.height * pictureRatio;
        r.x += (rect.width - r.width) * pivot.x;
    }
    return r;
}

void BuildImageMesh(const Image& image, const Rect& rect, const Picture* picture, Color color,
                    Mesh& out) {
    out.Clear();
    Image::Shape shape = picture ? Image::Shape::Rectangle : image.shape;
    // A sliced picture with no borders falls through and is stretched as one quad.
    if (image.type == Image::Type::Sliced && picture &&
        (picture->border[0] | picture->border[1] | picture->border[2] | picture->border[3])) {
        float unitsPerPixel = image.pixelsPerUnit > 0 ? 100.f / image.pixelsPerUnit : 1.f;
        BuildSlicedMesh(rect, *picture, unitsPerPixel, color, out);
        return;
    }
    Rect r = rect;
    if (image.preserveAspect && picture && image.type != Image::Type::Sliced) {
        // The rectangle is relative to the node's pivot, so the pivot can be recovered from it: x
        // = -50 with width 100 gives 0.5.
        Vec2 pivot{rect.width != 0 ? -rect.x / rect.width : 0.5f,
                   rect.height != 0 ? -rect.y / rect.height : 0.5f};
        r = PreserveAspectRect(
            rect, {static_cast<float>(picture->width), static_cast<float>(picture->height)}, pivot);
    }
    if (image.type != Image::Type::Filled || image.fillAmount >= 1) {
        EmitPolygon(Outline(shape), r, color, out);
        return;
    }
    float amount = Clamp01(image.fillAmount);
    // Nothing to fill; the mesh stays empty, having been cleared above.
    if (amount <= 0) return;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            // Filling 0.25 from origin 1 keeps x from 0.75 up; any other origin keeps x up to
            // 0.25.
            EmitPolygon(image.fillOrigin == 1 ? ClipAxis(Outline(shape), 0, 1 - amount, false)
                                              : ClipAxis(Outline(shape), 0, amount, true),
                        r, color, out);
            break;
        case Image::FillMethod::Vertical:
            EmitPolygon(image.fillOrigin == 1 ? ClipAxis(Outline(shape), 1, 1 - amount, false)
                                              : ClipAxis(Outline(shape), 1, amount, true),
                        r, color, out);
            break;
        // Past half a turn the pie is not convex, but fanning from its centre, the first point,
        // still covers it exactly.
        case Image::FillMethod::Radial360: {
            std::vector<Vec2> fan = RadialFan(shape, image.fillOrigin, image.fillClockwise, amount);
            int32_t first = static_cast<int32_t>(out.vertices.size());
            for (Vec2 n : fan)
                out.AddVertex({r.x + n.x * r.width, r.y + n.y * r.height}, color, {n.x, 1 - n.y});
            for (int32_t i = 1; i + 1 < static_cast<int32_t>(fan.size()); ++i)
                out.AddTriangle(first, first + i, first + i + 1);
            break;
        }
    }
}

}  // namespace engine
