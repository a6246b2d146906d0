// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/font_data.h"

#include <algorithm>
#include <cstring>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"
#include "framework/pak/pak.h"
#include "framework/util/codepage.h"

namespace Qorlu {

namespace {

// Message texts shared by several commands: a parameter of the wrong kind, and a command whose
// item count is not the one its table entry requires.
const wchar_t kInvalidParam[] = L"Invalid Paramater Type";
const wchar_t kInvalidCount[] = L"Invalid Number of Parameters";

// The folder part of a path, with its trailing separator.
std::string FolderOf(const std::string& path) {
    // Either slash kind counts as a separator, so "dir/sub\\font.txt" gives "dir/sub\\". A bare
    // name gives an empty folder, and picture paths then stay as the descriptor wrote them.
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

int FontLayer::GetKerning(uint32_t first, uint32_t second) const {
    // Each half of the key holds one 16-bit code, so wider codes cannot have kerning. For example,
    // first 'A' (0x41) and second 'V' (0x56) look up 0x00410056, which is the packing
    // DataToCharVector gives the two-character string "AV".
    if (kerning.empty() || first > 0xFFFF || second > 0xFFFF) return 0;
    auto it = kerning.find((first << 16) | second);
    return it == kerning.end() ? 0 : it->second;
}

// --- Loading -----------------------------------------------------------------

FontData::FontData(PictureLoader loader) : loadPicture(std::move(loader)) {
    // A null loader falls back to the image file reader, so loadPicture is never empty when
    // LayerSetImage calls it.
    if (!loadPicture) loadPicture = [](const std::string& path) { return LoadImageFile(path); };
    flags = CMDSEP_SEMICOLON;
    // Resetting with an empty path gives a fresh object the same state a new load starts from,
    // including an identity charMap.
    Reset(std::string());
}

FontData::~FontData() = default;

void FontData::Reset(const std::string& path) {
    initialized = false;
    defaultPointSize = 0;
    // Identity map: each code 0..255 maps to itself until SETCHARMAP changes some entries.
    for (size_t i = 0; i < charMap.size(); ++i) charMap[i] = uint8_t(i);
    fontLayers.clear();
    fontLayerMap.clear();
    imageMap.clear();
    defines.clear();
    // The size counters restart together with the layers they count, so the limits apply to one
    // descriptor at a time.
    charPagesInUse = 0;
    kerningPairsInUse = 0;
    fontDescFileName = path;
    errorHeader = L"Font Descriptor Error in " + Utf8ToWide(path) + L"\r\n";
    errorReport.clear();
}

// Clears currentLine so that a failure before parsing (a missing file, text too large) reports no
// descriptor line. It returns false so callers can write return Fail(...).
bool FontData::Fail(const std::wstring& message) {
    error = message;
    currentLine.clear();
    BuildErrorReport();
    return false;
}

void FontData::BuildErrorReport() {
    errorReport = errorHeader + error;
    if (!currentLine.empty())
        errorReport += L" on Line " + std::to_wstring(currentLineNum) + L":\r\n\r\n" + currentLine;
}

bool FontData::Load(const std::string& path) {
    // Resetting first means even a failed read leaves a report that names this path.
    Reset(path);
    std::vector<uint8_t> bytes;
    // One byte more than allowed tells a file at the limit from a longer one.
    if (!ReadWholeFile(path, bytes, kMaxDescriptorBytes + 1)) {
        // A failed read of a file that exists is taken to mean the size cap was hit. Otherwise the
        // file could not be opened.
        return Fail(FileExists(path) ? L"Descriptor Too Large" : L"Unable to Open File");
    }
    // LoadFromText resets again with the same path; nothing has been built yet, so that loses
    // nothing.
    return LoadFromText(DecodeDescriptorBytes(bytes), path);
}

bool FontData::LoadFromText(std::wstring_view text, const std::string& path) {
    Reset(path);
    // The cap here counts wide characters, while Load caps the raw bytes.
    if (text.size() > kMaxDescriptorBytes) return Fail(L"Descriptor Too Large");
    // HandleCommand, the parser override, is where each command of the text arrives; a false
    // result from it fails the load.
    initialized = LoadDescriptorText(text);
    if (!initialized) {
        // Builds the report from the error and the descriptor line left by the failed command.
        BuildErrorReport();
        // A failed descriptor yields a font without layers, whatever the
        // commands before the failing one built.
        fontLayers.clear();
        // fontLayerMap holds pointers into fontLayers, so the map is cleared together with the
        // layers; the pictures the layers used go as well.
        fontLayerMap.clear();
        imageMap.clear();
    }
    return initialized;
}

// --- Command table -----------------------------------------------------------

struct FontData::Command {
    const wchar_t* name;  // upper-cased
    // For example, DEFINE has 3 items: the command name, the define name and its value.
    size_t paramCount;    // including the command name
    // Returns false to stop the descriptor.
    bool (*handler)(FontData&, const ListDataElement&);
};

// Wraps a member call in a lambda with no captures, which converts to the plain function pointer
// the table stores. c is the whole command, name included.
#define QORLU_FONT_COMMAND(name, count, call)                                     \
    {                                                                             \
        name, count, [](FontData& f, const ListDataElement& c) { return f.call; } \
    }

// HandleCommand searches this table linearly. Entries built on SetLayerInt, SetLayerColor or
// SetLayerTags bind a member pointer, so one handler serves several fields.
const FontData::Command FontData::kCommands[] = {
    QORLU_FONT_COMMAND(L"DEFINE", 3, HandleDefine(c)),
    QORLU_FONT_COMMAND(L"CREATEHORZSPANRECTLIST", 4, CreateHorzSpanRectList(c)),
    QORLU_FONT_COMMAND(L"SETDEFAULTPOINTSIZE", 2, SetDefaultPointSize(c)),
    QORLU_FONT_COMMAND(L"SETCHARMAP", 3, SetCharMap(c)),
    QORLU_FONT_COMMAND(L"CREATELAYER", 2, CreateLayer(c)),
    QORLU_FONT_COMMAND(L"CREATELAYERFROM", 3, CreateLayerFrom(c)),
    QORLU_FONT_COMMAND(L"LAYERREQUIRETAGS", 3, SetLayerTags(c, &FontLayer::requiredTags)),
    QORLU_FONT_COMMAND(L"LAYEREXCLUDETAGS", 3, SetLayerTags(c, &FontLayer::excludedTags)),
    QORLU_FONT_COMMAND(L"LAYERPOINTRANGE", 4, LayerPointRange(c)),
    QORLU_FONT_COMMAND(L"LAYERSETPOINTSIZE", 3, SetLayerInt(c, &FontLayer::pointSize)),
    QORLU_FONT_COMMAND(L"LAYERSETIMAGE", 3, LayerSetImage(c)),
    QORLU_FONT_COMMAND(L"LAYERSETDRAWMODE", 3, LayerSetDrawMode(c)),
    QORLU_FONT_COMMAND(L"LAYERSETCOLORMULT", 3, SetLayerColor(c, &FontLayer::colorMult)),
    QORLU_FONT_COMMAND(L"LAYERSETCOLORADD", 3, SetLayerColor(c, &FontLayer::colorAdd)),
    QORLU_FONT_COMMAND(L"LAYERSETASCENT", 3, SetLayerInt(c, &FontLayer::ascent)),
    QORLU_FONT_COMMAND(L"LAYERSETASCENTPADDING", 3, SetLayerInt(c, &FontLayer::ascentPadding)),
    QORLU_FONT_COMMAND(L"LAYERSETLINESPACINGOFFSET", 3, SetLayerInt(c, &FontLayer::lineSpacingOffset)),
    QORLU_FONT_COMMAND(L"LAYERSETOFFSET", 3, LayerSetOffset(c)),
    QORLU_FONT_COMMAND(L"LAYERSETCHARWIDTHS", 4, LayerSetCharWidths(c)),
    QORLU_FONT_COMMAND(L"LAYERSETSPACING", 3, SetLayerInt(c, &FontLayer::spacing)),
    QORLU_FONT_COMMAND(L"LAYERSETIMAGEMAP", 4, LayerSetImageMap(c)),
    QORLU_FONT_COMMAND(L"LAYERSETCHAROFFSETS", 4, LayerSetCharOffsets(c)),
    QORLU_FONT_COMMAND(L"LAYERSETKERNINGPAIRS", 4, LayerSetKerningPairs(c)),
    QORLU_FONT_COMMAND(L"LAYERSETBASEORDER", 3, SetLayerInt(c, &FontLayer::baseOrder)),
    QORLU_FONT_COMMAND(L"LAYERSETCHARORDERS", 4, LayerSetCharOrders(c)),
};

#undef QORLU_FONT_COMMAND

bool FontData::HandleCommand(const ListDataElement& command) {
    // The first item is taken to be a single element. Upper-casing makes name matching
    // case-insensitive, e.g. "layerSetSpacing" finds LAYERSETSPACING.
    std::wstring name = ToUpper(static_cast<const SingleDataElementW*>(command.list[0].get())->string);
    for (const Command& entry : kCommands) {
        if (name != entry.name) continue;
        // The count includes the name, so LAYERSETSPACING with only a layer name (2 items) stops
        // here.
        if (command.list.size() != entry.paramCount) return Error(kInvalidCount);
        return entry.handler(*this, command);
    }
    return Error(L"Unknown Command");
}

// --- Parameter helpers -------------------------------------------------------

FontLayer* FontData::LayerParam(const DataElement* element) {
    // Resolves a layer name through fontLayerMap. A null result means the error has already been
    // reported, so callers only return false.
    std::wstring name;
    if (!DataToName(element, &name)) {
        ParamError();
        return nullptr;
    }
    auto it = fontLayerMap.find(name);
    if (it == fontLayerMap.end()) {
        Error(L"Undefined Layer");
        Error(kInvalidParam);
        return nullptr;
    }
    return it->second;
}

// Strings of exactly `length` characters, each within 16 bits, as codes
// packed 16 bits apart (first character in the high half).
bool FontData::DataToCharVector(const DataElement* element, std::vector<uint32_t>* chars, size_t length) {
    // The string list is read even when it fails partway; ok reflects only that read. A string of
    // the wrong length, or with a character beyond 16 bits, returns false with chars holding the
    // codes before it, and callers still apply those codes.
    std::vector<std::wstring> strings;
    bool ok = DataToStringVector(element, &strings);
    chars->clear();
    for (const std::wstring& s : strings) {
        if (s.size() != length) return false;
        uint32_t packed = 0;
        for (wchar_t c : s) {
            // The c < 0 test covers platforms where wchar_t is signed.
            if (c < 0 || c > 0xFFFF) return false;
            packed = (packed << 16) | uint32_t(c);
        }
        chars->push_back(packed);
    }
    return ok;
}

CharData* FontData::ObtainChar(FontLayer& layer, uint32_t code) {
    // Pages hold 256 codes (code >> 8), so 0x1234 lies in page 0x12. The first touch of a page in
    // a layer counts against the limit for all layers and against the layer's own charPages, which
    // AddLayer reads when it copies the layer.
    if (!layer.charData.HasPage(code >> 8)) {
        if (charPagesInUse >= kMaxCharPages) {
            Error(L"Font Too Large");
            return nullptr;
        }
        ++charPagesInUse;
        ++layer.charPages;
    }
    // Obtain creates the entry if it is missing, so the returned data can be written at once.
    return layer.charData.Obtain(code);
}

// Converts a character list and a value list and applies them pair by pair.
// Pairs before an unusable item are still applied; apply may stop the
// command by returning false with its own error.
template <typename T, typename Convert, typename Apply>
bool FontData::SetPerChar(const ListDataElement& command, Convert convert, Apply apply) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    std::vector<uint32_t> chars;
    // Length 1: each string names one character.
    bool charsOk = DataToCharVector(command.list[2].get(), &chars, 1);
    std::vector<T> values;
    const ListDataElement* list = nullptr;
    // Values are converted up to the first one that fails; those before it are kept.
    bool valuesOk = DataToList(command.list[3].get(), &list);
    if (valuesOk) {
        for (const auto& item : list->list) {
            T value{};
            if (!convert(item.get(), &value)) {
                valuesOk = false;
                break;
            }
            values.push_back(value);
        }
    }
    // A size mismatch is an error only when both lists read cleanly. Otherwise the common prefix
    // is applied and ParamError reports the bad list.
    if (charsOk && valuesOk && chars.size() != values.size()) return Error(L"List Size Mismatch");
    size_t count = std::min(chars.size(), values.size());
    for (size_t i = 0; i < count; ++i) {
        CharData* data = ObtainChar(*layer, chars[i]);
        // If ObtainChar hits the page limit or apply refuses a value, the command stops at once,
        // and the pairs before it stay set.
        if (!data || !apply(*layer, *data, values[i])) return false;
    }
    return charsOk && valuesOk ? true : ParamError();
}

// --- Commands ----------------------------------------------------------------

bool FontData::CreateHorzSpanRectList(const ListDataElement& command) {
    const DataElement* name = command.list[1].get();
    // A list, or anything IsImmediate accepts, cannot serve as a define name.
    if (name->isList || IsImmediate(static_cast<const SingleDataElementW*>(name)->string)) return ParamError();
    std::vector<int> rect;
    std::vector<int> widths;
    // The base rect must have exactly four integers: x, y, width, height.
    if (!DataToIntVector(command.list[2].get(), &rect) || rect.size() != 4) return ParamError();
    if (!DataToIntVector(command.list[3].get(), &widths)) return ParamError();

    ListDataElement rects;
    // Lays rects side by side, each taking the base y and height and the next width, starting
    // where the previous one ended. For example, (10,0,0,16) with widths (4,6) defines
    // ((10,0,4,16),(14,0,6,16)); rect[2] is never read.
    int64_t x = rect[0];
    for (int width : widths) {
        // x is 64-bit so the running sum of widths is checked rather than wrapped; a start outside
        // the int range stops the command.
        if (x < INT32_MIN || x > INT32_MAX) return ParamError();
        auto item = std::make_unique<ListDataElement>();
        for (int64_t value : {x, int64_t(rect[1]), int64_t(width), int64_t(rect[3])})
            item->list.push_back(std::make_unique<SingleDataElementW>(std::to_wstring(value)));
        rects.list.push_back(std::move(item));
        x += width;
    }
    // The result is a list of four-integer lists, the shape LAYERSETIMAGEMAP converts.
    return SetDefine(static_cast<const SingleDataElementW*>(name)->string, rects);
}

bool FontData::SetDefaultPointSize(const ListDataElement& command) {
    // If the value is not an integer, ParamError's result becomes the command's result.
    return DataToInt(command.list[1].get(), &defaultPointSize) || ParamError();
}

bool FontData::SetCharMap(const ListDataElement& command) {
    std::vector<uint32_t> from;
    std::vector<uint32_t> to;
    // Both lists are read before either is checked, so each can take part in the error.
    bool fromOk = DataToCharVector(command.list[1].get(), &from, 1);
    bool toOk = DataToCharVector(command.list[2].get(), &to, 1);
    if (fromOk && toOk && from.size() != to.size()) return Error(L"List Size Mismatch");
    // Codes are masked to one byte, the size of charMap.
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i) charMap[from[i] & 0xFF] = uint8_t(to[i] & 0xFF);
    return fromOk && toOk ? true : ParamError();
}

bool FontData::AddLayer(const DataElement* nameElement, const FontLayer& prototype) {
    std::wstring name;
    if (!DataToName(nameElement, &name)) return ParamError();
    if (fontLayers.size() >= kMaxLayers) return Error(L"Too Many Layers");
    // A copied layer brings its pages and kerning pairs, so the totals for all layers are checked
    // before copying. A fresh layer adds nothing.
    if (charPagesInUse + prototype.charPages > kMaxCharPages ||
        kerningPairsInUse + prototype.kerning.size() > kMaxKerningPairs)
        return Error(L"Font Too Large");
    charPagesInUse += prototype.charPages;
    kerningPairsInUse += prototype.kerning.size();
    // std::list keeps element addresses stable as layers are added, so fontLayerMap's pointers
    // stay valid.
    fontLayers.push_back(prototype);
    // The copy points back at this FontData, whatever the prototype's owner was.
    fontLayers.back().fontData = this;
    if (fontLayerMap.count(name)) {
        // The layer stays, nameless, and reading goes on.
        Error(L"Layer Already Exists");
        return true;
    }
    fontLayerMap[name] = &fontLayers.back();
    return true;
}

// A default FontLayer: no pages, no kerning, white multiply colour, no picture.
bool FontData::CreateLayer(const ListDataElement& command) { return AddLayer(command.list[1].get(), FontLayer()); }

bool FontData::CreateLayerFrom(const ListDataElement& command) {
    // The source is resolved first; if it is unknown, no layer is added.
    FontLayer* source = LayerParam(command.list[2].get());
    return source && AddLayer(command.list[1].get(), *source);
}

// Tags are appended, so repeated commands add up. They are upper-cased to match the upper-cased
// tags ImageFont compares them with.
bool FontData::SetLayerTags(const ListDataElement& command, std::vector<std::wstring> FontLayer::*field) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    std::vector<std::wstring> tags;
    bool ok = DataToStringVector(command.list[2].get(), &tags);
    std::vector<std::wstring>& target = layer->*field;
    // The limit is checked before any append, so a list that would pass it adds nothing.
    if (target.size() + tags.size() > kMaxTagsPerLayer) return Error(L"Too Many Tags");
    for (const std::wstring& tag : tags) target.push_back(ToUpper(tag));
    // Tags read before a conversion failure are still added.
    return ok || ParamError();
}

bool FontData::SetLayerInt(const ListDataElement& command, int FontLayer::*field) {
    FontLayer* layer = LayerParam(command.list[1].get());
    // The member pointer picks the field, e.g. &FontLayer::spacing for LAYERSETSPACING.
    return layer && (DataToInt(command.list[2].get(), &(layer->*field)) || ParamError());
}

bool FontData::LayerPointRange(const ListDataElement& command) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    int minSize = 0;
    int maxSize = 0;
    // Both values are converted before either is stored, so a bad maximum leaves the old range
    // whole.
    if (!DataToInt(command.list[2].get(), &minSize) || !DataToInt(command.list[3].get(), &maxSize)) return ParamError();
    // ImageFont::LayerFits treats a maximum of -1 as no upper limit.
    layer->minPointSize = minSize;
    layer->maxPointSize = maxSize;
    return true;
}

bool FontData::LayerSetImage(const ListDataElement& command) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    std::wstring file;
    if (!DataToString(command.list[2].get(), &file)) return ParamError();
    // Picture paths are relative to the descriptor's folder. Backslashes become slashes so one
    // picture named both ways shares one imageMap entry, e.g. "fonts\\" + "big\\a.png" becomes
    // "fonts/big/a.png".
    std::string path = FolderOf(fontDescFileName) + WideToUtf8(file);
    std::replace(path.begin(), path.end(), '\\', '/');

    // Each distinct path is loaded once and then shared by every layer that names it.
    auto found = imageMap.find(path);
    if (found == imageMap.end()) {
        // The picture limit applies only to paths not yet loaded.
        if (imageMap.size() >= kMaxImages) return Error(L"Too Many Images");
        std::shared_ptr<MemoryImage> picture = loadPicture(path);
        if (!picture) return Error(L"Failed to Load Image");
        found = imageMap.emplace(path, std::move(picture)).first;
    }
    // The layer borrows a raw pointer; the shared_ptr in imageMap keeps the picture alive while
    // this FontData holds it.
    layer->image = found->second.get();
    return true;
}

bool FontData::LayerSetDrawMode(const ListDataElement& command) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    int mode = 0;
    // Only 0 and 1 are accepted. The default -1, which leaves the graphics' mode alone, can only
    // remain on a layer whose mode was never set.
    if (!DataToInt(command.list[2].get(), &mode) || (mode != 0 && mode != 1)) return ParamError();
    layer->drawMode = mode;
    return true;
}

bool FontData::SetLayerColor(const ListDataElement& command, Color FontLayer::*field) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    std::vector<double> rgba;
    if (!DataToDoubleVector(command.list[2].get(), &rgba) || rgba.size() != 4) return ParamError();
    // Factors outside 0..1 would make channels no pixel can hold.
    auto channel = [](double factor) { return int(std::clamp(factor, 0.0, 1.0) * 255); };
    layer->*field = Color(channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3]));
    return true;
}

bool FontData::LayerSetOffset(const ListDataElement& command) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    std::vector<int> offset;
    // Exactly two integers: x, then y.
    if (!DataToIntVector(command.list[2].get(), &offset) || offset.size() != 2) return ParamError();
    layer->offset = Point(offset[0], offset[1]);
    return true;
}

bool FontData::LayerSetCharWidths(const ListDataElement& command) {
    return SetPerChar<int>(
        command, [this](const DataElement* e, int* v) { return DataToInt(e, v); },
        [](FontLayer&, CharData& data, int width) {
            // This width is the advance that CharWidthKern and DrawGlyphs scale and add.
            data.width = width;
            return true;
        });
}

bool FontData::LayerSetCharOrders(const ListDataElement& command) {
    return SetPerChar<int>(
        command, [this](const DataElement* e, int* v) { return DataToInt(e, v); },
        [](FontLayer&, CharData& data, int order) {
            // ImageFont adds this to the layer's base order plus 128 to pick a drawing bucket.
            data.order = order;
            return true;
        });
}

bool FontData::LayerSetCharOffsets(const ListDataElement& command) {
    return SetPerChar<Point>(
        command,
        [this](const DataElement* e, Point* v) {
            std::vector<int> xy;
            // Each offset must be a list of exactly two integers.
            if (!DataToIntVector(e, &xy) || xy.size() != 2) return false;
            *v = Point(xy[0], xy[1]);
            return true;
        },
        [](FontLayer&, CharData& data, const Point& offset) {
            data.offset = offset;
            return true;
        });
}

bool FontData::LayerSetImageMap(const ListDataElement& command) {
    FontLayer* target = LayerParam(command.list[1].get());
    if (!target) return false;
    // Rectangles are checked against the picture size, so LAYERSETIMAGE must come earlier for this
    // layer.
    if (!target->image) return Error(L"Layer image not set");
    // Held as 64-bit so that x + width below cannot overflow.
    const int64_t imageWidth = target->image->GetWidth();
    const int64_t imageHeight = target->image->GetHeight();

    bool ok = SetPerChar<Rect>(
        command,
        [this](const DataElement* e, Rect* v) {
            std::vector<int> r;
            if (!DataToIntVector(e, &r) || r.size() != 4) return false;
            *v = Rect(r[0], r[1], r[2], r[3]);
            return true;
        },
        [this, imageWidth, imageHeight](FontLayer&, CharData& data, const Rect& r) {
            // On a 256x64 picture, (250,0,6,16) fits and (250,0,7,16) is refused. An out-of-bounds
            // rect stops the command, and the rects before it stay set.
            if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || int64_t(r.x) + r.width > imageWidth ||
                int64_t(r.y) + r.height > imageHeight)
                return Error(L"Image rectangle out of bounds");
            data.imageRect = r;
            return true;
        });

    int tallest = 0;
    // Recomputed over every glyph of the layer, not only this command's: image height plus offset
    // y, clamped to int. ImageFont uses defaultHeight when the layer's height is 0.
    target->charData.ForEach([&tallest](uint32_t, const CharData& data) {
        tallest = std::max<int64_t>(
            tallest, std::clamp<int64_t>(int64_t(data.imageRect.height) + data.offset.y, INT32_MIN, INT32_MAX));
    });
    target->defaultHeight = tallest;
    // The height is updated before returning, so even a partial command leaves a height that
    // matches the rects set.
    return ok;
}

bool FontData::LayerSetKerningPairs(const ListDataElement& command) {
    FontLayer* layer = LayerParam(command.list[1].get());
    if (!layer) return false;
    std::vector<uint32_t> pairs;
    std::vector<int> offsets;
    // Each string is two characters packed as first << 16 | second, the key GetKerning builds.
    bool pairsOk = DataToCharVector(command.list[2].get(), &pairs, 2);
    bool offsetsOk = DataToIntVector(command.list[3].get(), &offsets);
    if (pairsOk && offsetsOk && pairs.size() != offsets.size()) return Error(L"List Size Mismatch");
    for (size_t i = 0; i < std::min(pairs.size(), offsets.size()); ++i) {
        // Kerning belongs to a character that already has data; a pair
        // starting in an untouched page ends the command quietly.
        if (!layer->charData.HasPage(pairs[i] >> 24)) break;
        // emplace reports whether the pair is new; only new pairs count against the limit for all
        // layers.
        auto [it, added] = layer->kerning.emplace(pairs[i], int8_t(offsets[i]));
        if (added) {
            if (kerningPairsInUse >= kMaxKerningPairs) {
                // The pair just inserted is removed again, so the table and the counter stay in
                // step.
                layer->kerning.erase(it);
                return Error(L"Font Too Large");
            }
            ++kerningPairsInUse;
        } else {
            // A repeated pair overwrites its offset and costs nothing.
            it->second = int8_t(offsets[i]);
        }
    }
    return pairsOk && offsetsOk ? true : ParamError();
}

}  // namespace Qorlu
