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

// With the conversion the program starts without a word.
TEST(GbkCheck, WithTheConversionTheProgramStartsSilently) {
    zorvanta::testing::ScriptedDialogs dialogs;
    std::ostringstream errors;
    EXPECT_TRUE(confirmGbkConversion(true, dialogs, errors));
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

// The answer start-up asks for tells the truth on this machine: the conversion is there
// exactly when the division sign decodes. A wrong "no" would keep the program from starting
// where it works; a wrong "yes" would start it with an empty sheet. On Linux Qt's codec
// answers, on Windows code page 936.
TEST(GbkCheck, AvailabilityMatchesTheConversion) {
    const bool decodes = decodeGbk("\xA1\xC2") == QStringLiteral("÷");
    EXPECT_EQ(gbkConversionAvailable(), decodes);
}

}  // namespace
