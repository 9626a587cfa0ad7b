// What happens to a stored record whose text cannot be read back: the text is moved aside to
// a backup key before anything else is written under the record's key, so that a record the
// program could not read is never lost to the fresh one that replaces it.
#pragma once

#include <string>
#include <string_view>

class UnreadableText {
 public:
  // Stores `text` under the first free key of `key` + "_UNREADABLE", "_UNREADABLE_2", ... and
  // logs which one; an earlier backup of the same text is reused. Answers the backup key, or
  // the empty text when the store refused the copy.
  static std::string Keep(std::string_view key, std::string_view text, std::string_view reason);
};
