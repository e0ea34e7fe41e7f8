// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "window/platform/gbk_codec.h"

using namespace zorvanta;

namespace {

struct CodecCase {
    const char* name;
    const char16_t* text;
    std::string gbk;
    friend void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }
};

class GbkCodecTest : public ::testing::TestWithParam<CodecCase> {};

// Both ways, the same bytes on every platform: the sheet, its clipboard text and the count
// field all go through this pair.
TEST_P(GbkCodecTest, EncodesAndDecodes) {
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(encodeGbk(text), GetParam().gbk);
    EXPECT_EQ(decodeGbk(GetParam().gbk), text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GbkCodecTest,
    ::testing::Values(CodecCase{"Empty", u"", ""}, CodecCase{"DivisionSign", u"÷", "\xA1\xC2"},
                      CodecCase{"DivisionProblem", u"64÷ 8  = (    )  \r\n",
                                "64\xA1\xC2 8  = (    )  \r\n"},
                      CodecCase{"FullWidthDigits", u"１２", "\xA3\xB1\xA3\xB2"},
                      CodecCase{"FullWidthSpace", u"\u3000", "\xA1\xA1"},
                      CodecCase{"ChineseText", u"输入出题数量",
                                "\xCA\xE4\xC8\xEB\xB3\xF6\xCC\xE2\xCA\xFD\xC1\xBF"}),
    [](const ::testing::TestParamInfo<CodecCase>& info) { return info.param.name; });

// A character GBK cannot hold becomes one question mark, its neighbours untouched.
TEST(GbkCodec, CharacterGbkLacksBecomesQuestionMark) {
    EXPECT_EQ(encodeGbk(QString::fromUtf16(u"7\u0E018")), "7?8");
}

}  // namespace
