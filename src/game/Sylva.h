#pragma once

#include "framework/Zeph.h"

/// The game. It speaks the vocabulary of both layers below it unqualified.
namespace Sylva {
using namespace Zeph;
}
