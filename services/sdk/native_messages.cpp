#include "services/sdk/native_messages.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/core/object.h"

namespace Osk::Native {

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (n - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

void SendNativeMessage(std::string objectName, std::string method, std::string argument) {
  engine::MainThreadQueue::Default().Post(
      [objectName = std::move(objectName), method = std::move(method),
       argument = std::move(argument)] { DeliverNativeMessage(objectName, method, argument); });
}

bool DeliverNativeMessage(std::string_view objectName, std::string_view method,
                          const std::string& argument) {
  if (objectName.empty() || method.empty() || !IsValidUtf8(objectName) || !IsValidUtf8(method) ||
      !IsValidUtf8(argument)) {
    engine::Log::Errorf("native message dropped: malformed (object {} bytes, method {} bytes, "
                        "argument {} bytes)",
                        objectName.size(), method.size(), argument.size());
    return false;
  }
  NativeMessageReceiver* receiver = nullptr;
  engine::Object::VisitAll(false, [&](const engine::Object& object) {
    if (object.name() != objectName) return true;
    receiver = object.GetComponent<NativeMessageReceiver>();
    return receiver == nullptr;
  });
  if (!receiver) {
    engine::Log::Errorf("native message {}.{} dropped: no receiver of that name", objectName, method);
    return false;
  }
  if (!receiver->ReceiveMessage(method, argument)) {
    engine::Log::Errorf("native message {}.{} dropped: no such method", objectName, method);
    return false;
  }
  return true;
}

}  // namespace Osk::Native
