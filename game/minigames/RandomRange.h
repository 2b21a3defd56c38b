#pragma once

// The mini-games' random whole number from a to b, both included: a + (r mod (b - a + 1)) with r
// the engine's arc4random, taken unsigned, so a seeded engine replays a game.
int RangeRand(const int& a, const int& b);
