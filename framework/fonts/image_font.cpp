// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/image_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_data.h"
#include "framework/util/codepage.h"

namespace Qorlu {

namespace {

// Font measures come from descriptor data; keeping them well inside the int
// range lets sums of a few thousand glyphs never overflow.
constexpr double kMeasureLimit = double(1 << 30);

int Trunc(double value) {
    // NaN is the only value unequal to itself. Other values clamp to plus or minus 2^30, so 1e12
    // becomes 1073741824.
    if (!(value == value)) return 0;  // NaN
    return int(std::clamp(value, -kMeasureLimit, kMeasureLimit));
}

int ClampToInt(int64_t value) { return int(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Text colour through a layer's multiply and add, each channel capped.
int LayerChannel(int mult, int text, int add) {
    // For example, mult 128, text 200, add 10: 128*200/255 = 100, plus 10 gives 110. Results above
    // 254 become 255, and negatives become 0.
    int value = mult * text / 255 + add;
    return value > 254 ? 255 : std::max(value, 0);
}

Color LayerColor(const FontLayer& layer, const Color& text) {
    return Color(LayerChannel(layer.colorMult.red, text.red, layer.colorAdd.red),
                 LayerChannel(layer.colorMult.green, text.green, layer.colorAdd.green),
                 LayerChannel(layer.colorMult.blue, text.blue, layer.colorAdd.blue),
                 LayerChannel(layer.colorMult.alpha, text.alpha, layer.colorAdd.alpha));
}

// The glyphs of one string are queued into 256 buckets by stacking order
// and drawn bucket by bucket, so that e.g. a shadow layer lies under every
// face glyph of the string. The pool is shared by all fonts and guarded,
// since the loading thread may draw text too.
constexpr int kMaxGlyphCommands = 4096;
constexpr int kBucketCount = 256;

struct GlyphCommand {
    MemoryImage* image = nullptr;
    float x = 0;
    float y = 0;
    Rect src;
    Color color;
    int drawMode = -1;
    // Index of the next command in the same bucket; -1 ends the chain.
    int next = -1;
};

// A fixed pool with a singly linked list per bucket. Push appends at the tail, so the glyphs in
// one bucket draw in the order they were queued.
struct GlyphQueue {
    std::mutex lock;
    std::array<GlyphCommand, kMaxGlyphCommands> pool;
    std::array<int, kBucketCount> head;
    std::array<int, kBucketCount> tail;
    int count = 0;

    void Clear() {
        head.fill(-1);
        tail.fill(-1);
        count = 0;
    }
    void Push(int bucket, const GlyphCommand& command) {
        // The caller must keep count below kMaxGlyphCommands; DrawGlyphs checks there is room for
        // a whole character first.
        int index = count++;
        pool[index] = command;
        pool[index].next = -1;
        if (tail[bucket] < 0)
            head[bucket] = index;
        else
            pool[tail[bucket]].next = index;
        tail[bucket] = index;
    }
};

GlyphQueue& SharedGlyphQueue() {
    // Made on first use and shared by every ImageFont.
    static GlyphQueue queue;
    return queue;
}

// Zero offsets, width and order stand in for codes a layer has no data for.
const CharData kNoCharData;

// --- Scaling glyph pictures --------------------------------------------------

// Averages n x n bilinear samples per destination pixel (n grows as the
// glyph shrinks, so that downscaling does not drop thin strokes), in
// premultiplied alpha so that transparent pixels do not darken edges.
void ResampleGlyph(const uint32_t* srcBits, int srcStride, const Rect& src, uint32_t* dstBits, int dstStride, int dstX,
                   int dstY, int dstW, int dstH) {
    if (src.IsEmpty() || dstW <= 0 || dstH <= 0) return;
    const double stepX = double(src.width) / dstW;
    const double stepY = double(src.height) / dstH;
    // Samples per axis: the larger step rounded up, within 1..8. A 40-pixel glyph drawn at 10 has
    // step 4, so 4x4 = 16 samples per destination pixel.
    const int samples = std::clamp(int(std::ceil(std::max(stepX, stepY))), 1, 8);
    auto fetch = [&](int x, int y) { return srcBits[size_t(src.y + y) * srcStride + src.x + x]; };

    for (int dy = 0; dy < dstH; ++dy) {
        for (int dx = 0; dx < dstW; ++dx) {
            double sum[4] = {0, 0, 0, 0};  // premultiplied r, g, b and alpha
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    // Sample points spread evenly inside the destination pixel; the -0.5 shifts
                    // them into source pixel-centre coordinates.
                    double fx = (dx + (sx + 0.5) / samples) * stepX - 0.5;
                    double fy = (dy + (sy + 0.5) / samples) * stepY - 0.5;
                    // Clamping keeps samples inside the glyph's rect, so neighbouring glyphs in
                    // the same picture never bleed in.
                    fx = std::clamp(fx, 0.0, double(src.width - 1));
                    fy = std::clamp(fy, 0.0, double(src.height - 1));
                    int x0 = int(fx);
                    int y0 = int(fy);
                    int x1 = std::min(x0 + 1, src.width - 1);
                    int y1 = std::min(y0 + 1, src.height - 1);
                    double wx = fx - x0;
                    double wy = fy - y0;
                    const uint32_t corners[4] = {fetch(x0, y0), fetch(x1, y0), fetch(x0, y1), fetch(x1, y1)};
                    const double weights[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
                    for (int k = 0; k < 4; ++k) {
                        const uint32_t p = corners[k];
                        const uint32_t alpha = p >> 24;
                        // Colour is weighted by alpha (premultiplied), so transparent pixels add
                        // nothing to the colour.
                        double w = weights[k] * alpha;
                        sum[0] += w * ((p >> 16) & 0xFF);
                        sum[1] += w * ((p >> 8) & 0xFF);
                        sum[2] += w * (p & 0xFF);
                        sum[3] += weights[k] * alpha;
                    }
                }
            }
            const double count = double(samples) * samples;
            uint32_t out = 0;
            // A fully transparent area stays 0.
            if (sum[3] > 0) {
                // Dividing by the summed alpha undoes the premultiply; alpha itself is averaged
                // over all samples.
                auto channel = [&](double v) { return uint32_t(std::clamp(v / sum[3] + 0.5, 0.0, 255.0)); };
                uint32_t alpha = uint32_t(std::clamp(sum[3] / count + 0.5, 0.0, 255.0));
                out = (alpha << 24) | (channel(sum[0]) << 16) | (channel(sum[1]) << 8) | channel(sum[2]);
            }
            dstBits[size_t(dstY + dy) * dstStride + dstX + dx] = out;
        }
    }
}

}  // namespace

// --- Active layers -----------------------------------------------------------

ActiveFontLayer::ActiveFontLayer(const ActiveFontLayer& other) { *this = other; }

ActiveFontLayer& ActiveFontLayer::operator=(const ActiveFontLayer& other) {
    if (this == &other) return *this;
    baseLayer = other.baseLayer;
    ratio = other.ratio;
    scaled = other.scaled;
    // Each copy gets its own scaled picture, because a unique_ptr cannot be shared.
    scaledImage = other.scaledImage ? std::make_unique<MemoryImage>(*other.scaledImage) : nullptr;
    scaledRects = other.scaledRects;
    return *this;
}

Rect ActiveFontLayer::GlyphRect(uint32_t code) const {
    if (scaled) {
        // Scaled layers read rects in their own picture. A code with no glyph gives an empty rect,
        // which DrawGlyphs skips.
        const Rect* rect = scaledRects.Find(code);
        return rect ? *rect : Rect();
    }
    const CharData* data = baseLayer->GetCharData(code);
    return data ? data->imageRect : Rect();
}

void ImageFont::BuildScaledImage(ActiveFontLayer& active) const {
    struct Placement {
        uint32_t code;
        Rect src;
        Rect dst;
    };
    // Glyphs go left to right in code order, in rows no wider than this.
    constexpr int kRowWidth = 4096;
    std::vector<Placement> placements;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    int64_t totalWidth = 0;
    const double ratio = active.ratio;
    active.baseLayer->charData.ForEach([&](uint32_t code, const CharData& data) {
        if (data.imageRect.IsEmpty()) return;
        // For example, ratio 0.5 on a 20x30 glyph places a 10x15 rect.
        int w = std::max(0, Trunc(ratio * data.imageRect.width));
        int h = std::max(0, Trunc(ratio * data.imageRect.height));
        w = std::min<int64_t>(w, kMaxImageSide);
        h = std::min<int64_t>(h, kMaxImageSide);
        // A new row starts only when the row already holds a glyph, so a single glyph wider than a
        // row still gets placed.
        if (x > 0 && x + w > kRowWidth) {
            // y is capped just past the side limit, so the size test below rejects the picture
            // instead of overflowing.
            y = int(std::min<int64_t>(int64_t(y) + rowHeight, kMaxImageSide + 1));
            x = 0;
            rowHeight = 0;
        }
        placements.push_back({code, data.imageRect, Rect(x, y, w, h)});
        x += w;
        rowHeight = std::max(rowHeight, h);
        totalWidth = std::max<int64_t>(totalWidth, x);
    });
    const int64_t totalHeight = int64_t(y) + rowHeight;

    active.scaled = true;
    // Rects are recorded before the size test; failing the test empties them again.
    for (const Placement& p : placements) *active.scaledRects.Obtain(p.code) = p.dst;
    // Scaled copies are built on the fly: far smaller than any picture file.
    constexpr int64_t kMaxScaledPixels = int64_t(1) << 24;
    if (!IsImageSizeAllowed(totalWidth, totalHeight) || totalWidth * totalHeight > kMaxScaledPixels) {
        // Too large (or nothing to draw): the layer keeps its measures but draws nothing.
        active.scaledRects = PagedTable<Rect>();
        return;
    }

    MemoryImage* source = active.baseLayer->image;
    const uint32_t* srcBits = source->GetBits();
    // Without pixel data the rects stay but scaledImage stays null.
    if (!srcBits) return;
    auto image = std::make_unique<MemoryImage>();
    image->Create(int(totalWidth), int(totalHeight));
    uint32_t* dstBits = image->GetBits();
    for (const Placement& p : placements)
        ResampleGlyph(srcBits, source->GetWidth(), p.src, dstBits, int(totalWidth), p.dst.x, p.dst.y, p.dst.width,
                      p.dst.height);
    // Sets RGB to white and keeps alpha, so the layer colour alone tints the glyph.
    if (forceScaledImagesWhite)
        for (size_t i = 0; i < size_t(totalWidth * totalHeight); ++i) dstBits[i] |= 0x00FFFFFF;
    image->BitsChanged();
    image->CommitBits();
    active.scaledImage = std::move(image);
}

bool ImageFont::LayerFits(const FontLayer& layer) const {
    // The default minimum of -1 lets every size in.
    if (pointSize < layer.minPointSize) return false;
    if (layer.maxPointSize != -1 && pointSize > layer.maxPointSize) return false;
    // Every required tag must be on the font, and no font tag may be excluded; both sides are
    // upper-cased.
    for (const std::wstring& required : layer.requiredTags)
        if (std::find(tags.begin(), tags.end(), required) == tags.end()) return false;
    for (const std::wstring& tag : tags)
        if (std::find(layer.excludedTags.begin(), layer.excludedTags.end(), tag) != layer.excludedTags.end())
            return false;
    return true;
}

void ImageFont::GenerateActiveFontLayers() {
    activeLayers.clear();
    // A failed descriptor yields no active layers, and the font keeps its earlier measures.
    if (!fontData->initialized) return;
    ascent = 0;
    ascentPadding = 0;
    height = 0;
    lineSpacingOffset = 0;

    bool first = true;
    for (const FontLayer& layer : fontData->fontLayers) {
        if (!LayerFits(layer)) continue;
        ActiveFontLayer active;
        active.baseLayer = &layer;
        // A layer drawn at 20 in a font set to 30 with scale 1 gets ratio 1.5. A layer with
        // pointSize 0 follows scale alone.
        active.ratio = layer.pointSize != 0 ? pointSize * scale / layer.pointSize : scale;
        const double r = active.ratio;
        bool needsScaling = r != 1.0 || (layer.pointSize != 0 && layer.pointSize != pointSize);
        // A layer without a picture still scales its measures.
        if (needsScaling && layer.image) BuildScaledImage(active);

        // Ascent and height take the largest value over the fitting layers. Padding takes the
        // smallest and the spacing offset the largest, both seeded from the first fitting layer.
        ascent = std::max(ascent, Trunc(r * layer.ascent));
        height = std::max(height, Trunc(r * (layer.height != 0 ? layer.height : layer.defaultHeight)));
        int padding = Trunc(r * layer.ascentPadding);
        int spacingOffset = Trunc(r * layer.lineSpacingOffset);
        ascentPadding = first ? padding : std::min(ascentPadding, padding);
        lineSpacingOffset = first ? spacingOffset : std::max(lineSpacingOffset, spacingOffset);
        first = false;
        activeLayers.push_back(std::move(active));
    }
}

// --- Construction and state --------------------------------------------------

ImageFont::ImageFont(const std::string& descriptorPath) : fontData(std::make_shared<FontData>()) {
    // A failed load still leaves a usable object: uninitialized data gives no active layers.
    fontData->Load(descriptorPath);
    pointSize = fontData->defaultPointSize;
    GenerateActiveFontLayers();
    activeListValid = true;
}

// The shared data is reused without loading anything again.
ImageFont::ImageFont(std::shared_ptr<FontData> data) : fontData(std::move(data)) {
    pointSize = fontData->defaultPointSize;
    GenerateActiveFontLayers();
    activeListValid = true;
}

ImageFont::ImageFont(const ImageFont& other)
    : Font(other),
      fontData(other.fontData),
      pointSize(other.pointSize),
      tags(other.tags),
      activeListValid(other.activeListValid),
      scale(other.scale),
      forceScaledImagesWhite(other.forceScaledImagesWhite) {
    // Layers are copied only when they are valid; otherwise the copy's first Prepare rebuilds
    // them.
    if (activeListValid) activeLayers = other.activeLayers;
}

ImageFont::~ImageFont() = default;

Font* ImageFont::Duplicate() { return new ImageFont(*this); }

void ImageFont::Prepare() {
    // The setters only mark the list stale; the rebuild happens here, on the next use.
    if (activeListValid) return;
    GenerateActiveFontLayers();
    activeListValid = true;
}

void ImageFont::SetPointSize(int size) {
    pointSize = size;
    activeListValid = false;
}

void ImageFont::SetScale(double newScale) {
    scale = newScale;
    activeListValid = false;
}

bool ImageFont::HasTag(const std::string& tag) {
    // Tags are kept upper-cased, matching the layers' tag lists.
    std::wstring upper = DescParserW::ToUpper(Utf8ToWide(tag));
    return std::find(tags.begin(), tags.end(), upper) != tags.end();
}

bool ImageFont::AddTag(const std::string& tag) {
    if (HasTag(tag)) return false;
    tags.push_back(DescParserW::ToUpper(Utf8ToWide(tag)));
    activeListValid = false;
    return true;
}

bool ImageFont::RemoveTag(const std::string& tag) {
    auto it = std::find(tags.begin(), tags.end(), DescParserW::ToUpper(Utf8ToWide(tag)));
    if (it == tags.end()) return false;
    tags.erase(it);
    activeListValid = false;
    return true;
}

namespace {

std::wstring DefineText(const DataElement& element) {
    // Renders a define as text, e.g. a rect list as "((10, 0, 4, 16), (14, 0, 6, 16))".
    if (!element.isList) return static_cast<const SingleDataElementW&>(element).string;
    std::wstring text = L"(";
    const auto& items = static_cast<const ListDataElement&>(element).list;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += L", ";
        text += DefineText(*items[i]);
    }
    return text + L")";
}

}  // namespace

std::wstring ImageFont::GetDefine(const std::string& name) {
    const DataElement* element = fontData->Dereference(Utf8ToWide(name));
    return element ? DefineText(*element) : std::wstring();
}

int ImageFont::GetAscent() {
    Prepare();
    return ascent;
}
int ImageFont::GetAscentPadding() {
    Prepare();
    return ascentPadding;
}
int ImageFont::GetDescent() {
    Prepare();
    // Descent is whatever part of the height lies below the ascent.
    return height - ascent;
}
int ImageFont::GetHeight() {
    Prepare();
    return height;
}
int ImageFont::GetLineSpacingOffset() {
    Prepare();
    return lineSpacingOffset;
}
int ImageFont::GetLineSpacing() {
    Prepare();
    return height + lineSpacingOffset;
}

// --- Measuring ---------------------------------------------------------------

uint32_t ImageFont::MapChar(wchar_t ch) const {
    // Codes below 256 go through the descriptor's charMap; other codes are used unchanged.
    if (ch >= 0 && ch < 256) return fontData->charMap[size_t(ch)];
    return uint32_t(ch);
}

int ImageFont::CharWidthKern(wchar_t ch, wchar_t prev) {
    Prepare();
    uint32_t code = MapChar(ch);
    // prev 0 means there is no preceding character, so no spacing or kerning is added.
    uint32_t prevCode = prev != 0 ? MapChar(prev) : 0;
    bool any = false;
    int widest = 0;
    for (const ActiveFontLayer& active : activeLayers) {
        const FontLayer& layer = *active.baseLayer;
        const CharData* data = layer.GetCharData(code);
        int advance = Trunc(active.ratio * (data ? data->width : 0));
        int kern = prev != 0 ? Trunc(active.ratio * (double(layer.spacing) + layer.GetKerning(prevCode, code))) : 0;
        // The widest layer decides: advances of 10 and 12 give 12.
        widest = any ? std::max(widest, advance + kern) : advance + kern;
        any = true;
    }
    return widest;
}

int ImageFont::CharWidth(wchar_t ch) { return CharWidthKern(ch, 0); }

int ImageFont::StringWidth(const std::wstring& text) {
    // Summed in 64 bits and clamped once at the end.
    int64_t width = 0;
    wchar_t prev = 0;
    for (wchar_t ch : text) {
        width += CharWidthKern(ch, prev);
        prev = ch;
    }
    return ClampToInt(width);
}

// --- Drawing -----------------------------------------------------------------

void ImageFont::DrawGlyphs(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                           std::vector<Rect>* drawnRects, int* width) {
    if (drawnRects) drawnRects->clear();
    if (width) *width = 0;
    if (!g || !fontData->initialized) return;
    Prepare();

    GlyphQueue& queue = SharedGlyphQueue();
    // Held for the whole draw, since the queue is shared by all fonts.
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.Clear();

    int64_t pen = 0;  // relative to x
    for (size_t i = 0; i < text.size(); ++i) {
        // Stops before a character whose layers would not all fit, so no character is half queued.
        if (queue.count + activeLayers.size() > size_t(kMaxGlyphCommands)) break;
        const uint32_t code = MapChar(text[i]);
        const uint32_t next = i + 1 < text.size() ? MapChar(text[i + 1]) : 0;
        const bool hasNext = i + 1 < text.size();
        bool any = false;
        int64_t nextPen = pen;
        for (const ActiveFontLayer& active : activeLayers) {
            const FontLayer& layer = *active.baseLayer;
            const CharData* data = layer.GetCharData(code);
            if (!data) data = &kNoCharData;
            const double r = active.ratio;
            GlyphCommand command;
            command.image = active.GetImage();
            // The pen position plus the scaled glyph and layer offsets.
            command.x = x + float(pen + Trunc(r * (double(data->offset.x) + layer.offset.x)));
            // y is the baseline. The glyph's top sits the scaled ascent, less the offsets, above
            // it.
            command.y = y - float(Trunc(r * (double(layer.ascent) - data->offset.y - layer.offset.y)));
            command.src = active.GlyphRect(code);
            command.color = LayerColor(layer, color);
            command.drawMode = layer.drawMode;
            // The +128 puts order 0 in bucket 128. Clamping keeps the result within 0..255, e.g.
            // baseOrder -5 with char order 2 gives bucket 125.
            int64_t order = int64_t(layer.baseOrder) + data->order + 128;
            queue.Push(int(std::clamp<int64_t>(order, 0, kBucketCount - 1)), command);
            if (drawnRects)
                drawnRects->push_back(Rect(int(std::floor(command.x)), int(std::floor(command.y)), command.src.width,
                                           command.src.height));

            int advance = Trunc(r * data->width);
            int kern = hasNext ? Trunc(r * (double(layer.spacing) + layer.GetKerning(code, next))) : 0;
            int64_t end = pen + advance + kern;
            // The pen moves by the farthest end over all layers.
            nextPen = any ? std::max(nextPen, end) : end;
            any = true;
        }
        pen = nextPen;
    }
    if (width) *width = ClampToInt(pen);

    // The colour and colorize state are saved here and restored after all buckets are drawn.
    const Color oldColor = g->GetColor();
    const bool oldColorize = g->GetColorizeImages();
    g->SetColorizeImages(true);
    for (int bucket = 0; bucket < kBucketCount; ++bucket) {
        for (int index = queue.head[bucket]; index >= 0; index = queue.pool[index].next) {
            const GlyphCommand& command = queue.pool[index];
            // Layers without a picture, and codes without a glyph rect, take up pen space but draw
            // nothing.
            if (!command.image || command.src.IsEmpty()) continue;
            const int oldMode = g->GetDrawMode();
            // -1 leaves the current mode alone; the mode is restored after every glyph.
            if (command.drawMode != -1) g->SetDrawMode(command.drawMode);
            g->SetColor(command.color);
            g->DrawImageF(command.image, command.x, command.y, command.src);
            g->SetDrawMode(oldMode);
        }
    }
    g->SetColor(oldColor);
    g->SetColorizeImages(oldColorize);
}

void ImageFont::DrawStringEx(Graphics* g, int x, int y, const std::wstring& text, const Color& color, const Rect&,
                             std::vector<Rect>* drawnRects, int* width) {
    // Both overloads of DrawStringEx and DrawString end up in DrawGlyphs.
    DrawGlyphs(g, float(x), float(y), text, color, drawnRects, width);
}

void ImageFont::DrawStringEx(Graphics* g, float x, float y, const std::wstring& text, const Color& color, const Rect&,
                             std::vector<Rect>* drawnRects, int* width) {
    DrawGlyphs(g, x, y, text, color, drawnRects, width);
}

void ImageFont::DrawString(Graphics* g, int x, int y, const std::wstring& text, const Color& color, const Rect& clip) {
    DrawStringEx(g, x, y, text, color, clip, nullptr, nullptr);
}

void ImageFont::DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                           const Rect& clip) {
    DrawStringEx(g, x, y, text, color, clip, nullptr, nullptr);
}

}  // namespace Qorlu
