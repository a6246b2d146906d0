// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the loading thread puts into the image cache. Each is listed
// once, under the resource name the game itself asks for (folder and file
// name without the extension, forward slashes), so that preloading serves
// the later requests: the loose files below a folder first, in sorted order,
// then the archive's pictures that the folder did not already provide.

#include <string>
#include <vector>

namespace Qorlu {

// Loose files: every non-hidden file below `folder` (hidden folders skipped)
// whose name contains ".png" or ".jpg". Archive entries of `pakPath`: names
// containing ".png", ".jpg", ".PNG" or ".JPG". A missing folder or archive
// adds nothing. Names are compared without regard to case, as the archive
// finds them.
std::vector<std::string> ListPicturesToPreload(const std::string& folder, const std::string& pakPath);

// "images\ui\a.png" -> "images/ui/a": what GetCachedImage is asked for.
std::string PictureResourceName(const std::string& fileName);

}  // namespace Qorlu
