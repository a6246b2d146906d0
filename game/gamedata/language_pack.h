// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game reads in its language beyond the texts: the language's own
// copies of data files (data/lang/CODE/...) and of the pictures that carry
// words (images/lang/CODE/..., listed in data/lang/CODE/pictures.txt). A
// copy the language lacks is the English file, so a language's files are
// optional one by one.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Qorlu {

// The picture names of a language's list, one a line (the last line may
// lack its line break); a line that is no picture name is left out.
std::set<std::string> ParsePictureList(const std::vector<uint8_t>& bytes);

class LanguagePack {
public:
    // Switches to a language (a code of GameLanguages) and reads its list of
    // pictures; a missing or damaged list only means English pictures.
    void Use(const std::string& code);
    const std::string& Code() const { return code; }

    // The path to read for a data file: the language's copy when it exists.
    std::string File(const std::string& path) const;
    // The name to load for a picture name ("images/mainmenu/x"): the
    // language's copy when its list names the picture.
    std::string Picture(const std::string& name) const;

private:
    std::string code = "en";
    std::set<std::string> pictures;
};

}  // namespace Qorlu
