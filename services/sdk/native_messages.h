// Messages from the native side to game objects: an object name, a method name and one text.
//
// The native SDK answers by naming an object (the bridge's "Controller") and one of its public
// methods. Any thread may send; the message is handed to the engine's main-thread queue and
// delivered in the next drain to the first active object of that name that carries a
// NativeMessageReceiver. Messages that cannot be delivered as sent (an empty or unknown
// object or method, a text that is not UTF-8) are logged and dropped; a message is delivered
// at most once.
#pragma once

#include <string>
#include <string_view>

namespace Osk::Native {

// A component that takes messages by method name.
class NativeMessageReceiver {
 public:
  virtual ~NativeMessageReceiver() = default;
  // Runs the method of that name with `argument`; false when there is no such method.
  virtual bool ReceiveMessage(std::string_view method, const std::string& argument) = 0;
};

// Any thread.
void SendNativeMessage(std::string objectName, std::string method, std::string argument);

// Main thread: delivers at once. True when a receiver ran the method.
bool DeliverNativeMessage(std::string_view objectName, std::string_view method,
                          const std::string& argument);

}  // namespace Osk::Native
