// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sstream>

#include "scripted_dialogs.h"
#include "window/platform/gbk_codec.h"
#include "window/startup/gbk_check.h"
#include "window/strings/ui_strings.h"

using namespace zorvanta;

namespace {

// This build has the conversion, on Linux through Qt's codec and on Windows through code
// page 936: the program starts without a word.
TEST(GbkCheck, ThisBuildStarts) {
    ASSERT_TRUE(gbkConversionAvailable());
    zorvanta::testing::ScriptedDialogs dialogs;
    std::ostringstream errors;
    EXPECT_TRUE(confirmGbkConversion(gbkConversionAvailable(), dialogs, errors));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(errors.str(), "");
}

// Without it the program refuses, saying why in a message box and on standard error.
TEST(GbkCheck, WithoutTheConversionTheProgramRefusesAndSaysWhy) {
    zorvanta::testing::ScriptedDialogs dialogs;
    std::ostringstream errors;
    EXPECT_FALSE(confirmGbkConversion(false, dialogs, errors));
    EXPECT_EQ(dialogs.messages, QStringList{uiStrings::noGbkConversion});
    EXPECT_NE(errors.str().find("GBK text conversion is unavailable"), std::string::npos)
        << errors.str();
}

}  // namespace
