/*
 * Checks the easing functions at known points, and the curves and gradients that an asset reads
 * from JSON. CurveSample is there only to hold them, so that one loaded file covers every written
 * form.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Gradient.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "support/EngineTest.h"

namespace {

struct CurveSample final : Asset {
    static void Describe(Schema<CurveSample>& schema) {
        schema.Field("curves", &CurveSample::curves);
        schema.Field("gradient", &CurveSample::gradient);
    }
    std::vector<Curve> curves;
    Gradient gradient;
};

using CurveTest = EngineTest;

// Relies on Step being the last ease in the enum, as the loop stops before it. Neighbouring
// points, 0.001 apart, may differ by at most 0.05, which a sudden jump would exceed.
TEST(EaseTest, EveryEaseButStepRunsFromZeroToOneWithoutAJump) {
    for (int i = 0; i < static_cast<int>(Ease::Step); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05f) << NameOf(ease);
        }
    }
    EXPECT_EQ(NameOf(Ease::Step), "Step");
    // The default ease gives 1 - 0.5 * 0.5 = 0.75 halfway, InOutCubic at 0.25 gives 4 * 0.25^3 =
    // 0.0625, and OutBack goes past 1 before it settles.
    EXPECT_FLOAT_EQ(Eased(Ease{}, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(CurveTest, ReadsEveryFormAndClampsOutsideItsKeys) {
    TypeRegistry::Get().Add<CurveSample>();
    AddContent("Sample.json", R"({"class": "CurveSample", "gradient": ["#000000", "#ffffff00"],
        "curves": [2, "InQuad", [0, 4, 0], [[1, 10], [3, 20, "InQuad"]]]})");
    const auto& sample = Assets::Get<CurveSample>("Sample");
    // A lone number is constant and a lone ease runs from 0 to 1. Plain values are spread evenly,
    // so [0, 4, 0] has its 4 at 0.5 and is back to 2 at 0.75. In the last curve, 2 is halfway
    // between the keys at 1 and 3, where InQuad gives 0.25: 10 + 0.25 * 10 = 12.5.
    EXPECT_EQ(sample.curves[0].Evaluate(7), 2);
    EXPECT_EQ(sample.curves[1].Evaluate(0.5f), 0.25f);
    EXPECT_EQ(sample.curves[2].Evaluate(0.75f), 2);
    EXPECT_EQ(sample.curves[3].Evaluate(0), 10);
    EXPECT_EQ(sample.curves[3].Evaluate(2), 12.5f);
    EXPECT_EQ(sample.curves[3].Evaluate(9), 20);
    EXPECT_EQ(sample.gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

}  // namespace
