// UIEventCenter: the bus through which views, game controllers and data holders that must not
// know each other talk.
//
// A handler is registered for an event id; anybody sends an event with that id, with or
// without a block of parameters; the bus calls the id's handlers at once, in the order of
// registration, inside the sending call. Nothing is queued.
//
// Handlers are identified by their owner and method, so that registering the same handler
// again moves it to the end instead of adding a second call, and so that it can be removed:
//
//   UIEventCenter::Instance().AddListener(UIEventType::UI_Game_Hint, this, &PipeGame::OnHint);
//   UIEventCenter::Instance().RemoveListener(UIEventType::UI_Game_Hint, this, &PipeGame::OnHint);
//
// A function object is keyed by its owner alone (one per owner and id). An owner that is an
// engine object or component is also watched through its life token: once it is destroyed its
// handlers are skipped, even if it forgot to remove them.
//
// The records that carry events are pooled and reused. `SendEvent` does not clear the
// parameters, so a handler of an event sent without parameters must not read them (they hold
// what the record carried last time). A handler copies what it needs before it returns.
//
// Main thread only. Other threads reach the bus through the main-thread dispatcher.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/coin_change_type.h"
#include "app/core/enum_names.h"
#include "app/core/game_type.h"
#include "app/base/singleton.h"
#include "engine/render/color.h"
#include "engine/time/date_time.h"

class CutoutConfig;

enum class UIEventType {
  None = 0,
  UI_Game_Reset = 1,
  UI_Game_Hint = 2,
  UI_Game_Undo = 3,
  UI_Game_Completed = 4,
  UI_Set_GameHitButtonInteractable = 5,
  UI_Set_UndoButtonInteractable = 6,
  UI_Game_Skip = 7,
  UI_OnLoad_GameScene = 8,
  UI_Skip_NewbieGuide = 9,
  UI_Disable_GameViewButtons = 10,
  UI_Disable_GameViewHintButtons = 11,
  UI_Enable_GameViewHintButtons = 12,
  UI_Enable_GameViewUndoButton = 13,
  UI_Close_Shop = 14,
  UI_Disable_LineAnima = 15,
  Data_PlayerExp_Changed = 16,
  Data_PlayerExp_ChangeLog = 17,
  Data_PlayerCoin_Changed = 18,
  Data_PlayerLevel_Changed = 19,
  Data_HalfOverTime_Changed = 20,
  Data_FreeTipTime_Changed = 21,
  Data_UnLockNewGame = 22,
  UI_Refresh_UnLockGame = 23,
  Time_SingleGamePlayTime = 24,
  Time_GamePlayTime = 25,
  TASK_GAME_TIME_UPDATE = 26,
  TASK_GAME_VIDEO_UPDATE = 27,
  TASK_NEW_REWARD = 28,
  TASK_NEXT_REWARD_ITEM = 29,
  UI_UPDATE_CUTOUT = 30,
  UI_PAUSE_RED_DOT = 31,
  Data_UnLockSection = 32,
  // The number of handler slots; not an event.
  MAX_Tag = 33,
};

inline constexpr EnumEntry<UIEventType> kUIEventTypeEntries[] = {
    {UIEventType::None, "None"},
    {UIEventType::UI_Game_Reset, "UI_Game_Reset"},
    {UIEventType::UI_Game_Hint, "UI_Game_Hint"},
    {UIEventType::UI_Game_Undo, "UI_Game_Undo"},
    {UIEventType::UI_Game_Completed, "UI_Game_Completed"},
    {UIEventType::UI_Set_GameHitButtonInteractable, "UI_Set_GameHitButtonInteractable"},
    {UIEventType::UI_Set_UndoButtonInteractable, "UI_Set_UndoButtonInteractable"},
    {UIEventType::UI_Game_Skip, "UI_Game_Skip"},
    {UIEventType::UI_OnLoad_GameScene, "UI_OnLoad_GameScene"},
    {UIEventType::UI_Skip_NewbieGuide, "UI_Skip_NewbieGuide"},
    {UIEventType::UI_Disable_GameViewButtons, "UI_Disable_GameViewButtons"},
    {UIEventType::UI_Disable_GameViewHintButtons, "UI_Disable_GameViewHintButtons"},
    {UIEventType::UI_Enable_GameViewHintButtons, "UI_Enable_GameViewHintButtons"},
    {UIEventType::UI_Enable_GameViewUndoButton, "UI_Enable_GameViewUndoButton"},
    {UIEventType::UI_Close_Shop, "UI_Close_Shop"},
    {UIEventType::UI_Disable_LineAnima, "UI_Disable_LineAnima"},
    {UIEventType::Data_PlayerExp_Changed, "Data_PlayerExp_Changed"},
    {UIEventType::Data_PlayerExp_ChangeLog, "Data_PlayerExp_ChangeLog"},
    {UIEventType::Data_PlayerCoin_Changed, "Data_PlayerCoin_Changed"},
    {UIEventType::Data_PlayerLevel_Changed, "Data_PlayerLevel_Changed"},
    {UIEventType::Data_HalfOverTime_Changed, "Data_HalfOverTime_Changed"},
    {UIEventType::Data_FreeTipTime_Changed, "Data_FreeTipTime_Changed"},
    {UIEventType::Data_UnLockNewGame, "Data_UnLockNewGame"},
    {UIEventType::UI_Refresh_UnLockGame, "UI_Refresh_UnLockGame"},
    {UIEventType::Time_SingleGamePlayTime, "Time_SingleGamePlayTime"},
    {UIEventType::Time_GamePlayTime, "Time_GamePlayTime"},
    {UIEventType::TASK_GAME_TIME_UPDATE, "TASK_GAME_TIME_UPDATE"},
    {UIEventType::TASK_GAME_VIDEO_UPDATE, "TASK_GAME_VIDEO_UPDATE"},
    {UIEventType::TASK_NEW_REWARD, "TASK_NEW_REWARD"},
    {UIEventType::TASK_NEXT_REWARD_ITEM, "TASK_NEXT_REWARD_ITEM"},
    {UIEventType::UI_UPDATE_CUTOUT, "UI_UPDATE_CUTOUT"},
    {UIEventType::UI_PAUSE_RED_DOT, "UI_PAUSE_RED_DOT"},
    {UIEventType::Data_UnLockSection, "Data_UnLockSection"},
    {UIEventType::MAX_Tag, "MAX_Tag"},
};

constexpr EnumInfo<UIEventType> DescribeEnum(UIEventType) {
  return {"UIEventType", kUIEventTypeEntries, UIEventType::None};
}

// The parameter block of an event, copied by value into the pooled record. Which fields an
// event carries is fixed per event id; every other field is left as it was.
struct UIEventParams {
  bool isGameScene = false;
  std::int32_t int_param1 = 0;
  std::int32_t int_param2 = 0;
  std::int64_t long_param1 = 0;
  std::int64_t long_param2 = 0;
  engine::DateTime dateTime_param1;
  engine::DateTime dateTime_param2;
  std::string str_gameType;
  bool bool_param1 = false;
  float float_param1 = 0;
  GameType gameType = GameType::FLOW;
  CoinChangeType enCoinChangeType = CoinChangeType::compensation;
  engine::Color color_param1 = engine::Color::Clear();
  // Not owned: the view type that carries the config outlives every dispatch.
  const CutoutConfig* cutoutConfig_param1 = nullptr;
};

// A pooled event record: in use only during its own dispatch.
struct UIEvent {
  UIEventType m_eventID = UIEventType::None;
  UIEventParams m_eventParams;
  bool m_inUse = false;

  // Frees the record for the next send; the parameters stay.
  void Release() {
    m_eventID = UIEventType::None;
    m_inUse = false;
  }
};

class UIEventCenter : public Singleton<UIEventCenter> {
 public:
  using UIEventHandler = std::function<void(UIEvent&)>;

  // Who a handler belongs to: its owner and, for a member function, which one.
  struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const HandlerKey&) const = default;
  };

  UIEventCenter() = default;
  UIEventCenter(const UIEventCenter&) = delete;
  UIEventCenter& operator=(const UIEventCenter&) = delete;

  // Registers `owner->method` for `eventID`; registering it again moves it to the end.
  template <class Owner>
  void AddListener(UIEventType eventID, Owner* owner, void (Owner::*method)(UIEvent&)) {
    AddEntry(eventID, KeyOf(owner, method), [owner, method](UIEvent& e) { (owner->*method)(e); },
             LifeOf(owner));
  }
  template <class Owner>
  void RemoveListener(UIEventType eventID, Owner* owner, void (Owner::*method)(UIEvent&)) {
    RemoveEntry(eventID, KeyOf(owner, method));
  }

  // Registers a function object under `owner` (one per owner and id): registering another
  // one for the same owner replaces it and moves it to the end.
  template <class Owner>
  void AddListener(UIEventType eventID, Owner* owner, UIEventHandler handler) {
    AddEntry(eventID, HandlerKey{owner, {}}, std::move(handler), LifeOf(owner));
  }
  template <class Owner>
  void RemoveListener(UIEventType eventID, Owner* owner) {
    RemoveEntry(eventID, HandlerKey{owner, {}});
  }

  // Dispatches a pooled record with the id; its parameters are whatever it carried last.
  void SendEvent(UIEventType eventID);
  // Dispatches a pooled record with the id and a copy of `params`.
  void SendEventWithParams(UIEventType eventID, const UIEventParams& params);

  // Calls the handlers of the record's id as the list stood when the dispatch began; an
  // exception stops that list for this event and is logged. Releases the record.
  void Dispatch(UIEvent& uiEvent);
  // The first record of the pool that is not in use, or a new one appended to the pool.
  UIEvent& GetFreeEvent();

  // How many handlers the id has now, and how many records the pool holds (tests).
  int ListenerCount(UIEventType eventID) const;
  int PoolSize() const { return static_cast<int>(m_uiEvents.size()); }

 private:
  struct Entry {
    HandlerKey key;
    UIEventHandler handler;
    // Empty for owners without a life token; else true while the owner lives.
    std::function<bool()> alive;
  };
  using List = std::vector<Entry>;

  template <class Owner, class Method>
  static HandlerKey KeyOf(Owner* owner, Method method) {
    static_assert(sizeof(Method) <= sizeof(HandlerKey::method));
    HandlerKey key{owner, {}};
    std::memcpy(key.method.data(), &method, sizeof(Method));
    return key;
  }
  template <class Owner>
  static std::function<bool()> LifeOf(Owner* owner) {
    if constexpr (requires { owner->lifeToken(); }) {
      return [token = owner->lifeToken()] { return token && token->alive; };
    } else {
      return {};
    }
  }

  bool ValidId(UIEventType eventID, const char* operation) const;
  void AddEntry(UIEventType eventID, HandlerKey key, UIEventHandler handler,
                std::function<bool()> alive);
  void RemoveEntry(UIEventType eventID, const HandlerKey& key);

  // One immutable list per id, replaced on every change, so a dispatch keeps iterating the
  // list it started with whatever its handlers add or remove.
  std::array<std::shared_ptr<const List>, static_cast<size_t>(UIEventType::MAX_Tag)>
      m_uiEventHandlerMap;
  // Records keep their addresses while the pool grows under nested sends.
  std::deque<UIEvent> m_uiEvents;
};
