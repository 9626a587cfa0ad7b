// The version pair the configuration server answers ("<catalogue>|<settings>").
#include <stdexcept>

#include "data/content/config_files.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)ConfigVersion::Parse(fuzz::Text(data, size));
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
