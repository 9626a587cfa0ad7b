// The twelve honour ranks earned by the player level, the rank last shown by a badge (for
// this run only), and the passed-players figure of the honours view. Nothing in the app writes
// the figure, so it reads as its stored default.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/json_fields.h"

class HonorLogic {
 public:
  static constexpr std::string_view KEY_PASSED_PLAYER = "KEY_PASSED_PLAYER";
  static constexpr std::string_view KEY_LAST_PASSED_USER = "KEY_LAST_PASSED_USER";
  static constexpr int kRankCount = 12;

  // The reply of a passed-players request, should one ever be made.
  struct PassedPlayersResponse {
    int code = 0;
    std::map<std::string, int> data;
    static constexpr auto JsonFields() {
      return std::tuple{JsonField("code", &PassedPlayersResponse::code), JsonField("data", &PassedPlayersResponse::data)};
    }
  };

  // The player level at which each rank begins.
  static const std::vector<int>& GetHonorLevels();
  // The highest rank whose level the player has reached; 0 when none.
  static int GetHonorIndex();
  static int GetHonorIndexOfLevel(int level);
  // The rank last shown by a badge; the current rank when none was shown yet in this run.
  static int GetLastHonor();
  static void SetLastHonor(int rank);
  // Forgets the rank last shown (a new run).
  static void ResetLastHonor() { LAST_HONOR = -1; }

  static int GetPassedPlayers();
  static int GetLastPassedPlayers();
  static void SetLastPassedPlayers(int figure);
  // Makes no request: the figure has no source here, and the completion is never called.
  static void RequestPassedPlayers(std::function<void(bool)> onComplete);

 private:
  static inline int LAST_HONOR = -1;
};
