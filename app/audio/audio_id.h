// The sound effects of the game. The name of each value is also the name of its clip
// ("audio/" + name), so neither the order nor the spelling may change.
#pragma once

#include <iterator>

#include "app/core/enum_names.h"

// Ids are numbered upwards from 0, so audio_btn is 0, coin is 4 and tintaro_success is 62. A new
// sound goes at the end, which leaves the numbers of the others alone, and needs a table entry and
// a higher count below as well.
enum class AudioId {
  audio_btn = 0,
  unlock,
  jiasu,
  jiansu,
  coin,
  win,
  levelup,
  audio_Slide,
  audio_pause_in,
  audio_pause_out,
  hint,
  slot_machine_Ding,
  slotmachine_uniform_01,
  firework,
  audio_plumber_move1,
  audio_plumber_link_up,
  audio_shape_Choice,
  audio_shape_complete1,
  audio_logic_link1,
  audio_logic_link2,
  audio_logic_link3,
  audio_logic_link4,
  audio_logic_link5,
  audio_logic_link6,
  audio_logic_link7,
  audio_logic_link8,
  audio_logic_cancel,
  audio_shikaku_link1,
  audio_sokoban_qiu,
  audio_Cancel_connection,
  connect1,
  connect2,
  connect3,
  connect4,
  connect5,
  connect6,
  connect7,
  audio_fill_link,
  audio_fill_complete,
  audio_glidebar_move_end1,
  audio_ball_start,
  audio_ball_move,
  audio_ball_over,
  audio_block_move,
  audio_block_static,
  audio_ball_goal,
  sudoku_number,
  sudoku_win,
  coin_drop,
  coin_collect,
  get_tool_reward,
  slotmachine_popup_01,
  video_popup,
  star,
  mission_complete,
  dailyreward_getcoin,
  weave_dot,
  weave_exchange,
  weave_win,
  levelUp_box,
  honor_up,
  unlock_section,
  tintaro_success,
};

// Kept by hand: the last id is 62 and numbering starts at 0, which makes 63. Raise it together
// with the table, or the assertion below stops the build.
inline constexpr int kAudioIdCount = 63;

// Builds the enumerator and its text from one token, so the two cannot drift apart:
// COGMERE_AUDIO_ENTRY(coin) becomes {AudioId::coin, "coin"}, and AudioManager::GetClip turns that
// text into "audio/coin". The macro is undefined after the table so that it does not leak into the
// files that include this header.
#define COGMERE_AUDIO_ENTRY(name) EnumEntry<AudioId>{AudioId::name, #name}
// Holds the text of each id for use at run time, since the language itself does not keep
// enumerator names. When the name lookup in AudioManager::GetClip comes back empty, the id gets an
// error in the log and no sound.
inline constexpr EnumEntry<AudioId> kAudioIdEntries[] = {
    COGMERE_AUDIO_ENTRY(audio_btn),           COGMERE_AUDIO_ENTRY(unlock),
    COGMERE_AUDIO_ENTRY(jiasu),               COGMERE_AUDIO_ENTRY(jiansu),
    COGMERE_AUDIO_ENTRY(coin),                COGMERE_AUDIO_ENTRY(win),
    COGMERE_AUDIO_ENTRY(levelup),             COGMERE_AUDIO_ENTRY(audio_Slide),
    COGMERE_AUDIO_ENTRY(audio_pause_in),      COGMERE_AUDIO_ENTRY(audio_pause_out),
    COGMERE_AUDIO_ENTRY(hint),                COGMERE_AUDIO_ENTRY(slot_machine_Ding),
    COGMERE_AUDIO_ENTRY(slotmachine_uniform_01), COGMERE_AUDIO_ENTRY(firework),
    COGMERE_AUDIO_ENTRY(audio_plumber_move1), COGMERE_AUDIO_ENTRY(audio_plumber_link_up),
    COGMERE_AUDIO_ENTRY(audio_shape_Choice),  COGMERE_AUDIO_ENTRY(audio_shape_complete1),
    COGMERE_AUDIO_ENTRY(audio_logic_link1),   COGMERE_AUDIO_ENTRY(audio_logic_link2),
    COGMERE_AUDIO_ENTRY(audio_logic_link3),   COGMERE_AUDIO_ENTRY(audio_logic_link4),
    COGMERE_AUDIO_ENTRY(audio_logic_link5),   COGMERE_AUDIO_ENTRY(audio_logic_link6),
    COGMERE_AUDIO_ENTRY(audio_logic_link7),   COGMERE_AUDIO_ENTRY(audio_logic_link8),
    COGMERE_AUDIO_ENTRY(audio_logic_cancel),  COGMERE_AUDIO_ENTRY(audio_shikaku_link1),
    COGMERE_AUDIO_ENTRY(audio_sokoban_qiu),   COGMERE_AUDIO_ENTRY(audio_Cancel_connection),
    COGMERE_AUDIO_ENTRY(connect1),            COGMERE_AUDIO_ENTRY(connect2),
    COGMERE_AUDIO_ENTRY(connect3),            COGMERE_AUDIO_ENTRY(connect4),
    COGMERE_AUDIO_ENTRY(connect5),            COGMERE_AUDIO_ENTRY(connect6),
    COGMERE_AUDIO_ENTRY(connect7),            COGMERE_AUDIO_ENTRY(audio_fill_link),
    COGMERE_AUDIO_ENTRY(audio_fill_complete), COGMERE_AUDIO_ENTRY(audio_glidebar_move_end1),
    COGMERE_AUDIO_ENTRY(audio_ball_start),    COGMERE_AUDIO_ENTRY(audio_ball_move),
    COGMERE_AUDIO_ENTRY(audio_ball_over),     COGMERE_AUDIO_ENTRY(audio_block_move),
    COGMERE_AUDIO_ENTRY(audio_block_static),  COGMERE_AUDIO_ENTRY(audio_ball_goal),
    COGMERE_AUDIO_ENTRY(sudoku_number),       COGMERE_AUDIO_ENTRY(sudoku_win),
    COGMERE_AUDIO_ENTRY(coin_drop),           COGMERE_AUDIO_ENTRY(coin_collect),
    COGMERE_AUDIO_ENTRY(get_tool_reward),     COGMERE_AUDIO_ENTRY(slotmachine_popup_01),
    COGMERE_AUDIO_ENTRY(video_popup),         COGMERE_AUDIO_ENTRY(star),
    COGMERE_AUDIO_ENTRY(mission_complete),    COGMERE_AUDIO_ENTRY(dailyreward_getcoin),
    COGMERE_AUDIO_ENTRY(weave_dot),           COGMERE_AUDIO_ENTRY(weave_exchange),
    COGMERE_AUDIO_ENTRY(weave_win),           COGMERE_AUDIO_ENTRY(levelUp_box),
    COGMERE_AUDIO_ENTRY(honor_up),            COGMERE_AUDIO_ENTRY(unlock_section),
    COGMERE_AUDIO_ENTRY(tintaro_success),
};
#undef COGMERE_AUDIO_ENTRY

// Compares the table with the hand-kept count only. An enumerator added without touching either
// still compiles, so the enum has to be checked by eye.
static_assert(std::size(kAudioIdEntries) == kAudioIdCount);

// The argument is unnamed because only its type matters: it selects this overload among those of
// other enums, such as the one for CoinChangeType. Keep it in the same namespace as AudioId so
// that argument-dependent lookup can find it.
constexpr EnumInfo<AudioId> DescribeEnum(AudioId) {
  return {"AudioId", kAudioIdEntries, AudioId::audio_btn};
}
