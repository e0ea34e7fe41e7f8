// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which presses of Escape belong to a held key, which the window does not close on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "window/form/escape_rule.h"

using namespace zorvanta;

namespace {

struct PressCase {
    const char* name;
    EscapePress press;
    bool held;

    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
};

class EscapeRuleCases : public ::testing::TestWithParam<PressCase> {};

TEST_P(EscapeRuleCases, TellsAHeldKeyFromAFreshPress) {
    EXPECT_EQ(EscapeRule::isHeldKeyPress(GetParam().press), GetParam().held);
}

constexpr auto up = PreviousKeyState::Up;
constexpr auto down = PreviousKeyState::Down;
constexpr auto unknown = PreviousKeyState::Unknown;

INSTANTIATE_TEST_SUITE_P(
    Presses, EscapeRuleCases,
    ::testing::Values(PressCase{"FreshPress", {unknown, false, 2000, 1000}, false},
                      PressCase{"MarkedAutoRepeat", {unknown, true, 2000, 1000}, true},
                      PressCase{"AtTheMomentOfTheRelease", {unknown, false, 1000, 1000}, true},
                      PressCase{"WithoutTimeAfterAReleaseWithout", {unknown, false, 0, 0}, false},
                      PressCase{
                          "PlatformSaysUpThoughMarkedAutoRepeat", {up, true, 1000, 1000}, false},
                      PressCase{"PlatformSaysDown", {down, false, 2000, 1000}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The X server repeats a held key as a release and a press of the same moment.
TEST(EscapeRule, ReadsTheLastReleaseOfTheKey) {
    int argc = 1;
    char name[] = "escape_rule_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    EscapeRule rule;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    release.setTimestamp(5000);
    rule.noteRelease(release);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    press.setTimestamp(5000);
    EXPECT_TRUE(rule.isHeldKeyPress(press));
    press.setTimestamp(5400);
    EXPECT_FALSE(rule.isHeldKeyPress(press));
}

}  // namespace
