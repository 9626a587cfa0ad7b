// Dates as saves and replies store them: a text that parses writes back to a text that parses
// to the same tick.
#include "engine/time/date_time.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::DateTimeParse parsed = engine::DateTime::ParseIso(fuzz::Text(data, size));
  if (!parsed) return 0;
  const engine::DateTime& value = *parsed.value;
  if (value.Ticks() < engine::DateTime::MinTicks || value.Ticks() > engine::DateTime::MaxTicks) __builtin_trap();
  if (value.Kind() == engine::DateTimeKind::Local) return 0;  // the offset in force may differ
  engine::DateTimeParse again = engine::DateTime::ParseIso(value.ToIsoString());
  if (!again || again.value->Ticks() != value.Ticks() || again.value->Kind() != value.Kind()) __builtin_trap();
  return 0;
}
