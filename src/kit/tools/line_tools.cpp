/*
 * Segment tests built on the sign of the cross product. Cheap rejections by bounding box and by
 * parallel lines come first, then the side tests, and the crossing point is computed only for
 * segments that passed them.
 */
#include "kit/tools/line_tools.h"

using engine::Vec2;

bool LineTools::IsFarAway(const Line& la, const Line& lb) {
    return la.Right() < lb.Left() || lb.Right() < la.Left() || la.Top() < lb.Bottom() ||
           lb.Top() < la.Bottom();
}

// An exact comparison with no tolerance; a zero-length segment counts as parallel to everything.
bool LineTools::IsParellel(const Line& la, const Line& lb) {
    return VectorTools::Cross(la.Segment(), lb.Segment()) == 0;
}

bool LineTools::IsCollinear(const Line& la, const Line& lb) {
    return IsParellel(la, lb) && VectorTools::Cross(lb.start - la.start, la.Segment()) == 0;
}

bool LineTools::IsParellelNotCollinear(const Line& la, const Line& lb) {
    return IsParellel(la, lb) && !IsCollinear(la, lb);
}

bool LineTools::isIntersect(const Line& la, const Line& lb) {
    // The box test also settles collinear segments: (0,0)-(1,0) and (2,0)-(3,0) give four zero
    // products below and would otherwise count as meeting.
    if (IsFarAway(la, lb) || IsParellelNotCollinear(la, lb)) return false;
    Vec2 da = la.Segment(), db = lb.Segment();
    float a1 = VectorTools::Cross(da, lb.start - la.start);
    float a2 = VectorTools::Cross(da, lb.end - la.start);
    float b1 = VectorTools::Cross(db, la.start - lb.start);
    float b2 = VectorTools::Cross(db, la.end - lb.start);
    // Each segment's ends must lie on opposite sides of the other's line, or on it.
    return a1 * a2 <= 0 && b1 * b2 <= 0;
}

namespace {
bool OnSegment(Vec2 p, const Line& l) {
    return p.x >= l.Left() && p.x <= l.Right() && p.y >= l.Bottom() && p.y <= l.Top();
}
}  // namespace

Vec2 LineTools::GetCrossPoint(const Line& la, const Line& lb) {
    if (!isIntersect(la, lb)) return {0, 0};
    Vec2 db = lb.Segment();
    // Too short to give a direction; as the segments meet, its start stands for the point.
    if (db.Length() <= 0.00001f) return lb.start;
    Vec2 u = db.Normalized();
    Vec2 da = la.Segment();
    float denominator = VectorTools::Cross(u, da);
    if (denominator == 0) {
        // Collinear and overlapping: any shared point answers; take an end point on the other.
        for (Vec2 p : {lb.start, lb.end})
            if (OnSegment(p, la)) return p;
        // Neither end of lb is on la, so la lies within lb.
        return la.start;
    }
    // lb.start + t·u lies on la's line when cross(lb.start − la.start + t·u, da) = 0.
    float t = VectorTools::Cross(la.start - lb.start, da) / denominator;
    return lb.start + u * t;
}
