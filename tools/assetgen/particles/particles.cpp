#include "tools/assetgen/particles/particles.h"

#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

bool InManifest(const std::string& path) {
    for (const ManifestEntry& entry : Manifest())
        if (entry.path == path) return true;
    return false;
}

// A soft white dot with a bright core: the systems give it its colour.
void PaintParticlePicture(const AssetContext& ctx, const std::string& path) {
    Canvas c(32, 32);
    c.Glow(16, 16, 15, Rgba{1, 1, 1, 0.9f}, false);
    c.Glow(16, 16, 6, Rgba{1, 1, 1, 1}, false);
    WritePicture(ctx, path, c);
}

}  // namespace

void GenerateParticles(const AssetContext& ctx) {
    for (const ParticleDesign& design : ParticleDesigns()) {
        const std::vector<uint8_t> bytes = EncodePsi(design);
        ctx.WriteFile("particles/" + design.name + ".psi", bytes.data(), bytes.size());
        // The effects family paints the pictures the manifest lists; the
        // systems it does not list still need one.
        const std::string picture = "images/particles/" + design.name;
        if (!InManifest(picture)) PaintParticlePicture(ctx, picture);
    }
}

}  // namespace Qorlu
