// Base64 as level packs carry it: the project's decoder accepts and refuses exactly what
// nettle's does and gives the same bytes.
#include <nettle/base64.h>

#include <vector>

#include "data/proto/level_pack_codec.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzz::Text(data, size);
  std::vector<std::uint8_t> ours;
  const bool oursOk = Base64Decode(text, ours);

  std::vector<std::uint8_t> theirs(BASE64_DECODE_LENGTH(size) + 1);
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::size_t length = theirs.size();
  const bool theirsOk = base64_decode_update(&ctx, &length, theirs.data(), size, text.data()) && base64_decode_final(&ctx);
  theirs.resize(theirsOk ? length : 0);
  if (oursOk != theirsOk) __builtin_trap();
  if (oursOk && ours != theirs) __builtin_trap();
  return 0;
}
