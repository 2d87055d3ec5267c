#pragma once
// The pieces of play take their rungs from the one drawing-order ladder.
#include "game/core/depths.hpp"
