// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parsed form of an image-font descriptor: layers of glyphs cut out of
// pictures, with widths, offsets, kerning, colours and stacking orders.
// One FontData is shared by every ImageFont made from the same descriptor.

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/fonts/desc_parser.h"
#include "framework/fonts/paged_table.h"
#include "framework/graphics/geometry.h"

namespace Qorlu {

class FontData;
class MemoryImage;

struct CharData {
    Rect imageRect;  // in the layer picture; empty = nothing drawn
    Point offset;    // drawn relative to the pen
    int width = 0;   // advance
    int order = 0;   // added to the layer's base order
};

struct FontLayer {
    const CharData* GetCharData(uint32_t code) const { return charData.Find(code); }
    // The kerning offset of `first` when `second` follows it.
    int GetKerning(uint32_t first, uint32_t second) const;

    FontData* fontData = nullptr;
    std::vector<std::wstring> requiredTags;  // upper-cased
    std::vector<std::wstring> excludedTags;  // upper-cased
    PagedTable<CharData> charData;
    // Kerning by (first << 16 | second). A hash per layer rather than 256
    // tables per character: a descriptor can name pairs from any page, and
    // this keeps their cost proportional to the pairs given.
    std::unordered_map<uint32_t, int8_t> kerning;
    Color colorMult = Color(255, 255, 255, 255);
    Color colorAdd = Color(0, 0, 0, 0);
    MemoryImage* image = nullptr;  // owned by the FontData's image map
    int drawMode = -1;             // -1 leaves the graphics' mode alone
    Point offset;
    int spacing = 0;
    int minPointSize = -1;
    int maxPointSize = -1;  // -1 = no upper limit
    int pointSize = 0;      // 0 = drawn at the picture's size
    int ascent = 0;
    int ascentPadding = 0;
    int height = 0;
    int defaultHeight = 0;  // tallest glyph plus its offset, from the image map
    int lineSpacingOffset = 0;
    int baseOrder = 0;
    int charPages = 0;  // pages of charData in use, for the size bounds
};

class FontData : public DescParserW {
public:
    // Loads a picture named in a descriptor; null when it cannot be loaded.
    // Shared, so that a loader may hand the same picture to several fonts.
    using PictureLoader = std::function<std::shared_ptr<MemoryImage>(const std::string& path)>;

    // Bounds on what one descriptor may build.
    static constexpr size_t kMaxDescriptorBytes = size_t(4) << 20;
    static constexpr size_t kMaxLayers = 64;
    static constexpr size_t kMaxImages = 64;
    static constexpr size_t kMaxTagsPerLayer = 256;
    static constexpr int kMaxCharPages = 1024;                   // over all layers
    static constexpr size_t kMaxKerningPairs = size_t(1) << 20;  // over all layers

    // Pictures come through LoadImageFile unless another loader is given.
    explicit FontData(PictureLoader loader = nullptr);
    ~FontData() override;

    // Reads the descriptor file (archive first, then disk). False, with the
    // report in errorReport, when it is missing, too large or fails.
    bool Load(const std::string& path);
    // The same for descriptor text already in memory; path names it in the
    // report and is the base of the picture paths.
    bool LoadFromText(std::wstring_view text, const std::string& path);

    bool HandleCommand(const ListDataElement& command) override;

    bool initialized = false;  // the descriptor loaded without error
    int defaultPointSize = 0;
    std::array<uint8_t, 256> charMap{};                            // applied to codes below 256 before any lookup
    std::map<std::string, std::shared_ptr<MemoryImage>> imageMap;  // by path, shared by layers
    std::list<FontLayer> fontLayers;                               // in descriptor order
    std::map<std::wstring, FontLayer*> fontLayerMap;               // by upper-cased name
    std::string fontDescFileName;
    std::wstring errorHeader;  // "Font Descriptor Error in <path>\r\n"
    std::wstring errorReport;  // the whole report of a failed load, else empty

private:
    struct Command;
    static const Command kCommands[];

    void Reset(const std::string& path);
    bool Fail(const std::wstring& message);
    void BuildErrorReport();

    FontLayer* LayerParam(const DataElement* element);
    bool DataToCharVector(const DataElement* element, std::vector<uint32_t>* chars, size_t length);
    CharData* ObtainChar(FontLayer& layer, uint32_t code);
    bool AddLayer(const DataElement* nameElement, const FontLayer& prototype);

    template <typename T, typename Convert, typename Apply>
    bool SetPerChar(const ListDataElement& command, Convert convert, Apply apply);
    bool SetLayerInt(const ListDataElement& command, int FontLayer::*field);
    bool SetLayerColor(const ListDataElement& command, Color FontLayer::*field);
    bool SetLayerTags(const ListDataElement& command, std::vector<std::wstring> FontLayer::*field);

    bool CreateHorzSpanRectList(const ListDataElement& command);
    bool SetDefaultPointSize(const ListDataElement& command);
    bool SetCharMap(const ListDataElement& command);
    bool CreateLayer(const ListDataElement& command);
    bool CreateLayerFrom(const ListDataElement& command);
    bool LayerPointRange(const ListDataElement& command);
    bool LayerSetImage(const ListDataElement& command);
    bool LayerSetDrawMode(const ListDataElement& command);
    bool LayerSetOffset(const ListDataElement& command);
    bool LayerSetCharWidths(const ListDataElement& command);
    bool LayerSetImageMap(const ListDataElement& command);
    bool LayerSetCharOffsets(const ListDataElement& command);
    bool LayerSetKerningPairs(const ListDataElement& command);
    bool LayerSetCharOrders(const ListDataElement& command);

    PictureLoader loadPicture;
    int charPagesInUse = 0;
    size_t kerningPairsInUse = 0;
};

}  // namespace Qorlu
