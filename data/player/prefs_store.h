// PrefsStore: typed access to single stored preferences, and the names of the keys the save
// side and several views store their values under.
//
// The engine's store keeps 32-bit integers, 32-bit floats and texts. Other types are encoded
// on the way in and decoded on the way out, the same way in both directions:
//
//   text                    stored as text                "" when absent
//   float                   stored as float               0 when absent
//   32-bit integer          stored as integer             0 when absent
//   bool                    integer 1 or 0                true when the integer is above 0
//   64-bit integer          float (single precision)      nearest integer; exact up to 2^24
//   anything else           the JsonHelper text           JsonHelper::FromJson of the text;
//                                                         an absent or empty text gives the
//                                                         type's empty value unparsed
//
// Reading a key stored with another type (an integer asked, a text stored) logs an error and
// gives the default; the stored value is kept. A JSON text that does not fit the type throws
// JsonError to the caller, who decides what an unreadable record becomes. Every Set is
// committed to the disk before it returns (see engine/io/preferences.h). Main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/base/debug_log.h"
#include "app/core/json_fwd.h"
#include "engine/core/type_name.h"
#include "engine/io/preferences.h"

// The JSON encoding is named through a template parameter, so that this header does without
// the codec: a file that stores a record through PrefsStore includes app/core/json_helper.h.
class JsonHelper;

namespace prefs_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool IsText = std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> ||
                               std::is_same_v<T, const char*> || std::is_same_v<T, char*>;

// What Get<T> hands back: plain values for the scalar encodings, JsonHelper's result otherwise.
template <class T>
using Read = std::conditional_t<IsText<T>, std::string, JsonResult<T>>;

}  // namespace prefs_detail

class PrefsStore {
 public:
  // While true the home view treats every game as unlocked; nothing in the program sets it.
  static inline bool Unlock_All_Game = false;

  // ---- Keys -------------------------------------------------------------------------------
  // Where a key is a prefix, the stored key is the prefix followed by a game name (the
  // GameType value name), a mode, a level number or a red-dot name.
  static constexpr std::string_view KEY_GAMEINDEX = "puzzle_game_index";
  static constexpr std::string_view KEY_GAMEDATA = "PUZZLE_GAMEDATA";
  static constexpr std::string_view KEY_GAME_PLAYTIME = "PUZZLE_GAMEDATA_PLAYTIME";
  static constexpr std::string_view KEY_RATE_US = "PUZZLE_RATE_US";
  static constexpr std::string_view KEY_LAST_GOT_TIMEREWARD = "PUZZLE_LAST_GOT_TIMEREWARD";
  static constexpr std::string_view KEY_SOUND_EFFECT = "PUZZLE_SOUND_EFFECT";
  static constexpr std::string_view KEY_MUSIC_EFFECT = "PUZZLE_MUSIC_EFFECT";
  static constexpr std::string_view KEY_VIDEO_AD_DAY = "PUZZLE_VIDEO_AD_DAY";
  static constexpr std::string_view KEY_VIDEO_AD_COUNT = "PUZZLE_VIDEO_AD_COUNT";
  static constexpr std::string_view KEY_VIDEO_AD_WATCH_COUNT = "PUZZLE_VIDEO_AD_WATCH_COUNT";
  static constexpr std::string_view KEY_NUMBER_GUIDE_LEVEL = "PUZZLE_NUMBER_GUIDE_LEVEL";
  static constexpr std::string_view KEY_TASK_DATA = "PUZZLE_TASK_DATA";
  static constexpr std::string_view KEY_TASK_LEVELUP_STAR = "KEY_TASK_LEVELUP_STAR";
  static constexpr std::string_view KEY_TASK_LEVELCOMPLETE_STAR = "KEY_TASK_LEVELCOMPLETE_STAR";
  static constexpr std::string_view KEY_MISSION_CLICKED = "KEY_MISSION_CLICKED";
  static constexpr std::string_view KEY_HONOR_CLICKED = "KEY_HONOR_CLICKED";
  static constexpr std::string_view KEY_NOTIFICATION_SWITCH = "PUZZLE_NOTIFICATION_SWITCH";
  static constexpr std::string_view KEY_TODAY_ONLINETIME = "PUZZLE_TODAY_ONLINETIME";
  static constexpr std::string_view KEY_TODAY_ONLINEMOMENT = "PUZZLE_TODAY_ONLINEMOMENT";
  static constexpr std::string_view KEY_DOTLINE_GUIDE_LEVEL_MODE = "KEY_DOTLINE_GUIDE_LEVEL_MODE";
  static constexpr std::string_view KEY_DOTLINE_GUIDE_LEVEL_DONE = "KEY_DOTLINE_GUIDE_LEVEL_DONE";
  static constexpr std::string_view KEY_PLAYER_ACTIVEDATA = "PUZZLE_PLAYER_ACTIVEDATA";
  static constexpr std::string_view KEY_HUELANE_GUIDE_RECORD = "KEY_HUELANE_GUIDE_RECORD";
  static constexpr std::string_view KEY_NEW_GAME_SHOWN = "PUZZLE_NEW_GAME_SHOWN";
  static constexpr std::string_view KEY_GAME_LOCK_DATA = "KEY_GAME_LOCK_DATA";
  static constexpr std::string_view KEY_GAME_TEMP_UNLOCK_GAME_DATA = "KEY_GAME_TEMP_UNLOCK_GAME_DATA";
  static constexpr std::string_view KEY_GAME_TEMP_UNLOCK_SECTION_DATA = "KEY_GAME_TEMP_UNLOCK_SECTION_DATA";
  static constexpr std::string_view KEY_HUELANE_HINT_SHOW_TIMES = "KEY_HUELANE_HINT_SHOW_TIMES";
  static constexpr std::string_view KEY_DELAY_DIALOG_DISPLAY = "KEY_DELAY_DIALOG_DISPLAY";
  static constexpr std::string_view KEY_NEED_RED_DOT = "KEY_NEED_RED_DOT";
  static constexpr std::string_view KEY_PAUSE_SECTION = "KEY_PAUSE_SECTION";
  static constexpr std::string_view KEY_PAUSE_ASK_FRIEND = "KEY_PAUSE_ASK_FRIEND";
  static constexpr std::string_view KEY_LAST_PLAY_SECTION = "KEY_LAST_PLAY_SECTION";
  static constexpr std::string_view KEY_LAST_PLAY_LEVEL = "KEY_LAST_PLAY_LEVEL";
  static constexpr std::string_view KEY_NIGHT_MODE = "KEY_NIGHT_MODE";

  // ---- Typed access -----------------------------------------------------------------------

  template <class T, class Json = JsonHelper>
  static prefs_detail::Read<T> Get(std::string_view key) {
    engine::Preferences& prefs = engine::Preferences::Default();
    if constexpr (prefs_detail::IsText<T>) {
      return prefs.GetText(key);
    } else if constexpr (std::is_same_v<T, float>) {
      return prefs.GetFloat(key);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      return prefs.GetInteger(key);
    } else if constexpr (std::is_same_v<T, bool>) {
      return prefs.GetInteger(key) > 0;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return std::llround(static_cast<double>(prefs.GetFloat(key)));
    } else {
      std::string text = prefs.GetText(key);
      if (text.empty()) return prefs_detail::Read<T>{};
      return Json::template FromJson<T>(text);
    }
  }

  // `defaultValue` when nothing is stored under the key, else Get<T>. A key that holds an
  // empty text therefore reads as the type's empty value, not as `defaultValue`.
  template <class T, class D>
  static prefs_detail::Read<T> GetOrDefault(std::string_view key, const D& defaultValue) {
    if (!HasKey(key)) return prefs_detail::Read<T>(defaultValue);
    return Get<T>(key);
  }

  // Stores and commits the value; false when the store refused it. An empty pointer cannot
  // tell its type's encoding apart from "nothing", so it is not stored and is logged.
  template <class T, class Json = JsonHelper>
  static bool Set(std::string_view key, const T& value) {
    engine::Preferences& prefs = engine::Preferences::Default();
    if constexpr (prefs_detail::IsText<std::decay_t<const T&>>) {
      return prefs.SetText(key, std::string_view(value));
    } else if constexpr (std::is_same_v<T, float>) {
      return prefs.SetFloat(key, value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      return prefs.SetInteger(key, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      return prefs.SetFloat(key, static_cast<float>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      return prefs.SetInteger(key, value ? 1 : 0);
    } else {
      if constexpr (prefs_detail::IsSharedPtr<T>::value) {
        if (!value) {
          DebugLog::LogError("key:" + std::string(key) + " type:" +
                             std::string(engine::ClassName<typename T::element_type>()));
          return false;
        }
      }
      return prefs.SetText(key, Json::ToJson(value));
    }
  }

  static bool HasKey(std::string_view key) { return engine::Preferences::Default().HasKey(key); }
};
