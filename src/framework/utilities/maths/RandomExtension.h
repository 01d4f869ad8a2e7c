#pragma once

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "framework/Zeph.h"

#include <span>

/// Draws from the game's one random source.
namespace Zeph::RandomExtension {

using Random::Range;

/// From v.x to v.y.
float Range(Vector2 v);

/// True with a chance of so many in a hundred.
bool Percentage(float percentage);

bool Boolean();

/// 1 or -1.
int Sign();

/// From [min, minceil] or from [maxfloor, max], each half the time. A range that runs backwards is left out.
float Union(float min, float minceil, float maxfloor, float max);

/// From [min, max) without the number. The sides below and above it have the same chance whatever their lengths.
int Exclude(int min, int max, int excludedNumber);

/// From [min, max) without the numbers. Throws std::logic_error when that leaves none.
int Exclude(int min, int max, std::span<const int> excludedNumbers);

} // namespace Zeph::RandomExtension
