// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where particle systems and effect waves get their pictures. The game sets
// its application-wide image cache as the source; until then (tools, tests)
// pictures are loaded once into a cache of this module that lives until
// ClearParticleImages. Any thread may look up; the source is set before
// the first board starts effects.

#include <functional>
#include <string>

namespace Qorlu {

class Image;

// Path without extension -> image, or null when there is none. The source
// keeps ownership.
using ImageSource = std::function<Image*(const std::string& path)>;

void SetParticleImageSource(ImageSource source);
Image* GetParticleImage(const std::string& path);
// Empties the module's own cache (the images it handed out are deleted).
void ClearParticleImages();

}  // namespace Qorlu
