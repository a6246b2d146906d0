// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bitmap font made of layers cut out of pictures, described by a font
// descriptor (see FontData). A font instance picks the layers that fit its
// point size and tags; a layer with its own point size is drawn from a
// picture scaled to the font's size.

#include <memory>
#include <string>
#include <vector>

#include "framework/fonts/font_data.h"
#include "framework/fonts/paged_table.h"
#include "framework/graphics/font.h"

namespace Qorlu {

class MemoryImage;

// One layer as a font instance draws it.
struct ActiveFontLayer {
    ActiveFontLayer() = default;
    ActiveFontLayer(const ActiveFontLayer& other);
    ActiveFontLayer& operator=(const ActiveFontLayer& other);

    // Where the glyph of code lies in GetImage(); empty when it has none.
    Rect GlyphRect(uint32_t code) const;
    MemoryImage* GetImage() const { return scaled ? scaledImage.get() : baseLayer->image; }

    const FontLayer* baseLayer = nullptr;
    double ratio = 1.0;                        // scale of this layer's measures
    bool scaled = false;                       // glyphs come from scaledImage (null when too large to build)
    std::unique_ptr<MemoryImage> scaledImage;  // owned copy at the font's size
    PagedTable<Rect> scaledRects;              // glyph rectangles in scaledImage
};

class ImageFont : public Font {
public:
    // Loads the descriptor (through the archive, then the disk). A failed
    // load leaves a font without layers that draws nothing and measures 0;
    // GetErrorReport() then tells why, for the application to show.
    explicit ImageFont(const std::string& descriptorPath);
    // A font over data already loaded (shared, not copied).
    explicit ImageFont(std::shared_ptr<FontData> data);
    ImageFont(const ImageFont& other);
    ImageFont& operator=(const ImageFont&) = delete;
    ~ImageFont() override;

    // The metrics follow the current point size, scale and tags.
    int GetAscent() override;
    int GetAscentPadding() override;
    int GetDescent() override;
    int GetHeight() override;
    int GetLineSpacingOffset() override;
    int GetLineSpacing() override;

    int StringWidth(const std::wstring& text) override;
    int CharWidth(wchar_t ch) override;
    int CharWidthKern(wchar_t ch, wchar_t prev) override;
    // The clip is not used: the graphics' own clip applies to image fonts.
    void DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color, const Rect& clip) override;
    void DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                    const Rect& clip) override;
    Font* Duplicate() override;

    virtual void GenerateActiveFontLayers();
    // drawnRects (cleared first) receives every glyph's destination rectangle;
    // width the advance of the whole string.
    virtual void DrawStringEx(Graphics* g, int x, int y, const std::wstring& text, const Color& color, const Rect& clip,
                              std::vector<Rect>* drawnRects, int* width);
    virtual void DrawStringEx(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                              const Rect& clip, std::vector<Rect>* drawnRects, int* width);
    virtual void SetPointSize(int size);
    virtual int GetPointSize() { return pointSize; }
    virtual void SetScale(double newScale);
    virtual int GetDefaultPointSize() { return fontData->defaultPointSize; }
    virtual bool AddTag(const std::string& tag);
    virtual bool RemoveTag(const std::string& tag);
    virtual bool HasTag(const std::string& tag);
    // A define as text: a single value as written, a list as "(a, b, ...)";
    // empty when undefined.
    virtual std::wstring GetDefine(const std::string& name);
    // Rebuilds the active layers after a change of size, scale or tags.
    virtual void Prepare();

    bool IsLoaded() const { return fontData->initialized; }
    const std::wstring& GetErrorReport() const { return fontData->errorReport; }

    std::shared_ptr<FontData> fontData;
    int pointSize = 0;
    std::vector<std::wstring> tags;  // upper-cased
    bool activeListValid = false;
    std::vector<ActiveFontLayer> activeLayers;
    double scale = 1.0;
    bool forceScaledImagesWhite = false;

private:
    bool LayerFits(const FontLayer& layer) const;
    void BuildScaledImage(ActiveFontLayer& active) const;
    void DrawGlyphs(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                    std::vector<Rect>* drawnRects, int* width);
    uint32_t MapChar(wchar_t ch) const;
};

}  // namespace Qorlu
