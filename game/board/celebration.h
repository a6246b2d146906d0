// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fireworks over a won level, with the salute's sound while they last.

namespace Qorlu {

class BoardServices;
class Field;

class Celebration {
public:
    Celebration(BoardServices& services, Field& field) : services(services), field(field) {}

    // One update of play; on: the level is being celebrated now.
    void Update(bool on);

private:
    BoardServices& services;
    Field& field;
    bool saluteRunning = false;
    float fireworkTimer = 0;
};

}  // namespace Qorlu
