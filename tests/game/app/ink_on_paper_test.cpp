// SPDX-License-Identifier: GPL-3.0-or-later
// Dark text on the parchment must read as crisp ink: measured on the pixels
// the game really draws (the real fonts and paper of the data pack), each
// surface drawn twice, with its words and without, so that the pixels that
// differ are the text's. The strokes must stand out from the lightest and
// from the darkest parts of the paper under them by at least 4.5 to 1, and
// the letters must leave paper between their strokes, not smear together
// under an outline and a drop shadow; both at the frame's own size and
// scaled to a large window as the platform layer shows it.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/platform/frame_scaler.h"
#include "game/app/dialog_paper.h"
#include "game/app/paper_note.h"
#include "game/assembly/app_board_services.h"
#include "game/dialogs/dialog.h"
#include "game/gamedata/book.h"
#include "game/screens/book_dialog.h"
#include "tests/game/field/null_board_services.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {
namespace {

// The application over the data pack the build made.
class PackApp : public RecordingGameApp {
public:
    explicit PackApp(const std::filesystem::path& folder) : RecordingGameApp(folder) { workingDir = QORLU_BUILD_DIR; }
};

// The application's services with every text blank: the same dialog with no words.
class WordlessServices : public NullBoardServices {
public:
    Image* GetImage(const std::string& path) override { return real.GetImage(path); }
    FrameList GetFrames(const std::string& pattern, int first, int last) override {
        return real.GetFrames(pattern, first, last);
    }
    Font* GetFont(BoardFont font) override { return real.GetFont(font); }

private:
    BoardServices& real = ApplicationBoardServices();
};

double Channel(uint32_t v) {
    const double c = double(v & 255) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(uint32_t argb) {
    return 0.2126 * Channel(argb >> 16) + 0.7152 * Channel(argb >> 8) + 0.0722 * Channel(argb);
}
bool Differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 6) return true;
    return false;
}
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

struct InkReading {
    size_t textPixels = 0;
    double onLightPaper = 0;  // contrast of the strokes over the lightest quarter of the paper under the text
    double onDarkPaper = 0;   // ... over its darkest quarter
    // The share of the text's rows that its pixels cover: plain letters
    // leave paper between their strokes; an outline and a shadow fill it.
    double coverage = 0;
};

// The strokes are the text pixels' most contrasting fifth: the inside of
// each letter, not the soft edge that any smooth letter has.
InkReading Read(const uint32_t* paper, const uint32_t* inked, int width, int height) {
    struct Pixel {
        double paper, contrast;
    };
    std::vector<Pixel> text;
    // The text's area: along each row, the stretches from a text pixel to
    // the last one before a gap wider than any between words.
    constexpr int kGap = 24;
    double area = 0;
    for (int y = 0; y < height; ++y) {
        int from = -1, last = -1;
        for (int x = 0; x < width; ++x) {
            if (!Differs(paper[size_t(y) * size_t(width) + size_t(x)], inked[size_t(y) * size_t(width) + size_t(x)]))
                continue;
            if (from < 0 || x - last > kGap) {
                if (from >= 0) area += last - from + 1;
                from = x;
            }
            last = x;
        }
        if (from >= 0) area += last - from + 1;
    }
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
        if (!Differs(paper[i], inked[i])) continue;
        const double under = Luminance(paper[i]), over = Luminance(inked[i]);
        text.push_back({under, (under + 0.05) / (over + 0.05)});
    }
    InkReading reading;
    reading.textPixels = text.size();
    if (text.empty()) return reading;
    std::sort(text.begin(), text.end(), [](const Pixel& a, const Pixel& b) { return a.paper < b.paper; });
    const size_t quarter = std::max<size_t>(1, text.size() / 4);
    std::vector<double> dark, light;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i < quarter) dark.push_back(text[i].contrast);
        if (i >= text.size() - quarter) light.push_back(text[i].contrast);
    }
    reading.onLightPaper = Percentile(light, 0.8);
    reading.onDarkPaper = Percentile(dark, 0.8);
    reading.coverage = double(text.size()) / area;
    return reading;
}

// The same two pictures as a window 1.6 times the frame's size shows them.
std::vector<uint32_t> Scaled(MemoryImage& image, int* width, int* height) {
    const int w = image.GetWidth() * 8 / 5, h = image.GetHeight() * 8 / 5;
    FrameScaler scaler;
    scaler.SetSizes(image.GetWidth(), image.GetHeight(), w, h);
    std::vector<uint32_t> box(size_t(w) * size_t(h));
    scaler.Scale(image.GetBits(), image.GetWidth(), Rect(0, 0, w, h), box.data(), w);
    *width = w;
    *height = h;
    return box;
}

struct Surface {
    std::string what;
    std::unique_ptr<MemoryImage> paper, inked;
};

class InkOnPaperTest : public ::testing::Test {
protected:
    InkOnPaperTest()
        : folder(std::filesystem::temp_directory_path() / ("qorlu-ink-" + std::to_string(getpid()))),
          home(std::filesystem::current_path()) {}
    // The sanitizer build paints no pack: there is nothing real to measure.
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(QORLU_BUILD_DIR) / "main.pak"))
            GTEST_SKIP() << "no data pack in " << QORLU_BUILD_DIR;
        std::filesystem::create_directories(folder);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<PackApp>(folder);
        app->Init();
    }
    void TearDown() override {
        app.reset();
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }

    static std::unique_ptr<MemoryImage> Canvas(int w, int h) {
        auto image = std::make_unique<MemoryImage>();
        image->Create(w, h);
        Graphics g(image.get());
        g.SetColor(Color(90, 110, 90));  // the level's field behind the paper
        g.FillRect(0, 0, w, h);
        return image;
    }

    // A page of a level's dialog, whole and settled.
    static std::unique_ptr<MemoryImage> DialogPage(BoardServices& services) {
        CDialog dialog("data/dialogs/dialog_4.xml", services);
        for (int i = 0; i < 120; ++i) dialog.Update();
        if (dialog.IsTyping()) dialog.OnClick(400, 300);
        for (int i = 0; i < 80; ++i) dialog.Update();
        auto image = Canvas(800, 600);
        Graphics g(image.get());
        dialog.Draw(&g);
        return image;
    }

    // A tip box, a hint panel or a tooltip: a note on the small paper frame.
    static std::unique_ptr<MemoryImage> Note(const std::wstring& text, const Color& ink) {
        Image* frame = gApp->GetCachedImage("images/hud/dialogs/help_frame");
        auto image = Canvas(frame ? frame->GetWidth() : 1, frame ? frame->GetHeight() : 1);
        Graphics g(image.get());
        if (frame) g.DrawImage(frame, 0, 0);
        if (text.empty()) return image;
        const Rect at(0, 0, image->GetWidth(), image->GetHeight());
        if (ink == kInkOnPaper) {
            DrawNote(g, gApp->GetFont(kFontDialogs), text, at, 255);
        } else {
            // Written as any other colour is: with the font's outline and shadow.
            g.SetFont(gApp->GetFont(kFontDialogs));
            g.SetColor(ink);
            g.WriteWordWrapped(NoteTextRect(g, gApp->GetFont(kFontDialogs), text, at), text, -1, JUSTIFY_CENTER);
        }
        return image;
    }

    // The book's first spread.
    class OpenBook : public CBookDialog {
    public:
        using CBookDialog::CBookDialog;
        void DrawPages(Graphics& g) {
            g.DrawImage(Background(), 0, 0);
            DrawContent(&g);
        }
    };
    static std::unique_ptr<MemoryImage> Spread(const Book& book) {
        OpenBook dialog(gApp->GetCachedImage(CBookDialog::kBackground), book, nullptr);
        auto image = Canvas(dialog.width, dialog.height);
        Graphics g(image.get());
        dialog.DrawPages(g);
        return image;
    }

    void ExpectCrisp(Surface& surface) {
        ASSERT_TRUE(surface.paper && surface.inked) << surface.what;
        MemoryImage& paper = *surface.paper;
        MemoryImage& inked = *surface.inked;
        ASSERT_EQ(paper.GetWidth(), inked.GetWidth());
        const InkReading plain = Read(paper.GetBits(), inked.GetBits(), paper.GetWidth(), paper.GetHeight());
        int w = 0, h = 0;
        const std::vector<uint32_t> paperBig = Scaled(paper, &w, &h), inkedBig = Scaled(inked, &w, &h);
        const InkReading big = Read(paperBig.data(), inkedBig.data(), w, h);
        ASSERT_GT(plain.textPixels, 200u) << surface.what << ": no text was drawn";
        for (const auto& [scale, r] : {std::pair{"1x", plain}, std::pair{"1.6x", big}}) {
            EXPECT_GE(r.onLightPaper, 4.5) << surface.what << " at " << scale << " on the lightest paper";
            EXPECT_GE(r.onDarkPaper, 4.5) << surface.what << " at " << scale << " on the darkest paper";
            EXPECT_LE(r.coverage, kMostCoverage) << surface.what << " at " << scale << ": the letters smear together";
        }
    }

    // Plain ink covers 0.6 to 0.65 of its rows at the frame's size and up
    // to about 0.77 scaled up; with the outline and the shadow every
    // surface covers 0.94 or more.
    static constexpr double kMostCoverage = 0.85;

    std::filesystem::path folder;
    std::filesystem::path home;
    std::unique_ptr<PackApp> app;
};

TEST_F(InkOnPaperTest, EveryInkSurfaceReadsCrisp) {
    WordlessServices wordless;
    std::vector<Surface> surfaces;
    surfaces.push_back({"a level's dialog page", DialogPage(wordless), DialogPage(ApplicationBoardServices())});
    const std::wstring tip = gApp->GetText(77) + L" " + gApp->GetText(70);
    surfaces.push_back({"a tip, hint or tooltip", Note(L"", kInkOnPaper), Note(tip, kInkOnPaper)});
    Book blank = gApp->GetBook();
    for (auto* pages : {&blank.spells, &blank.awards})
        for (BookEntry& entry : *pages) entry.text.clear(), entry.header.clear();
    surfaces.push_back({"the book's pages", Spread(blank), Spread(gApp->GetBook())});
    for (Surface& surface : surfaces) ExpectCrisp(surface);
}

// The measure tells the two ways apart: the same words in a colour one step
// from the ink keep the font's outline and shadow, and read smudged.
TEST_F(InkOnPaperTest, TheFontsOutlineAndShadowReadAsASmudge) {
    const std::wstring tip = gApp->GetText(77) + L" " + gApp->GetText(70);
    auto paper = Note(L"", kInkOnPaper);
    auto shadowed = Note(tip, Color(kInkOnPaper.red + 1, kInkOnPaper.green, kInkOnPaper.blue));
    const InkReading r = Read(paper->GetBits(), shadowed->GetBits(), paper->GetWidth(), paper->GetHeight());
    ASSERT_GT(r.textPixels, 200u);
    EXPECT_GT(r.coverage, kMostCoverage);
}

}  // namespace
}  // namespace Qorlu
