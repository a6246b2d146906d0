// SPDX-License-Identifier: GPL-3.0-or-later
// The player's diagnostics keys: F12 saves the screen as a PNG picture, F11
// shows the frame-time overlay. Both work beside the game, never through
// it: the keys are taken before the widget tree sees them (so a recording
// does not hold them and playback still answers them), and what they draw
// goes onto the presented copy of the screen, never into the screen image
// that the game draws and that the simulator's screenshots show.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "framework/app/app_base.h"
#include "framework/app/clock.h"
#include "framework/app/key_codes.h"
#include "framework/fonts/sys_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"
#include "framework/util/codepage.h"

namespace Qorlu {

namespace {

constexpr int kKeyF11 = KEYCODE_F1 + 10;
constexpr int kKeyF12 = KEYCODE_F1 + 11;
constexpr uint64_t kNoteShownMs = 2500;
constexpr size_t kMaxUserDirsBytes = 64u << 10;

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// XDG_PICTURES_DIR from the environment, else from the user-dirs file
// (a line XDG_PICTURES_DIR="$HOME/Pictures"); empty when neither has it.
std::string PicturesFolder() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env == '/') return env;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file =
        (config && *config == '/' ? std::string(config) : HomeFolder() + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    size_t read = 0;
    while (read < kMaxUserDirsBytes && std::getline(in, line)) {
        read += line.size() + 1;
        const std::string key = "XDG_PICTURES_DIR=\"";
        if (line.compare(0, key.size(), key) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.compare(0, 5, "$HOME") == 0) value = HomeFolder() + value.substr(5);
        if (!value.empty() && value[0] == '/') return value;
    }
    return {};
}

uint64_t RealMicroseconds() {
    return uint64_t(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

}  // namespace

bool AppBase::HandleDiagnosticKey(const AppMessage& message) {
    if (message.kind != AppMessageKind::KeyDown && message.kind != AppMessageKind::KeyUp) return false;
    if (message.key != kKeyF11 && message.key != kKeyF12) return false;
    if (message.kind == AppMessageKind::KeyDown) {
        if (message.key == kKeyF11)
            frameOverlayShown = !frameOverlayShown;
        else
            TakeScreenshot();
        framePending = true;
    }
    return true;
}

std::string AppBase::ScreenshotFolder() const {
    const std::string pictures = PicturesFolder();
    if (!pictures.empty()) {
        const std::string folder = pictures + "/" + productName + "/";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (!ec) return folder;
    }
    return appDataFolder;
}

std::string AppBase::TakeScreenshot() {
    MemoryImage* screen = GetScreenImage();
    if (!screen || screen->bits.empty()) return {};
    const std::string folder = ScreenshotFolder();
    // Named after the local time; a second picture in the same second gets
    // a number instead of overwriting the first.
    std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    std::string path = folder + productName + "_" + stamp + ".png";
    for (int n = 2; std::filesystem::exists(path) && n < 100; ++n)
        path = folder + productName + "_" + stamp + "_" + std::to_string(n) + ".png";
    const bool saved = WritePng(path, screen->bits.data(), screen->GetWidth(), screen->GetHeight());
    ShowNote(saved ? "Screenshot saved: " + path : "The screenshot could not be saved in " + folder);
    std::fprintf(stderr, "%s\n", noteText.c_str());
    return saved ? path : std::string();
}

void AppBase::ShowNote(const std::string& text) {
    noteText = text;
    noteUntilMs = GetClock().NowMs() + kNoteShownMs;
    framePending = true;
}

bool AppBase::DiagnosticsShown() {
    if (!noteText.empty() && GetClock().NowMs() >= noteUntilMs) {
        noteText.clear();
        framePending = true;  // one more present takes the note away
    }
    return frameOverlayShown || !noteText.empty();
}

void AppBase::NoteUpdateTime(uint64_t startUs) {
    if (frameOverlayShown) frameStats.AddUpdate(RealMicroseconds(), uint32_t(RealMicroseconds() - startUs));
}

void AppBase::NoteDrawTime(uint64_t startUs) {
    if (frameOverlayShown) frameStats.AddDraw(RealMicroseconds(), uint32_t(RealMicroseconds() - startUs));
}

uint64_t AppBase::DiagnosticsNowUs() const { return frameOverlayShown ? RealMicroseconds() : 0; }

void AppBase::DrawDiagnosticsOnto(MemoryImage& frame) {
    if (!diagnosticsFont) diagnosticsFont = SysFont::ForScreen("DejaVu Sans Mono", 10);
    Graphics g(&frame);
    g.SetFont(diagnosticsFont.get());
    const int lineHeight = diagnosticsFont->GetHeight() + 1;
    // At least `w` wide, and as wide as its longest line as far as the frame allows.
    auto box = [&](const std::string& text, int x, int y, int w) {
        std::vector<std::wstring> lines;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(Utf8ToWide(text.substr(start, end - start)));
        lines.push_back(Utf8ToWide(text.substr(start)));
        for (const std::wstring& line : lines) w = std::max(w, diagnosticsFont->StringWidth(line) + 8);
        w = std::min(w, frame.width - std::max(x, 0));
        g.SetColor(Color(0, 0, 0, 170));
        g.FillRect(x, y, w, int(lines.size()) * lineHeight + 6);
        g.SetColor(Color(255, 255, 255));
        for (size_t i = 0; i < lines.size(); ++i)
            g.DrawString(lines[i], x + 4, y + 3 + int(i) * lineHeight + diagnosticsFont->GetAscent());
    };
    if (frameOverlayShown) {
        frameStats.AddPresent(RealMicroseconds());
        std::string text = FrameStats::Describe(frameStats.Summarise(RealMicroseconds()));
        const std::string extra = DiagnosticsExtraLine();
        if (!extra.empty()) text += "\n" + extra;
        box(text, 4, 4, 170);
    }
    if (!noteText.empty()) {
        const int w = std::min(frame.width - 8, diagnosticsFont->StringWidth(Utf8ToWide(noteText)) + 8);
        box(noteText, (frame.width - w) / 2, frame.height - lineHeight - 16, w);
    }
}

}  // namespace Qorlu
