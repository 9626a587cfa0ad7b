/*
 * Delivers UI events synchronously to per-id handler lists. Adding or removing a handler builds a
 * new list and swaps it into the slot, so a running dispatch is undisturbed. Sending takes a free
 * pooled record, fills it and passes it to Dispatch, which marks it used and releases it.
 */
#include "app/base/ui_event_center.h"

#include <exception>

#include "app/base/debug_log.h"

bool UIEventCenter::ValidId(UIEventType eventID, const char* operation) const {
  int id = static_cast<int>(eventID);
  // Accepts 0 to 32, so None has a slot too.
  if (id >= 0 && id < static_cast<int>(UIEventType::MAX_Tag)) return true;
  DebugLog::LogError(fmt::format("UIEventCenter.{}: event id {} is out of range", operation, id));
  return false;
}

void UIEventCenter::AddEntry(UIEventType eventID, HandlerKey key, UIEventHandler handler,
                             std::function<bool()> alive) {
  if (!ValidId(eventID, "AddListener") || !handler) return;
  auto& slot = m_uiEventHandlerMap[static_cast<size_t>(eventID)];
  auto list = std::make_shared<List>();
  if (slot) {
    list->reserve(slot->size() + 1);
    for (const Entry& entry : *slot) {
      // Leaving out the equal key gives the move to the end: adding A to [A, B] yields [B, A].
      if (!(entry.key == key)) list->push_back(entry);
    }
  }
  list->push_back({key, std::move(handler), std::move(alive)});
  slot = std::move(list);
}

void UIEventCenter::RemoveEntry(UIEventType eventID, const HandlerKey& key) {
  if (!ValidId(eventID, "RemoveListener")) return;
  auto& slot = m_uiEventHandlerMap[static_cast<size_t>(eventID)];
  if (!slot) return;
  bool found = false;
  for (const Entry& entry : *slot) found = found || entry.key == key;
  // An unknown key leaves the current list in place, with no rebuilding.
  if (!found) return;
  auto list = std::make_shared<List>();
  list->reserve(slot->size());
  for (const Entry& entry : *slot) {
    if (!(entry.key == key)) list->push_back(entry);
  }
  slot = std::move(list);
}

void UIEventCenter::SendEvent(UIEventType eventID) {
  if (!ValidId(eventID, "SendEvent")) return;
  UIEvent& uiEvent = GetFreeEvent();
  uiEvent.m_eventID = eventID;
  Dispatch(uiEvent);
}

void UIEventCenter::SendEventWithParams(UIEventType eventID, const UIEventParams& params) {
  if (!ValidId(eventID, "SendEventWithParams")) return;
  UIEvent& uiEvent = GetFreeEvent();
  uiEvent.m_eventID = eventID;
  uiEvent.m_eventParams = params;
  Dispatch(uiEvent);
}

void UIEventCenter::Dispatch(UIEvent& uiEvent) {
  // Marked before any handler runs, so a nested send picks another record instead of overwriting
  // this one.
  uiEvent.m_inUse = true;
  // Copied because handlers get the record by mutable reference; the error texts still name the id
  // dispatched.
  UIEventType eventID = uiEvent.m_eventID;
  if (ValidId(eventID, "Dispatch")) {
    // Holding the list keeps it alive even when a handler replaces the slot.
    std::shared_ptr<const List> list = m_uiEventHandlerMap[static_cast<size_t>(eventID)];
    if (list) {
      try {
        for (const Entry& entry : *list) {
          // Asked just before each call, since an earlier handler may have destroyed this owner.
          if (entry.alive && !entry.alive()) continue;
          entry.handler(uiEvent);
        }
      } catch (const std::exception& error) {
        DebugLog::LogError(
            fmt::format("dispatchUIEvent failure:{}    {}", EnumText(eventID), error.what()));
      } catch (...) {
        DebugLog::LogError(
            fmt::format("dispatchUIEvent failure:{}    unknown exception", EnumText(eventID)));
      }
    }
  }
  // Reached after a caught exception as well; otherwise the record would stay in use and the pool
  // would grow.
  uiEvent.Release();
}

UIEvent& UIEventCenter::GetFreeEvent() {
  for (UIEvent& uiEvent : m_uiEvents) {
    // Does not reserve the record: until Dispatch marks it, another call returns the same one.
    if (!uiEvent.m_inUse) return uiEvent;
  }
  return m_uiEvents.emplace_back();
}

int UIEventCenter::ListenerCount(UIEventType eventID) const {
  int id = static_cast<int>(eventID);
  // Own range check, because ValidId would log an error.
  if (id < 0 || id >= static_cast<int>(UIEventType::MAX_Tag)) return 0;
  const auto& slot = m_uiEventHandlerMap[static_cast<size_t>(id)];
  return slot ? static_cast<int>(slot->size()) : 0;
}
