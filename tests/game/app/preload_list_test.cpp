// SPDX-License-Identifier: GPL-3.0-or-later
// The loading thread's list of pictures: each picture once, under the name
// the game asks the cache for, whether it lies loose, in the archive, or in
// both.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/pak/pak_format.h"
#include "game/app/preload_list.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// Each test runs in its own empty folder under the temporary directory, named by process id, and
// that folder is made the current directory so that the relative "images" folder and "main.pak"
// resolve inside it. TearDown changes back to the previous directory before removing the folder.
class PreloadListTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("qorlu-preload-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        // The game walks "images" relative to its data folder, as here.
        previous = fs::current_path();
        fs::current_path(root);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(root);
    }

    // The file holds one byte, and its parent folders are made first.
    void Loose(const std::string& relative) {
        fs::create_directories(fs::path(relative).parent_path());
        std::ofstream(relative) << "x";
    }
    // Each name becomes an archive entry of one byte, written to main.pak in the current folder. A
    // failed build is reported, but the test still goes on with whatever was written.
    std::string Pak(const std::vector<std::string>& names) {
        std::vector<PakSourceFile> files;
        for (const std::string& name : names) files.push_back({name, {'x'}, 0});
        std::vector<uint8_t> archive;
        std::string error;
        EXPECT_TRUE(BuildPakArchive(files, archive, error)) << error;
        const std::string path = "main.pak";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
        return path;
    }
    static std::string Folder() { return "images"; }

    fs::path root;
    fs::path previous;
};

// The packed "images\UI\B.PNG" is the loose b.png in other case and separators, so it is listed
// once, as "images/ui/b". The loose pictures come first in sorted order, then the one found only
// in the archive.
TEST_F(PreloadListTest, PicturesInBothPlacesAreListedOnceUnderTheirResourceName) {
    Loose("images/ui/b.png");
    Loose("images/ui/a.jpg");
    Loose("images/balls/ball.png");
    const std::string pak = Pak({"images\\ui\\a.jpg", "images\\UI\\B.PNG", "images\\only\\packed.png"});
    EXPECT_EQ(ListPicturesToPreload(Folder(), pak),
              (std::vector<std::string>{"images/balls/ball", "images/ui/a", "images/ui/b", "images/only/packed"}));
}

// Hidden folders and files, other extensions and upper-case loose extensions are all left out, and
// so are archive entries outside images. The archive's "images\x.JPG" is still kept as "images/x".
TEST_F(PreloadListTest, OnlyVisiblePicturesCount) {
    Loose("images/.hidden/a.png");
    Loose("images/ui/.b.png");
    Loose("images/ui/notes.txt");
    Loose("images/ui/mesh.anm");
    Loose("images/ui/upper.PNG");  // loose files go by lower-case extensions only
    Loose("images/ui/c.png");
    const std::string pak = Pak({"sounds\\a.ogg", "data\\levels\\level_1.xml", "images\\x.JPG"});
    EXPECT_EQ(ListPicturesToPreload(Folder(), pak), (std::vector<std::string>{"images/ui/c", "images/x"}));
}

// There is no images folder here at all, and a missing archive gives an empty list just as an
// unreadable one does.
TEST_F(PreloadListTest, MissingFolderAndArchiveGiveNothing) {
    EXPECT_TRUE(ListPicturesToPreload(Folder(), "none.pak").empty());
    std::ofstream("broken.pak") << "not an archive";
    EXPECT_TRUE(ListPicturesToPreload(Folder(), "broken.pak").empty());
}

// Only a dot in the last path part starts an extension, and only the last such dot. A name with no
// extension stays as it is.
TEST(PictureResourceNameTest, ExtensionGoesAndSlashesTurnForward) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"images\\ui\\a.png", "images/ui/a"}, {"images/ui/a.png", "images/ui/a"},
        {"images/v1.2/a", "images/v1.2/a"},  // a dot in a folder name is not an extension
        {"images/a.b.jpg", "images/a.b"},     {"a", "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureResourceName(c.file), c.name) << c.file;
}

}  // namespace
}  // namespace Qorlu
