// UTF-8 text: telling well-formed bytes from bad ones, decoding to code points and back, and
// finding code-point boundaries.
//
// Well-formed means what the Unicode standard means: the shortest form only, no surrogate
// halves (U+D800 to U+DFFF) and nothing above U+10FFFF. Every reader of outside text (level
// packs, localization tables, native messages, typed text) goes through these functions, so
// they all accept and refuse the same bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// What a decoder gives for bytes that are not UTF-8, and an encoder for a value that is no
// code point.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The byte length (1 to 4) of the well-formed sequence at the start of `bytes`; 0 when
// `bytes` is empty or does not start with one.
std::size_t SequenceLength(std::string_view bytes);

// True when all of `bytes` is well-formed UTF-8 (the empty text is).
bool IsValid(std::string_view bytes);

// The code points of `bytes`. Each byte that does not start a well-formed sequence gives one
// U+FFFD, and decoding goes on at the next byte, so bad bytes never swallow good text after
// them.
std::vector<char32_t> Decode(std::string_view bytes);

// Appends the UTF-8 form of `codePoint` to `out`; a surrogate half or a value above U+10FFFF
// is written as U+FFFD.
void Append(std::string& out, char32_t codePoint);

// The start of the code point that ends at byte `end` of `text` (clamped to its size), so that
// erasing from there removes one whole character. A byte that is no part of a well-formed
// sequence counts as a character of its own. 0 when `end` is 0.
std::size_t PreviousBoundary(std::string_view text, std::size_t end);

}  // namespace engine::utf8
