// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading pictures by name: the file-type search and the separate alpha images.

#include <memory>
#include <string>

#include "framework/imageio/image_data.h"

namespace Qorlu {

class MemoryImage;

// A name with a known extension is loaded by that format only; a name without
// one tries ".tga", ".jpg", ".png", ".gif", ".j2k", ".jp2" in turn. With
// lookForAlpha, an alpha image "_name" (in the same folder) or else "name_"
// supplies the alpha channel from its blue component. Null when nothing loads.
std::unique_ptr<ImageData> GetImage(const std::string& fileName, bool lookForAlpha);

// GetImage with alpha images, as a MemoryImage whose filePath is `path`.
std::unique_ptr<MemoryImage> LoadImageFile(const std::string& path);

}  // namespace Qorlu
