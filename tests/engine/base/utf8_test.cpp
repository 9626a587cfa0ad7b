/*
 * Runs the UTF-8 functions over tables of byte strings, concentrating on the values where the
 * encoding changes width or stops being legal. Validation, measuring and decoding have to agree on
 * what a well-formed sequence is, and stepping backwards has to find the same boundaries.
 * Malformed input is handled one byte at a time: decoding gives a replacement character for each
 * bad byte, and stepping back moves over one. Encoding is checked by feeding its output back
 * through validation and decoding.
 */
#include "engine/base/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::utf8 {
namespace {

// The bytes are a std::string rather than a C string so that a case can hold a NUL, given with an
// explicit length.
struct ValidityCase {
  const char* name;
  std::string bytes;
  bool valid;
};

// Overlong forms spell a value in more bytes than it needs: E0 9F BF would give 0x7FF, which fits
// in two bytes, and F0 8F BF BF would give 0xFFFF, which fits in three. Valid neighbours on both
// sides of the surrogates and at the top of the range pin each limit exactly.
const ValidityCase kValidityCases[] = {
    {"empty", "", true},
    {"ascii", "plain text", true},
    {"NUL is a character", std::string("a\0b", 3), true},
    {"two bytes", "\xC3\xA9", true},                                // U+00E9
    {"smallest two bytes", "\xC2\x80", true},                       // U+0080
    {"largest two bytes", "\xDF\xBF", true},                        // U+07FF
    {"three bytes", "\xE6\x95\xB0\xE7\x8B\xAC", true},              // two CJK characters
    {"smallest three bytes", "\xE0\xA0\x80", true},                 // U+0800
    {"just below the surrogates", "\xED\x9F\xBF", true},            // U+D7FF
    {"just above the surrogates", "\xEE\x80\x80", true},            // U+E000
    {"full-width comma", "\xEF\xBC\x8C", true},                     // U+FF0C
    {"four bytes", "\xF0\x9F\x98\x80", true},                       // U+1F600
    {"smallest four bytes", "\xF0\x90\x80\x80", true},              // U+10000
    {"largest code point", "\xF4\x8F\xBF\xBF", true},               // U+10FFFF
    {"lone continuation byte", "\x80", false},
    {"continuation after ascii", "a\xBF", false},
    {"overlong slash in two bytes", "\xC0\xAF", false},
    {"overlong in two bytes", "\xC1\xBF", false},
    {"overlong in three bytes", "\xE0\x9F\xBF", false},
    {"overlong in four bytes", "\xF0\x8F\xBF\xBF", false},
    {"overlong NUL", "\xC0\x80", false},
    {"first surrogate", "\xED\xA0\x80", false},                     // U+D800
    {"last surrogate", "\xED\xBF\xBF", false},                      // U+DFFF
    {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", false},
    {"just above U+10FFFF", "\xF4\x90\x80\x80", false},
    {"lead byte F5", "\xF5\x80\x80\x80", false},
    {"five-byte lead", "\xF8\x88\x80\x80\x80", false},
    {"byte FF", "\xFF", false},
    {"two bytes cut short", "\xC3", false},
    {"three bytes cut short", "\xE6\x95", false},
    {"four bytes cut short", "\xF0\x9F\x98", false},
    {"cut short before ascii", "\xE6\x95" "a", false},
    {"bad byte after good text", "ok \xC3\xA9 \xFE", false},
};

TEST(Utf8, TellsWellFormedTextFromBadBytes) {
  for (const ValidityCase& c : kValidityCases) {
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which one failed.
    EXPECT_EQ(IsValid(c.bytes), c.valid) << c.name;
  }
}

TEST(Utf8, MeasuresTheSequenceAtTheStart) {
  // Zero means that no whole character starts here, whether the text is empty or the bytes are
  // malformed. The trailing z in the cases below shows that bytes after the first sequence are not
  // counted.
  EXPECT_EQ(SequenceLength(""), 0u);
  EXPECT_EQ(SequenceLength("ab"), 1u);
  EXPECT_EQ(SequenceLength("\xC3\xA9z"), 2u);
  EXPECT_EQ(SequenceLength("\xE6\x95\xB0z"), 3u);
  EXPECT_EQ(SequenceLength("\xF0\x9F\x98\x80z"), 4u);
  EXPECT_EQ(SequenceLength("\xF0\x9F\x98"), 0u);
  EXPECT_EQ(SequenceLength("\xED\xA0\x80"), 0u);
  EXPECT_EQ(SequenceLength("\x80"), 0u);
}

TEST(Utf8, DecodesAndReplacesEachBadByte) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<char32_t> codePoints;
  };
  // After a failure decoding moves on by one byte, not by the length the lead byte promised. For
  // E6 95 z that gives two replacements and keeps the z; the surrogate ED A0 80 gives three.
  const Case cases[] = {
      {"empty", "", {}},
      {"mixed widths", "a\xC3\xA9\xE6\x95\xB0\xF0\x9F\x98\x80", {U'a', 0xE9, 0x6570, 0x1F600}},
      {"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"lone continuation", "a\x80z", {U'a', kReplacementCharacter, U'z'}},
      {"cut short before ascii", "\xE6\x95z", {kReplacementCharacter, kReplacementCharacter, U'z'}},
      {"overlong", "\xC0\xAF", {kReplacementCharacter, kReplacementCharacter}},
      {"surrogate",
       "\xED\xA0\x80!",
       {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter, U'!'}},
      {"above U+10FFFF then good text",
       "\xF4\x90\x80\x80\xC3\xA9",
       {kReplacementCharacter, kReplacementCharacter, kReplacementCharacter,
        kReplacementCharacter, 0xE9}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.codePoints) << c.name;
}

TEST(Utf8, EncodesEveryWidthAndRoundTrips) {
  const char32_t codePoints[] = {0,      U'A',   0x7F,    0x80,    0x7FF,   0x800,
                                 0xD7FF, 0xE000, 0xFFFD,  0xFFFF,  0x10000, 0x10FFFF};
  // Runs parallel to codePoints, so both arrays must be changed together. The width grows at 0x80,
  // 0x800 and 0x10000.
  const std::size_t widths[] = {1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 4, 4};
  for (std::size_t i = 0; i < std::size(codePoints); ++i) {
    std::string bytes;
    Append(bytes, codePoints[i]);
    EXPECT_EQ(bytes.size(), widths[i]) << std::hex << std::uint32_t{codePoints[i]};
    EXPECT_TRUE(IsValid(bytes)) << std::hex << std::uint32_t{codePoints[i]};
    // Decoding must give exactly one code point, so the round trip also rules out stray extra
    // bytes.
    EXPECT_EQ(Decode(bytes), std::vector<char32_t>{codePoints[i]}) << std::hex << std::uint32_t{codePoints[i]};
  }
}

TEST(Utf8, EncodesNonCodePointsAsTheReplacementCharacter) {
  // Both ends of the surrogate range, the first value above U+10FFFF, and the largest 32-bit
  // value.
  for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
    std::string bytes = "x";
    Append(bytes, bad);
    // EF BF BD is the encoding of U+FFFD, and the x still in front shows that Append adds to the
    // string instead of replacing it.
    EXPECT_EQ(bytes, "x\xEF\xBF\xBD") << std::hex << std::uint32_t{bad};
  }
}

TEST(Utf8, StepsBackOneWholeCharacter) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t end;
    std::size_t start;
  };
  // The start is where the character ending at the given offset begins. In the middle case, offset
  // 5 lies after a two-byte and a three-byte character, so the answer is 5 - 3 = 2. An offset past
  // the text counts as its end: 99 becomes 3, and the two-byte character before it starts at 1. At
  // offset 0 the result stays 0.
  const Case cases[] = {
      {"empty", "", 0, 0},
      {"at the start", "abc", 0, 0},
      {"ascii", "abc", 3, 2},
      {"two bytes", "a\xC3\xA9", 3, 1},
      {"three bytes", "a\xE6\x95\xB0", 4, 1},
      {"four bytes", "a\xF0\x9F\x98\x80", 5, 1},
      {"in the middle", "\xC3\xA9\xE6\x95\xB0z", 5, 2},
      {"end past the text", "a\xC3\xA9", 99, 1},
      {"lone continuation is one character", "a\x80", 2, 1},
      {"cut-short sequence goes a byte at a time", "a\xE6\x95", 3, 2},
      {"run of continuation bytes goes a byte at a time", "\x80\x80\x80\x80\x80", 5, 4},
      {"surrogate goes a byte at a time", "\xED\xA0\x80", 3, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(PreviousBoundary(c.text, c.end), c.start) << c.name;
}

}  // namespace
}  // namespace engine::utf8
