/*
 * Turns a stored exception into one log line by rethrowing it, the way to read an exception_ptr; a
 * null one logs nothing.
 */
#include "engine/core/guard.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"

namespace engine {

void LogCallbackException(std::string_view where, std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Errorf("exception in {}: {}", where, e.what());
  } catch (...) {
    Log::Errorf("exception in {}: unknown exception", where);
  }
}

}  // namespace engine
