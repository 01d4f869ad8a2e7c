/*
 * Sums an arithmetic progression from its end terms and works back from a sum to a term count or a
 * step.
 */
#include "framework/utilities/maths/MathfArithmeticProgression.h"

#include <limits>

namespace Zeph::MathfArithmeticProgression {

float Sum(float a1, float an, int n) {
    return (a1 + an) * n * 0.5f;
}

int ApproximateNFromSum(float a1, float an, float sum, int startN) {
    if (!(sum > 0)) return startN - 1;
    const float mean = (a1 + an) * 0.5f;
    int n = startN;
    // The mean stays fixed as n grows: a mean of 2 and a sum of 10 stop at 4, since a fifth term
    // would reach 10.
    while (mean > 0 && n < std::numeric_limits<int>::max() && mean * (n + 1) < sum) {
        ++n;
    }
    return n;
}

float CalculateRate(int n, float a1, float sum) {
    // The long long 1 widens the product, which for an n of 50000 would not fit an int.
    return (sum + sum) / (n * (n - 1LL)) - (a1 + a1) / (n - 1);
}

} // namespace Zeph::MathfArithmeticProgression
