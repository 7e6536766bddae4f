// The path things follow: through its knots, by share of length, in world space, clamped.
#include "engine/rendering/SplineContainer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/VectorMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/TestWorld.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct SplineFixture : ::testing::Test {
    testing::TestWorld world;
    SplineContainer* Make(std::vector<Vector3> knots, bool closed) {
        auto* spline = GameObject::Create("Track")->AddComponent<SplineContainer>();
        spline->knots = std::move(knots);
        spline->closed = closed;
        return spline;
    }
    // A closed square of side 2 around the origin, in the ground plane.
    SplineContainer* Square() {
        return Make({{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}, true);
    }
};

TEST_F(SplineFixture, AnOpenLineRunsFromItsFirstToItsLastKnotByShareOfLength) {
    SplineContainer* line = Make({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}}, false);
    EXPECT_NEAR(line->LocalLength(), 3, 1e-3f);
    ExpectNear(line->EvaluatePosition(0), {0, 0, 0});
    ExpectNear(line->EvaluatePosition(1), {0, 0, 3});
    // A third of the length is the second knot, though it ends the first of two segments.
    ExpectNear(line->EvaluatePosition(1.0f / 3), {0, 0, 1}, 5e-3f);
    ExpectNear(line->EvaluateTangent(0.5f), {0, 0, 1});
}

TEST_F(SplineFixture, AClosedPathPassesEveryKnotAndMeetsItsStartAtOne) {
    SplineContainer* square = Square();
    ExpectNear(square->EvaluatePosition(0), {1, 0, 1});
    ExpectNear(square->EvaluatePosition(1), {1, 0, 1});
    // By symmetry each knot is a quarter of the way on.
    ExpectNear(square->EvaluatePosition(0.25f), {1, 0, -1}, 5e-3f);
    ExpectNear(square->EvaluatePosition(0.5f), {-1, 0, -1}, 5e-3f);
    ExpectNear(square->EvaluatePosition(0.75f), {-1, 0, 1}, 5e-3f);
    // Round the corner the curve leaves the first knot heading between its neighbours.
    ExpectNear(square->EvaluateTangent(0),
               VectorMath::Normalized(Vector3(1, 0, -1) - Vector3(-1, 0, 1)));
}

TEST_F(SplineFixture, FractionsOutsideTheLapAreClamped) {
    SplineContainer* square = Square();
    ExpectNear(square->EvaluatePosition(-0.1f), square->EvaluatePosition(0));
    ExpectNear(square->EvaluatePosition(1.3f), square->EvaluatePosition(1));
}

TEST_F(SplineFixture, ItIsEvaluatedInWorldSpaceWithTheObjectsUp) {
    SplineContainer* square = Square();
    square->transform()->SetPosition({5, 1, 0});
    square->transform()->SetEulerAngles({0, 90, 0});
    square->transform()->SetLocalScale({2, 2, 2});
    Vector3 position, tangent, up;
    square->Evaluate(0.25f, position, tangent, up);
    ExpectNear(position, square->transform()->TransformPoint({1, 0, -1}), 1e-2f);
    ExpectNear(up, {0, 1, 0});
    EXPECT_NEAR(VectorMath::Magnitude(tangent), 1, 1e-4f);
    EXPECT_NEAR(tangent.y, 0, 1e-4f);
    // The knots are read again after they change.
    const float before = square->LocalLength();
    square->knots[1] = {3, 0, -1};
    ExpectNear(square->EvaluatePosition(0), square->transform()->TransformPoint({1, 0, 1}));
    EXPECT_GT(square->LocalLength(), before + 1);
}

TEST_F(SplineFixture, APathOfOneKnotOrNoneStandsStill) {
    SplineContainer* none = Make({}, true);
    none->transform()->SetPosition({1, 2, 3});
    ExpectNear(none->EvaluatePosition(0.5f), {1, 2, 3});
    ExpectNear(none->EvaluateTangent(0.5f), none->transform()->forward());
    SplineContainer* one = Make({{0, 1, 0}}, false);
    ExpectNear(one->EvaluatePosition(0.7f), {0, 1, 0});
    EXPECT_FALSE(std::isnan(one->LocalLength()));
}

}  // namespace
}  // namespace engine
