// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Art and sound the widgets sample makes for itself, so that it needs no data
// files: a short beep written as a WAV file, and the slider's pictures.

#include <memory>
#include <string>

namespace Qorlu {

class MemoryImage;

// Writes a 16-bit mono WAV beep of `ms` milliseconds at `hz`; false on failure.
bool WriteBeepWav(const std::string& path, int hz, int ms);

// Three 8 x 8 cells side by side: the rounded left end, the middle and the
// rounded right end of a slider track.
std::unique_ptr<MemoryImage> MakeSliderTrack();
// A 12 x 20 raised knob.
std::unique_ptr<MemoryImage> MakeSliderThumb();

}  // namespace Qorlu
