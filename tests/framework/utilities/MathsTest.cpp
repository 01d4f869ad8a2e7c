/*
 * Checks the small maths, colour, camera and mesh helpers against results that can be worked out
 * by hand. Values are compared exactly where the rounding itself is under test, and with a
 * tolerance where trigonometry or many small steps leave a residue. Helpers that work in place are
 * followed by a look at the variable they changed, so the order of calls inside a test matters,
 * while the tests share no variables with one another.
 */
#include "engine/graphics/Mesh.h"
#include "framework/utilities/graphics/CameraExtension.h"
#include "framework/utilities/graphics/ColorExtension.h"
#include "framework/utilities/graphics/HSBColor.h"
#include "framework/utilities/graphics/VertexHelper.h"
#include "framework/utilities/maths/MathfArithmeticProgression.h"
#include "framework/utilities/maths/MathfHelper.h"
#include "framework/utilities/maths/QuaternionExtension.h"
#include "framework/utilities/maths/RectExtension.h"
#include "framework/utilities/maths/Vector2Extension.h"
#include "framework/utilities/maths/Vector3Extension.h"

#include <gmock/gmock.h>

#include <climits>

namespace Zeph {
namespace {

namespace MathfHelper = Helpers::MathfHelper;
using testing::ElementsAre;

TEST(MathsTest, ScalarResultsAreExact) {
    using namespace MathfHelper;
    const std::array table{0.0f, 10.0f, 20.0f};
    // Both columns widen to double without loss, so floats must agree to the last bit. Halves go
    // to the even neighbour: 0.125 is 12.5 hundredths and becomes 0.12. Lerp rounds the same way
    // for int, 1.5 and 2.5 both giving 2, but cuts for long, where 1.5 gives 1. In the table, 0.75
    // of two gaps is 1.5 steps along, hence 15. Modulo adds the divisor to a negative remainder:
    // -1 + 3 = 2 and -1 - 3 = -4.
    const std::pair<double, double> rows[] = {
        {RoundToPrecision(0.125f, 2), 0.12f},
        {RoundToPrecision(1.005f, 2), 1},
        {RoundToPrecision(0.135f, 2), 0.14f},
        {RoundToPrecision(0.49999997f, 0), 1},
        {RoundToPrecision(-2.5f, -3), -2},
        {ApproximatelyScale(0.001f, -0.002f, 2), true},
        {Between(5.0f, 0.0f, 5.0f), true},
        {Between(5, 0, 5), false},
        {Modulo(-1, 3), 2},
        {Modulo(-1, -3), -4},
        {Modulo(INT_MIN, -1), 0},
        {Modulo(7, 0), 7},
        {MinMax(5, 10, 3), 3},
        {MinMax(2, 10, 3), 10},
        {Percentage(25.0f, 10.0f, 20.0f), 1.5},
        {MathfHelper::Lerp(0, 3, 0.5f), 2},
        {MathfHelper::Lerp(0, 5, 0.5f), 2},
        {MathfHelper::Lerp(0L, 3L, 0.5f), 1},
        {MathfHelper::Lerp(table, 0.75f), 15},
        {MathfHelper::Lerp(table, 1.5f), 20},
        {Herp(0, 1, 0.5f, 0), 0.75},
        {Herp(0.5f, 1), 1},
        {Berp(2, 4, 1), 4},
        {RoundToPrecision(Berp(0, 1, 0.6f), 2), 1.05f},
        {Pow(2, 31), INT_MIN},
        {Pow2N(32), 1},
        {MathfArithmeticProgression::CalculateRate(10, 1, 55), 1},
        // n · (n − 1) no longer fits 32 bits here.
        {MathfArithmeticProgression::CalculateRate(50'000, 0, 1'249'975'000), 1},
        {MathfArithmeticProgression::ApproximateNFromSum(1, 10, 55), 9},
        {MathfArithmeticProgression::ApproximateNFromSum(1, 10, 0), 1},
        {MathfArithmeticProgression::ApproximateNFromSum(1, -10, 55), 2},
    };
    for (const auto& row : rows) {
        // The row number counts from zero and comes from the element's address, so row has to stay
        // a reference into rows.
        EXPECT_EQ(row.first, row.second) << "row " << &row - rows;
    }

    float value = 1;
    float rest = 0;
    // 1 - 3 falls 2 below the lower bound, so value stops at 0 and the call reports true. The next
    // one fits, 0 + 4 = 4, and reports false, yet rest reads 2 after it: the result, not rest,
    // tells whether a call was cut short.
    EXPECT_TRUE(RestClampAdd(0, 10, value, rest, -3));
    EXPECT_FALSE(RestClampAdd(0, 10, value, rest, 4));
    EXPECT_EQ(Vector2(value, rest), Vector2(4, 2));
}

TEST(MathsTest, PlanarOperationsLeaveZAlone) {
    using namespace Vector3Extension;
    Vector3 v(1, 2, 3);
    EXPECT_EQ(Add(v, Vector2(1, 1)), Vector3(2, 3, 3));
    EXPECT_EQ(Sub(v, Vector3(1, 1, 1)), Vector3(0, 1, 3));
    EXPECT_EQ(Div(v, Vector2(2, 4)), Vector3(0.5f, 0.5f, 3));
    EXPECT_EQ(Compress({0.0005f, -0.0015f, 1.23456f}), Vector3(0, -0.002f, 1.235f));
    EXPECT_NEAR(glm::distance(Vector2Extension::Rotate({1, 0}, 90), Vector2(0, 1)), 0, 1e-6);

    // The value form neither clamps nor touches a variable handed to it; the in-place form does both.
    EXPECT_EQ(Vector3Extension::Lerp(v, Vector3(3), 1.5f), Vector3(4, 3.5f, 3));
    EXPECT_EQ(v, Vector3(1, 2, 3));
    LerpLocal(v, Vector2(5, 5), 1.5f);
    EXPECT_EQ(v, Vector3(5, 5, 3));
}

TEST(MathsTest, ASpringFollowsTheExactCurveWithinItsLimits) {
    constexpr float Step = 1 / 60.0f;
    float position = 0;
    float velocity = 0;
    for (int i = 0; i < 30; ++i) {
        position = MathfHelper::SmoothDamp(position, 1, velocity, 0.5f, Infinity, Step);
    }
    // Thirty steps make t = 0.5 s. A critically damped spring with smooth time 0.5 has the rate 2
    // / 0.5 = 4 and follows 1 - (1 + 4t) · e^(-4t), which is the expected value; the tolerance
    // covers the stepping.
    EXPECT_NEAR(position, 1 - 3 * std::exp(-2.0f), 0.002f);

    // A step of no time moves nothing, not even where the spring's sums would round away from the start.
    const float before = velocity;
    EXPECT_EQ(MathfHelper::SmoothDamp(position, 1, velocity, 0.5f, Infinity, 0), position);
    EXPECT_EQ(MathfHelper::SmoothDamp(0.1f, 1000, velocity, 0.5f, Infinity, 0), 0.1f);
    EXPECT_EQ(velocity, before);

    Vector2 fast(100, 0);
    // At a speed of 100 one step would shoot far past the target, so the spring stops on it and
    // drops its velocity.
    EXPECT_EQ(Vector2Extension::SmoothDamp({0, 0}, {1, 0}, fast, 1, Infinity, 0.1f), Vector2(1, 0));
    EXPECT_EQ(fast, Vector2(0));

    Vector3 point;
    Vector3 capped;
    for (int i = 0; i < 300; ++i) {
        Vector3Extension::SmoothDampLocal(point, Vector3(100), capped, 0.5f, 2, Step);
    }
    // Five seconds at speed 2 cover about 10 of the 173 units, so the spring still runs at its
    // limit. The limit holds for the length of the velocity, not for each axis.
    EXPECT_NEAR(glm::length(capped), 2, 0.05f);
}

TEST(MathsTest, RotationsTurnPoints) {
    const Quaternion quarter = QuaternionExtension::LookRotation2D({1, 1, 5}, {1, 3, 0});
    const std::array input{Vector3(1, 0, 7)};
    std::array<Vector3, 2> output;
    QuaternionExtension::MulSkipZ(output[0], quarter, input[0]);
    // Writing starts at index 1 and the second of the two points has no room. The first is already
    // stored when the exception comes, which is why output[1] can be checked below.
    EXPECT_THROW(QuaternionExtension::Mul(input, quarter, output, 1, 2), std::out_of_range);
    EXPECT_EQ(Vector3Extension::Compress(output[0]), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3Extension::Compress(output[1]), Vector3(0, 1, 7));
    EXPECT_EQ(QuaternionExtension::ToVector4(Quaternion()), Vector4(0, 0, 0, 1));
}

TEST(MathsTest, RectanglesMeetByTheirEdges) {
    using namespace Extensions::RectExtension;
    const Rect large{0, 0, 10, 10};
    EXPECT_TRUE(Intersect(large, {8, 8, 1, 1}));
    EXPECT_TRUE(Intersect(large, {11, 11, -2, -2}));
    EXPECT_FALSE(Intersect(large, {10, 0, 1, 1}));
    EXPECT_FALSE(Intersect(large, {-2, 0, 1, 1}));
    EXPECT_EQ(SetYMax(AddXMin(large, 3), 4), (Rect{3, 0, 7, 4}));
}

TEST(MathsTest, ColoursSurviveTheRoundTripThroughHue) {
    for (int i = 0; i < 200; ++i) {
        const Color color = ColorExtension::RandomWithAlpha();
        const Color error = HSBColor(color).ToColor() - color;
        EXPECT_NEAR(glm::length(Vector4(error.r, error.g, error.b, error.a)), 0, 1e-5);
    }
    EXPECT_FLOAT_EQ(HSBColor(Color{1, 0, 1, 1}).h, 300 / 360.0f);
    EXPECT_EQ(HSBColor::Lerp({0.9f, 1, 1}, {0.1f, 1, 1}, 0.5f).ToColor(), (Color{1, 0, 0, 1}));
    // Black has no hue or saturation of its own, so both come from the other colour and only the
    // brightness is blended.
    EXPECT_EQ(HSBColor::Lerp({0, 0, 0}, {0.5f, 1, 1}, 0.25f).ToString(), "H:0.5 S:1 B:0.25");

    // Channels are scaled by 255 and cut, not clamped: 382 is 17E, 127 is 7F and -255 is FFFFFF01.
    // Alpha is left out.
    EXPECT_EQ(ColorExtension::ToHex({1.5f, 0.5f, -1, 1}), "17E7FFFFFFF01");
    EXPECT_EQ(ColorExtension::FromArgb(0, 255, 0, 0), (Color{1, 0, 0, 0}));
    EXPECT_EQ(ColorExtension::LerpThroughWhite({}, Color::Black(), 0.75f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(MathsTest, FrustumFormulasAgree) {
    using namespace CameraExtension;
    EXPECT_FLOAT_EQ(GetFrustumHeight(5, 90), 10);
    EXPECT_FLOAT_EQ(GetFieldOfView(GetDistanceFromFrustumHeight(7, 40), 7), 40);
}

TEST(MathsTest, MeshesAreCombinedAndMoved) {
    Helpers::VertexHelper builder;
    builder.LoadFromMesh({.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, .Uv = {{}, {}, {}}, .Triangles = {0, 1, 2}});
    builder.Combine(builder);
    builder.Offset({1, 0, 0});
    // The offset comes first and is therefore scaled too: the last corner goes from (0, 1, 0) to
    // (1, 1, 0) and then to (2, 2, 5). The other order would end at x = 1.
    builder.Translate(Compose({0, 0, 5}, {}, Vector3(2)));
    EXPECT_THAT(builder.m_Indicies.ToArrayExact(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(builder.m_Positions.Last(), Vector3(2, 2, 5));

    // Texture coordinates keep their count when given fewer, so those missing read as zero.
    builder.SetUVs({{9, 9}});
    builder.AddVertFast({}, {5, 5});
    EXPECT_THAT(builder.m_Uv0S.ToArrayExact(),
                ElementsAre(Vector2(9, 9), Vector2(), Vector2(), Vector2(), Vector2(), Vector2(), Vector2(5, 5)));

    const Vector3* buffer = builder.m_Positions.Buffer.data();
    builder.SoftClear();
    builder.AddVertFast({});
    EXPECT_EQ(&builder.m_Positions.Last(), buffer);

    builder.Dispose();
    EXPECT_THROW(builder.AddTriangle(0, 1, 2), std::logic_error);
}

} // namespace
} // namespace Zeph
