#pragma once

/// Formulas on progressions whose terms run from a1 to an in equal steps.
namespace Zeph::MathfArithmeticProgression {

float Sum(float a1, float an, int n);

/// The largest number of terms, from startN up, whose sum stays below the given one. A progression that never gets
/// there answers startN, and a sum that is not positive startN - 1.
int ApproximateNFromSum(float a1, float an, float sum, int startN = 2);

/// The step with which n terms from a1 on add up to the sum.
float CalculateRate(int n, float a1, float sum);

} // namespace Zeph::MathfArithmeticProgression
