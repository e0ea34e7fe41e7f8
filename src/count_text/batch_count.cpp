// SPDX-FileCopyrightText: 2026 The Zorvanta developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "count_text/batch_count.h"

#include <charconv>
#include <limits>
#include <string>

#include "count_text/ascii_chars.h"
#include "gbk/gbk.h"

namespace zorvanta {

namespace {

// Turns the count field's GBK bytes into a number in two passes. foldFullWidth first rewrites
// full-width ASCII forms and the full-width space as single ASCII bytes. PrefixReader then walks
// the folded text once with a single position, collecting the sign, digits, point and exponent it
// accepts into an ASCII string for std::from_chars. Whatever follows the accepted prefix is
// ignored.
constexpr unsigned char fullWidthFormsLead = 0xA3;
constexpr unsigned char symbolsLead = 0xA1;
constexpr unsigned char fullWidthSpaceTrail = 0xA1;

// Replaces the full-width forms of printable ASCII and the full-width space by ASCII.
std::string foldFullWidth(std::string_view gbk) {
    std::string folded;
    folded.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        // A length of 2 promises a byte at i + 1, so the trail read below stays in bounds; a lead
        // byte that ends the text is copied as it is.
        if (gbkCharLength(gbk, i) == 1) {
            folded += gbk[i];
            continue;
        }
        const auto byte = static_cast<unsigned char>(gbk[i]);
        const auto trail = static_cast<unsigned char>(gbk[i + 1]);
        // Trails 0xA1 to 0xFE less 0x80 give 0x21 to 0x7E, the printable ASCII range without the
        // space.
        if (byte == fullWidthFormsLead && trail >= 0xA1 && trail <= 0xFE) {
            folded += static_cast<char>(trail - 0x80);
        } else if (byte == symbolsLead && trail == fullWidthSpaceTrail) {
            folded += ' ';
        } else {
            folded += gbk.substr(i, 2);
        }
        // Skips the trail byte already handled.
        ++i;
    }
    return folded;
}

// D and d are accepted here but written as e in the number, since from_chars knows only e.
bool isExponentLetter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

class PrefixReader {
  public:
    explicit PrefixReader(std::string_view text) : text_(text) {}

    double read() {
        skip(isAsciiSpace);
        bool negative = false;
        if (peekIs('+') || peekIs('-')) {
            // The sign is kept out of the text for from_chars, which takes no leading plus; "+" or
            // "-" with no digits after it still reads as 0.
            negative = text_[pos_++] == '-';
        }
        std::string number;
        const std::size_t integerDigits = take(isAsciiDigit, number);
        std::size_t fractionDigits = 0;
        if (peekIs('.')) {
            std::string fraction = ".";
            ++pos_;
            fractionDigits = take(isAsciiDigit, fraction);
            number += fraction;
        }
        // A lone point, as in "-.", is no number and gives 0.
        if (integerDigits + fractionDigits == 0) {
            return 0.0;
        }
        number += readExponent();
        return (negative ? -1.0 : 1.0) * toDouble(number);
    }

  private:
    bool peekIs(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    template <typename Predicate>
    void skip(Predicate predicate) {
        while (pos_ < text_.size() && predicate(text_[pos_])) {
            ++pos_;
        }
    }

    template <typename Predicate>
    std::size_t take(Predicate predicate, std::string& out) {
        const std::size_t start = pos_;
        skip(predicate);
        out.append(text_.substr(start, pos_ - start));
        return pos_ - start;
    }

    // An exponent counts only with at least one digit; otherwise the prefix ends before it.
    std::string readExponent() {
        if (pos_ >= text_.size() || !isExponentLetter(text_[pos_])) {
            return {};
        }
        std::size_t look = pos_ + 1;
        std::string exponent = "e";
        if (look < text_.size() && (text_[look] == '+' || text_[look] == '-')) {
            exponent += text_[look++];
        }
        // With no digit after the letter and its optional sign, pos_ stays where it was, so "5e+"
        // reads as 5.
        if (look >= text_.size() || !isAsciiDigit(text_[look])) {
            return {};
        }
        pos_ = look;
        take(isAsciiDigit, exponent);
        return exponent;
    }

    static double toDouble(const std::string& number) {
        double value = 0.0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc::result_out_of_range) {
            // The sign is applied by the caller, so "-1e999" becomes negative infinity.
            return tooLargeOrTooSmall(number);
        }
        return value;
    }

    // from_chars leaves the value alone when it is out of range: a positive exponent means
    // the number overflowed, a negative one that it underflowed.
    static double tooLargeOrTooSmall(const std::string& number) {
        const std::size_t e = number.find('e');
        const bool negativeExponent =
            e != std::string::npos && e + 1 < number.size() && number[e + 1] == '-';
        return negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

double parseBatchCount(std::string_view gbk) {
    return PrefixReader(foldFullWidth(gbk)).read();
}

}  // namespace zorvanta
