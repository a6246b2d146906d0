// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How often this test program has asked for memory: the global operator
// new of the program counts each request (allocation_count.cpp), so a test
// can hold a path of the game to allocating nothing.

namespace Qorlu::test {

// Requests through operator new (single or array) since the program began.
long AllocationsSoFar();

}  // namespace Qorlu::test
