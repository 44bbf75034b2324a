// The grid's answers equal those of a scan over every point, inside its bounds and outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "map/api/role_spatial_grid.h"

namespace {

using engine::Vec2;

TEST(RoleSpatialGrid, QueriesFindExactlyWhatAFullScanFinds) {
    engine::Random::InitState(3);
    // Indices stand in for the roles: the cell logic does not care what it carries.
    SpatialGrid<size_t> grid;
    grid.Reset({-1000, -2000, 2000, 4000}, 256);
    std::vector<Vec2> points;
    for (int i = 0; i < 3000; ++i) {
        // Some beyond the bounds (birth bands), a few exactly on cell edges.
        Vec2 p{engine::Random::Range(-1400.f, 1400.f), engine::Random::Range(-2400.f, 2400.f)};
        if (i % 100 == 0) p = {-1000 + 256.f * static_cast<float>(i % 7), 0};
        points.push_back(p);
    }
    for (size_t i = 0; i < points.size(); ++i)
        grid.Add(points[i], i);
    grid.Build();
    ASSERT_EQ(grid.size(), points.size());

    struct Query {
        Vec2 center;
        float radius;
    } queries[] = {{{0, 0}, 300},  {{-1000, 0}, 256}, {{1300, 2300}, 500},
                   {{0, 0}, 5000}, {{-744, 0}, 0},    {{5000, 5000}, 10}};
    for (auto q : queries) {
        std::vector<size_t> fromGrid, fromScan;
        grid.ForEachInRadius(q.center, q.radius, [&](const SpatialGrid<size_t>::Entry& e) {
            fromGrid.push_back(e.role);
        });
        for (size_t i = 0; i < points.size(); ++i)
            if ((points[i] - q.center).SqrLength() <= q.radius * q.radius) fromScan.push_back(i);
        std::sort(fromGrid.begin(), fromGrid.end());
        EXPECT_EQ(fromGrid, fromScan) << q.center.x << ", " << q.center.y << " r " << q.radius;
    }
}

}  // namespace
