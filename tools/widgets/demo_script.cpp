// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_script.h"

#include "framework/app/key_codes.h"

namespace Qorlu {

namespace {
void Click(std::vector<ScriptedInput>& script, int update, int x, int y) {
    script.push_back({update, AppMessage::MouseMove(x, y)});
    script.push_back({update, AppMessage::MouseDown(x, y, MouseButton::Left)});
    script.push_back({update + 1, AppMessage::MouseUp(x, y, MouseButton::Left)});
}

void Key(std::vector<ScriptedInput>& script, int update, int key) {
    script.push_back({update, AppMessage::KeyDown(key)});
    script.push_back({update, AppMessage::KeyUp(key)});
}
}  // namespace

std::vector<ScriptedInput> DemoScript() {
    std::vector<ScriptedInput> script;
    Click(script, 10, 480, 199);  // the table's third row
    script.push_back({14, AppMessage::Wheel(480, 199, -120)});
    Click(script, 18, 48, 184);   // the checkbox
    Click(script, 22, 250, 312);  // the scrollbar's track right of the thumb
    Click(script, 26, 200, 375);  // the edit field, past its text
    int update = 28;
    for (wchar_t ch : {L'M', L'i', L'a'}) script.push_back({update++, AppMessage::Char(ch)});
    script.push_back({32, AppMessage::KeyDown(KEYCODE_SHIFT)});
    for (int i = 0; i < 3; ++i) Key(script, 33 + i, KEYCODE_LEFT);
    script.push_back({37, AppMessage::KeyUp(KEYCODE_SHIFT)});
    script.push_back({40, AppMessage::MouseMove(480, 271)});  // hover a row
    Click(script, 70, 270, 132);                              // "Open dialog"
    script.push_back({75, AppMessage::MouseMove(420, 300)});
    return script;
}

}  // namespace Qorlu
