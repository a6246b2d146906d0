// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font of the platform, rendered by FreeType with antialiasing: the face
// is found by name through fontconfig (DejaVu Sans stands in for faces that
// are not installed). Used by the framework's own controls.

#include <memory>
#include <string>

#include "framework/graphics/font.h"

namespace Qorlu {

class SysFont : public Font {
public:
    // The software screen has no physical size to ask for, so the screen's
    // dots per inch are the conventional 96 as well.
    static constexpr int kDefaultDpi = 96;
    static constexpr int kScreenDpi = 96;
    static constexpr int kAnsiCharSet = 0;

    struct Description {
        std::string faceName;
        int pointSize = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        int charSet = kAnsiCharSet;  // kept for callers; FreeType covers all of Unicode
        int dpi = kDefaultDpi;
    };

    // ANSI character set at 96 dots per inch.
    SysFont(const std::string& faceName, int pointSize, bool bold = false, bool italic = false, bool underline = false);
    // Regular weight, neither italic nor underlined, at the screen's dots per inch.
    static std::unique_ptr<SysFont> ForScreen(const std::string& faceName, int pointSize, int charSet = kAnsiCharSet);
    explicit SysFont(const Description& description);
    SysFont(const SysFont&) = delete;
    SysFont& operator=(const SysFont&) = delete;
    ~SysFont() override;

    int StringWidth(const std::wstring& text) override;
    // The top of the text lies at y - ascent; drawn antialiased in the
    // colour (coverage times the colour's alpha, blended by the image's
    // normal rules), clipped to clip (destination pixels) and the graphics'
    // own clip.
    void DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color, const Rect& clip) override;
    // Drawn at the nearest whole pixel.
    void DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                    const Rect& clip) override;
    // A font of the same description and metrics, without shadow or bold simulation.
    Font* Duplicate() override;

    const Description& GetDescription() const { return description; }
    int GetPixelSize() const { return pixelSize; }
    // The family FreeType renders (the fallback when the face is missing);
    // empty when no face could be opened, in which case nothing is drawn.
    const std::string& GetFamily() const { return family; }

    bool drawShadow = false;
    bool simulateBold = false;

private:
    struct Renderer;
    struct TextCoverage;

    void RenderCoverage(const std::wstring& text, TextCoverage& out);

    Description description;
    int pixelSize = 0;
    std::string family;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace Qorlu
