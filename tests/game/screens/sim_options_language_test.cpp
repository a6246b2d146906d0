// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing another language in the main menu's options: the dialog shows
// the new language at once, its painted labels included, not only after
// it is opened again.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
class SimOptionsLanguageTest : public SimSession {};

// A new player "qorlute" from the load screen into the main menu, the
// options opened there, and the language arrow pressed once.
constexpr const char* kChooseLanguage =
    "at 24000 click 400 498\n"
    "at 28000 type qorlute\n"
    "at 28500 click 475 452\n"
    "at 30000 move 628 379\n"
    "at 30100 click 628 379\n"
    "at 33000 state {dir}/before.json\n"
    "at 33100 move {next}\n"
    "at 33200 click {next}\n"
    "at 34000 state {dir}/after.json\n"
    "at 34000 screenshot {dir}/after.png\n"
    "at 34010 quit\n";

// The centre of a control's rectangle on the screen.
std::string Centre(const JsonValue& control) {
    const JsonValue& rect = control["rect"];
    return std::to_string(rect[size_t(0)].Int() + rect[size_t(2)].Int() / 2) + " " +
           std::to_string(rect[size_t(1)].Int() + rect[size_t(3)].Int() / 2);
}

std::string WithNext(std::string script, const std::string& at) {
    for (size_t found; (found = script.find("{next}")) != std::string::npos;) script.replace(found, 6, at);
    return script;
}

TEST_F(SimOptionsLanguageTest, TheOptionsSpeakTheNewLanguageAtOnce) {
    // A first run finds the arrow where the dialog placed it.
    ASSERT_EQ(Run("find", WithNext(kChooseLanguage, "0 0"), "--draw-every 0"), 0) << Output("find");
    const JsonValue options = State("before.json")["dialog_states"]["3"];
    ASSERT_EQ(options["language_next_button"]["rect"].Size(), 4u) << "the options are open with their language row";
    const std::string next = Centre(options["language_next_button"]);

    ASSERT_EQ(Run("choose", WithNext(kChooseLanguage, next), "--draw-every 0"), 0) << Output("choose");
    const JsonValue before = State("before.json"), after = State("after.json");
    EXPECT_EQ(before["language"].String(), "en");
    ASSERT_NE(after["language"].String(), "en") << "the arrow chose another language";
    const std::string own = "images/lang/" + after["language"].String() + "/";
    const JsonValue& shown = after["dialog_states"]["3"];
    EXPECT_EQ(before["dialog_states"]["3"]["picture"].String().find("images/lang/"), std::string::npos);
    EXPECT_NE(shown["picture"].String().find(own), std::string::npos)
        << "the paper's labels in the new language: " << shown["picture"].String();
}

}  // namespace
