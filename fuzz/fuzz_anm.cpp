// SPDX-License-Identifier: GPL-3.0-or-later
// Mesh animation files from arbitrary text: parsing, then playback in both
// directions and drawing the mesh.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/meshes/anm_file.h"
#include "game/meshes/mesh_animation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Qorlu;
    static MemoryImage screen, picture;
    static std::string path;
    // An empty path means this is the first call, so the shared images are built only once.
    if (path.empty()) {
        screen.Create(160, 120);
        screen.GetBits();
        picture.Create(16, 16);
        uint32_t* bits = picture.GetBits();
        for (int i = 0; i < 256; ++i) bits[i] = 0xFF000000u | uint32_t(i * 0x010203);
        picture.BitsChanged();
        // The process id keeps parallel fuzzing runs from writing the same file.
        path = "/tmp/fuzz_anm_" + std::to_string(::getpid()) + ".anm";
    }
    MeshAnimationData parsed;
    // The input is parsed directly first, then loaded again through the file layer below.
    ParseAnm(std::string_view(reinterpret_cast<const char*>(data), size), parsed);

    // The animation reads through the file layer and the cache.
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    // Clearing the cache makes MeshAnimation read this input rather than an earlier one stored at
    // the same path.
    ClearMeshAnimationCache();
    MeshAnimation mesh(path);
    mesh.SetOffset(20, 10);
    Graphics g(&screen);
    // 60 steps: direction reverses at step 30, looping stops at 45, and drawing happens at steps
    // 0, 15, 30 and 45.
    for (int i = 0; i < 60; ++i) {
        if (i == 30) mesh.SetDirection(-1);
        if (i == 45) mesh.SetLooping(false);
        mesh.Advance();
        // The mask keeps the alpha within 0 to 255 whatever Alpha returns.
        mesh.SetColour(Color(255, 255, 255, static_cast<int>(mesh.Alpha() * 255) & 0xFF));
        if (i % 15 == 0) mesh.Draw(g, &picture);
    }
    return 0;
}
