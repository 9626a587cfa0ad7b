/*
 * Carries a text message from any thread to a component on a named object. SendNativeMessage
 * queues the delivery on the main thread; DeliverNativeMessage checks the texts, finds the
 * receiver and runs the method, logging each refusal.
 */
#include "services/sdk/native_messages.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/main_thread_queue.h"
#include "engine/base/utf8.h"
#include "engine/core/object.h"

namespace Osk::Native {

// The closure owns its three texts, so the sender may go on at once. The delivery result is
// discarded, so a sender learns of a drop only from the log.
void SendNativeMessage(std::string objectName, std::string method, std::string argument) {
  engine::MainThreadQueue::Default().Post(
      [objectName = std::move(objectName), method = std::move(method),
       argument = std::move(argument)] { DeliverNativeMessage(objectName, method, argument); });
}

bool DeliverNativeMessage(std::string_view objectName, std::string_view method,
                          const std::string& argument) {
  // An empty argument is allowed; only the two names must be non-empty.
  if (objectName.empty() || method.empty() || !engine::utf8::IsValid(objectName) ||
      !engine::utf8::IsValid(method) || !engine::utf8::IsValid(argument)) {
    // Logs sizes only, since the texts themselves may not be valid UTF-8.
    engine::Log::Errorf("native message dropped: malformed (object {} bytes, method {} bytes, "
                        "argument {} bytes)",
                        objectName.size(), method.size(), argument.size());
    return false;
  }
  NativeMessageReceiver* receiver = nullptr;
  engine::Object::VisitAll(false, [&](const engine::Object& object) {
    // Returning true continues the visit, so a namesake without a receiver is passed over.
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
