#include "sim_app.h"

#include <cstdio>

#include "app/json_writer.h"
#include "framework/app/app_message.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"
#include "framework/platform/headless_backend.h"
#include "framework/util/atomic_file.h"

namespace Qorlu {

SimApp::SimApp(HeadlessBackend* backend, std::vector<SimAction> actions, long limitUpdates, unsigned seed)
    : backend(backend), actions(std::move(actions)), limitUpdates(limitUpdates), seed(seed) {}

void SimApp::UpdateFrame() {
    CGameApp::UpdateFrame();
    while (next < actions.size() && actions[next].timeMs <= GameTimeMs())
        Perform(actions[next++]);
    if (limitUpdates > 0 && updateCount >= limitUpdates)
        Shutdown();
}

void SimApp::Perform(const SimAction& a) {
    const MouseButton button = a.right ? MouseButton::Right : MouseButton::Left;
    if (a.verb == "move" || a.verb == "click" || a.verb == "down" || a.verb == "up") {
        backend->SetMouseInWindow(true, a.x, a.y);
        backend->InjectMessage(AppMessage::MouseMove(a.x, a.y));
    }
    if (a.verb == "click" || a.verb == "down")
        backend->InjectMessage(AppMessage::MouseDown(a.x, a.y, button));
    if (a.verb == "click" || a.verb == "up")
        backend->InjectMessage(AppMessage::MouseUp(a.x, a.y, button));
    if (a.verb == "key") {
        backend->InjectMessage(AppMessage::KeyDown(a.key));
        backend->InjectMessage(AppMessage::KeyUp(a.key));
    } else if (a.verb == "type") {
        for (unsigned char c : a.text)
            backend->InjectMessage(AppMessage::Char(c));
    } else if (a.verb == "screenshot") {
        failed |= !WriteScreenshot(a.text);
    } else if (a.verb == "state") {
        failed |= !WriteStateFile(a.text);
    } else if (a.verb == "quit") {
        Shutdown();
    }
}

bool SimApp::WriteScreenshot(const std::string& path) {
    const MemoryImage* frame = backend->GetPresentedFrame();
    if (!frame)
        frame = GetScreenImage();
    if (!frame || frame->bits.empty()) {
        std::fprintf(stderr, "qorlu-sim: no frame for %s\n", path.c_str());
        return false;
    }
    if (!WritePng(path, frame->bits.data(), frame->GetWidth(), frame->GetHeight())) {
        std::fprintf(stderr, "qorlu-sim: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool SimApp::WriteStateFile(const std::string& path) {
    JsonWriter json;
    json.BeginObject();
    json.Field("seed", int64_t(seed));
    WriteState(json);
    json.EndObject();
    std::string text = json.Text() + "\n";
    if (!WriteFileAtomically(path, text)) {
        std::fprintf(stderr, "qorlu-sim: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace Qorlu
