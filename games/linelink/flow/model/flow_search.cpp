#include "games/linelink/flow/model/flow_search.h"

#include <algorithm>
#include <charconv>

namespace flow {

namespace {

// A well-mixed 64-bit key for one fact of a state (a cell's colour, a head's place, a join).
std::uint64_t Key(std::uint64_t what) {
  std::uint64_t z = what + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t CellKey(int cell, int colour) { return Key((static_cast<std::uint64_t>(cell) << 24) | static_cast<std::uint64_t>(colour) << 2); }
std::uint64_t HeadKey(int cell, int slot) { return Key((static_cast<std::uint64_t>(cell) << 24) | static_cast<std::uint64_t>(slot) << 2 | 1); }
std::uint64_t JoinKey(int colour) { return Key(static_cast<std::uint64_t>(colour) << 2 | 2); }

}  // namespace

const char* DescribeStatus(SearchStatus status) {
  switch (status) {
    case SearchStatus::kRunning: return "running";
    case SearchStatus::kSolved: return "solved";
    case SearchStatus::kNoSolution: return "unsolved";
    case SearchStatus::kStepLimit: return "gave up: step limit";
    case SearchStatus::kTimeLimit: return "gave up: time limit";
  }
  return "unknown";
}

void GridNeighbours(int side, std::vector<int>& neighbours) {
  neighbours.assign(static_cast<std::size_t>(side > 0 ? side * side : 0) * 4, -1);
  for (int r = 0; r < side; ++r) {
    for (int c = 0; c < side; ++c) {
      int* n = &neighbours[static_cast<std::size_t>(r * side + c) * 4];
      if (r > 0) n[0] = (r - 1) * side + c;
      if (c > 0) n[1] = r * side + c - 1;
      if (r < side - 1) n[2] = (r + 1) * side + c;
      if (c < side - 1) n[3] = r * side + c + 1;
    }
  }
}

bool CellIndices(int side, const std::vector<std::string>& names, std::vector<int>& cells) {
  cells.clear();
  for (const std::string& name : names) {
    int value = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The canonical decimal name only: no sign, no leading zero.
    if (ec != std::errc() || end != name.data() + name.size() || value < 0 || value >= side * side ||
        std::to_string(value) != name) {
      return false;
    }
    cells.push_back(value);
  }
  return true;
}

bool FlowSearch::Start(int side, const std::vector<int>& ends) {
  status_ = SearchStatus::kNoSolution;
  steps_ = 0;
  begin_ = std::chrono::steady_clock::now();
  side_ = side > 0 ? side : 0;
  cells_ = side_ * side_;
  colours_ = static_cast<int>(ends.size() / 2);
  trail_.clear();
  frames_.clear();
  if (ends.size() % 2 != 0 || cells_ == 0) return false;

  GridNeighbours(side_, neighbours_);
  colour_.assign(static_cast<std::size_t>(cells_), -1);
  headAt_.assign(static_cast<std::size_t>(cells_), -1);
  ends_ = ends;
  head_ = ends;
  joined_.assign(static_cast<std::size_t>(colours_), 0);
  hash_ = 0;
  for (int slot = 0; slot < colours_ * 2; ++slot) {
    int cell = ends_[static_cast<std::size_t>(slot)];
    if (cell < 0 || cell >= cells_ || colour_[static_cast<std::size_t>(cell)] >= 0) return false;
    colour_[static_cast<std::size_t>(cell)] = slot / 2;
    headAt_[static_cast<std::size_t>(cell)] = slot;
    hash_ ^= HeadKey(cell, slot);
  }
  // The table of states known to lead nowhere: kept between searches, told apart by an epoch.
  std::size_t entries = 4096;
  while (entries < static_cast<std::size_t>(cells_) * 256 && entries < (std::size_t{1} << 18)) entries *= 2;
  if (dead_.size() < entries) dead_.assign(entries, DeadEntry{});
  deadMask_ = entries - 1;
  ++epoch_;
  openColours_ = colours_;
  freeCells_ = cells_ - colours_ * 2;
  // Every move takes a cell or joins a colour, so the trail and the frames never outgrow these.
  trail_.reserve(static_cast<std::size_t>(cells_ + colours_ + 1));
  frames_.reserve(static_cast<std::size_t>(cells_ + colours_ + 1));
  regionOf_.assign(static_cast<std::size_t>(cells_), 0);
  slotSeen_.assign(static_cast<std::size_t>(colours_) * 2, 0);
  colourMet_.assign(static_cast<std::size_t>(colours_), 0);
  colourIn_.assign(static_cast<std::size_t>(colours_), 0);
  matchKey_.assign(static_cast<std::size_t>(colours_), 0);
  matchSeen_.assign(static_cast<std::size_t>(colours_), 0);
  matchOf_.assign(static_cast<std::size_t>(colours_), -1);
  regionColours_.clear();
  regionColours_.reserve(static_cast<std::size_t>(cells_) * 2);
  regionStarts_.clear();
  regionStarts_.reserve(static_cast<std::size_t>(cells_) + 1);
  matchRound_ = 0;
  queue_.assign(static_cast<std::size_t>(cells_), 0);
  regionKey_ = 0;

  if (!EndPointsCanMeet() || !Propagate()) return true;
  if (Finished()) {
    status_ = SearchStatus::kSolved;
    return true;
  }
  status_ = SearchStatus::kRunning;
  rootMark_ = static_cast<int>(trail_.size());
  variant_ = 0;
  restartAt_ = 0;
  restartBudget_ = kFirstRound;
  PushChoice();
  return true;
}

bool FlowSearch::EndPointsCanMeet() const {
  // Colour the board as a chessboard. A line steps from one colour to the other, so a line
  // whose ends are both dark has one dark cell more than light ones, both light one fewer,
  // mixed as many of each; covering the board, the lines must add up to its own difference.
  int boardSurplus = 0;
  for (int cell = 0; cell < cells_; ++cell) boardSurplus += ((cell / side_ + cell % side_) % 2 == 0) ? 1 : -1;
  int lineSurplus = 0;
  for (int k = 0; k < colours_; ++k) {
    const bool darkA = (ends_[static_cast<std::size_t>(k) * 2] / side_ + ends_[static_cast<std::size_t>(k) * 2] % side_) % 2 == 0;
    const bool darkB =
        (ends_[static_cast<std::size_t>(k) * 2 + 1] / side_ + ends_[static_cast<std::size_t>(k) * 2 + 1] % side_) % 2 == 0;
    if (darkA == darkB) lineSurplus += darkA ? 1 : -1;
  }
  if (lineSurplus != boardSurplus) return false;

  // Two colours whose four end points all lie on the rim, in the order A B A B around it, must
  // cross.
  if (side_ < 2) return true;
  auto rimPlace = [this](int cell) {
    const int r = cell / side_;
    const int c = cell % side_;
    const int last = side_ - 1;
    if (r == 0) return c;
    if (c == last) return last + r;
    if (r == last) return 3 * last - c;
    if (c == 0) return 4 * last - r;
    return -1;
  };
  for (int a = 0; a < colours_; ++a) {
    int a1 = rimPlace(ends_[static_cast<std::size_t>(a) * 2]);
    int a2 = rimPlace(ends_[static_cast<std::size_t>(a) * 2 + 1]);
    if (a1 < 0 || a2 < 0) continue;
    if (a1 > a2) std::swap(a1, a2);
    for (int b = a + 1; b < colours_; ++b) {
      const int b1 = rimPlace(ends_[static_cast<std::size_t>(b) * 2]);
      const int b2 = rimPlace(ends_[static_cast<std::size_t>(b) * 2 + 1]);
      if (b1 < 0 || b2 < 0) continue;
      const bool inside1 = a1 < b1 && b1 < a2;
      const bool inside2 = a1 < b2 && b2 < a2;
      if (inside1 != inside2) return false;
    }
  }
  return true;
}

void FlowSearch::SetLimits(long maxSteps, double maxSeconds) {
  maxSteps_ = maxSteps;
  maxSeconds_ = maxSeconds;
}

bool FlowSearch::Adjacent(int a, int b) const {
  const int* n = &neighbours_[static_cast<std::size_t>(a) * 4];
  return n[0] == b || n[1] == b || n[2] == b || n[3] == b;
}

bool FlowSearch::CanJoin(int colour) const {
  const int a = head_[static_cast<std::size_t>(colour) * 2];
  const int b = head_[static_cast<std::size_t>(colour) * 2 + 1];
  if (!Adjacent(a, b)) return false;
  // Two end points side by side are not a line.
  return !(a == ends_[static_cast<std::size_t>(colour) * 2] && b == ends_[static_cast<std::size_t>(colour) * 2 + 1]);
}

int FlowSearch::CountMoves(int slot, int* moves) const {
  const int colour = slot / 2;
  const int at = head_[static_cast<std::size_t>(slot)];
  int count = 0;
  if (CanJoin(colour)) {
    if (moves) moves[count] = head_[static_cast<std::size_t>(slot ^ 1)];
    ++count;
  }
  const int* n = &neighbours_[static_cast<std::size_t>(at) * 4];
  for (int d = 0; d < 4; ++d) {
    if (n[d] >= 0 && colour_[static_cast<std::size_t>(n[d])] < 0) {
      if (moves) moves[count] = n[d];
      ++count;
    }
  }
  return count;
}

void FlowSearch::Extend(int slot, int cell) {
  const auto s = static_cast<std::size_t>(slot);
  const int previous = head_[s];
  trail_.push_back({cell, slot, previous});
  colour_[static_cast<std::size_t>(cell)] = slot / 2;
  headAt_[static_cast<std::size_t>(previous)] = -1;
  headAt_[static_cast<std::size_t>(cell)] = slot;
  head_[s] = cell;
  hash_ ^= CellKey(cell, slot / 2) ^ HeadKey(previous, slot) ^ HeadKey(cell, slot);
  --freeCells_;
}

void FlowSearch::Join(int colour) {
  const auto k = static_cast<std::size_t>(colour);
  trail_.push_back({-1, colour * 2, 0});
  joined_[k] = 1;
  headAt_[static_cast<std::size_t>(head_[k * 2])] = -1;
  headAt_[static_cast<std::size_t>(head_[k * 2 + 1])] = -1;
  hash_ ^= JoinKey(colour);
  --openColours_;
}

void FlowSearch::Move(int slot, int cell) {
  if (cell == head_[static_cast<std::size_t>(slot ^ 1)]) {
    Join(slot / 2);
  } else {
    Extend(slot, cell);
  }
}

void FlowSearch::UndoTo(int mark) {
  while (static_cast<int>(trail_.size()) > mark) {
    const TrailEntry e = trail_.back();
    trail_.pop_back();
    if (e.cell < 0) {
      const auto k = static_cast<std::size_t>(e.slot / 2);
      joined_[k] = 0;
      headAt_[static_cast<std::size_t>(head_[k * 2])] = static_cast<int>(k * 2);
      headAt_[static_cast<std::size_t>(head_[k * 2 + 1])] = static_cast<int>(k * 2 + 1);
      hash_ ^= JoinKey(static_cast<int>(k));
      ++openColours_;
    } else {
      colour_[static_cast<std::size_t>(e.cell)] = -1;
      headAt_[static_cast<std::size_t>(e.cell)] = -1;
      headAt_[static_cast<std::size_t>(e.previousHead)] = e.slot;
      head_[static_cast<std::size_t>(e.slot)] = e.previousHead;
      hash_ ^= CellKey(e.cell, e.slot / 2) ^ HeadKey(e.previousHead, e.slot) ^ HeadKey(e.cell, e.slot);
      ++freeCells_;
    }
  }
}

bool FlowSearch::Propagate() {
  while (true) {
    bool moved = false;
    // Heads: none without a move, and a single move is taken at once.
    for (int k = 0; k < colours_ && !moved; ++k) {
      if (joined_[static_cast<std::size_t>(k)]) continue;
      for (int e = 0; e < 2; ++e) {
        int moves[5];
        const int slot = k * 2 + e;
        const int count = CountMoves(slot, moves);
        if (count == 0) return false;
        if (count == 1) {
          Move(slot, moves[0]);
          moved = true;
          break;
        }
      }
    }
    if (moved) continue;
    // Free cells: each is the inside of some line, so it needs two ways in.
    for (int x = 0; x < cells_ && !moved; ++x) {
      if (colour_[static_cast<std::size_t>(x)] >= 0) continue;
      const int* n = &neighbours_[static_cast<std::size_t>(x) * 4];
      int free = 0;
      int heads[4];
      int headCount = 0;
      for (int d = 0; d < 4; ++d) {
        if (n[d] < 0) continue;
        if (colour_[static_cast<std::size_t>(n[d])] < 0) {
          ++free;
        } else if (headAt_[static_cast<std::size_t>(n[d])] >= 0) {
          heads[headCount++] = headAt_[static_cast<std::size_t>(n[d])];
        }
      }
      if (free + headCount < 2) return false;
      if (free == 0) {
        // Only heads around it: two of them must be one colour's.
        bool pair = false;
        for (int i = 0; i < headCount && !pair; ++i) {
          for (int j = i + 1; j < headCount; ++j) {
            if (heads[i] / 2 == heads[j] / 2) {
              pair = true;
              break;
            }
          }
        }
        if (!pair) return false;
        if (headCount == 2) {
          Extend(heads[0], x);
          moved = true;
        }
      } else if (free == 1 && headCount == 1) {
        Extend(heads[0], x);
        moved = true;
      }
    }
    if (moved) continue;
    return CheckRegions();
  }
}

bool FlowSearch::CheckRegions() {
  // Keys only grow: a cell belongs to a region of this call when its key is above the call's.
  const std::uint64_t callKey = ++regionKey_;
  regionColours_.clear();
  regionStarts_.clear();
  for (int seed = 0; seed < cells_; ++seed) {
    const auto s = static_cast<std::size_t>(seed);
    if (colour_[s] >= 0 || regionOf_[s] > callKey) continue;
    const std::uint64_t region = ++regionKey_;
    regionStarts_.push_back(static_cast<int>(regionColours_.size()));
    int readAt = 0;
    int writeAt = 0;
    queue_[static_cast<std::size_t>(writeAt++)] = seed;
    regionOf_[s] = region;
    while (readAt < writeAt) {
      const int at = queue_[static_cast<std::size_t>(readAt++)];
      const int* n = &neighbours_[static_cast<std::size_t>(at) * 4];
      for (int d = 0; d < 4; ++d) {
        const int y = n[d];
        if (y < 0) continue;
        const auto ys = static_cast<std::size_t>(y);
        if (colour_[ys] < 0) {
          if (regionOf_[ys] != region) {
            regionOf_[ys] = region;
            queue_[static_cast<std::size_t>(writeAt++)] = y;
          }
        } else if (headAt_[ys] >= 0) {
          const int slot = headAt_[ys];
          const auto k = static_cast<std::size_t>(slot / 2);
          slotSeen_[static_cast<std::size_t>(slot)] = region;
          if (slotSeen_[static_cast<std::size_t>(slot ^ 1)] == region && colourIn_[k] != region) {
            colourIn_[k] = region;
            colourMet_[k] = callKey;
            regionColours_.push_back(slot / 2);
          }
        }
      }
    }
    // No colour can both enter and leave it.
    if (static_cast<int>(regionColours_.size()) == regionStarts_.back()) return false;
  }
  for (int k = 0; k < colours_; ++k) {
    if (joined_[static_cast<std::size_t>(k)] || colourMet_[static_cast<std::size_t>(k)] == callKey) continue;
    if (!CanJoin(k)) return false;
  }
  // What is left of a colour's line lies in one region (it cannot leave one but into its
  // partner), so every region needs a colour of its own: a matching of regions to colours.
  const int regions = static_cast<int>(regionStarts_.size());
  if (regions > openColours_) return false;
  regionStarts_.push_back(static_cast<int>(regionColours_.size()));
  for (int r = 0; r < regions; ++r) {
    ++matchRound_;
    if (!MatchRegion(r, callKey)) return false;
  }
  return true;
}

bool FlowSearch::MatchRegion(int region, std::uint64_t callKey) {
  for (int i = regionStarts_[static_cast<std::size_t>(region)]; i < regionStarts_[static_cast<std::size_t>(region) + 1]; ++i) {
    const auto k = static_cast<std::size_t>(regionColours_[static_cast<std::size_t>(i)]);
    if (matchSeen_[k] == matchRound_) continue;
    matchSeen_[k] = matchRound_;
    const bool taken = matchKey_[k] == callKey;
    if (!taken || MatchRegion(matchOf_[k], callKey)) {
      matchKey_[k] = callKey;
      matchOf_[k] = region;
      return true;
    }
  }
  return false;
}

bool FlowSearch::PushChoice() {
  // Ties go to the colour at the round's offset and on: each restart starts the round
  // elsewhere and turns the move order, so one unlucky order cannot hold the search.
  int bestSlot = -1;
  int bestCount = 5;
  const int slots = colours_ * 2;
  for (int i = 0; i < slots; ++i) {
    const int slot = (i + variant_ * 3) % slots;
    if (joined_[static_cast<std::size_t>(slot / 2)]) continue;
    const int count = CountMoves(slot, nullptr);
    if (count < bestCount) {
      bestCount = count;
      bestSlot = slot;
    }
  }
  if (bestSlot < 0) return false;
  Frame frame{};
  frame.trailMark = static_cast<int>(trail_.size());
  frame.slot = bestSlot;
  int moves[5];
  frame.moveCount = std::min(4, CountMoves(bestSlot, moves));
  // The join first, then the free neighbours in edge order (turned by the round).
  const int free = frame.moveCount > 0 && moves[0] == head_[static_cast<std::size_t>(bestSlot ^ 1)] ? 1 : 0;
  for (int i = 0; i < frame.moveCount; ++i) {
    const int turned = i < free ? i : free + (i - free + variant_) % (frame.moveCount - free);
    frame.moves[i] = moves[turned];
  }
  frame.next = 0;
  frames_.push_back(frame);
  return true;
}

SearchStatus FlowSearch::Run(long stepBudget) {
  long taken = 0;
  while (status_ == SearchStatus::kRunning) {
    if (stepBudget > 0 && taken >= stepBudget) return status_;
    if (maxSteps_ > 0 && steps_ >= maxSteps_) {
      status_ = SearchStatus::kStepLimit;
      break;
    }
    if (maxSeconds_ > 0 && (steps_ & 63) == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count() > maxSeconds_) {
      status_ = SearchStatus::kTimeLimit;
      break;
    }
    if (frames_.empty()) {
      status_ = SearchStatus::kNoSolution;
      break;
    }
    if (steps_ - restartAt_ >= restartBudget_) {
      // A round that ran long starts again from the top in another order, with twice the
      // steps; the states it found dead stay dead. A round that runs out of moves is a proof.
      UndoTo(rootMark_);
      frames_.clear();
      ++variant_;
      restartAt_ = steps_;
      restartBudget_ *= 2;
      PushChoice();
      continue;
    }
    Frame& frame = frames_.back();
    if (frame.next >= frame.moveCount) {
      // Every move from here failed: this state leads nowhere, by whatever way it is reached.
      UndoTo(frame.trailMark);
      DeadEntry& entry = dead_[hash_ & deadMask_];
      entry.hash = hash_;
      entry.epoch = epoch_;
      frames_.pop_back();
      continue;
    }
    ++steps_;
    ++taken;
    UndoTo(frame.trailMark);
    const int slot = frame.slot;
    const int cell = frame.moves[frame.next++];
    Move(slot, cell);
    if (!Propagate()) continue;
    if (Finished()) {
      status_ = SearchStatus::kSolved;
      break;
    }
    if (openColours_ == 0) continue;  // cells left that no line can reach
    const DeadEntry& known = dead_[hash_ & deadMask_];
    if (known.epoch == epoch_ && known.hash == hash_) continue;
    PushChoice();
  }
  return status_;
}

std::vector<std::vector<int>> FlowSearch::Paths() const {
  std::vector<std::vector<int>> paths;
  if (status_ != SearchStatus::kSolved) return paths;
  paths.resize(static_cast<std::size_t>(colours_));
  std::vector<std::vector<int>> fromEnd(static_cast<std::size_t>(colours_) * 2);
  for (std::size_t slot = 0; slot < fromEnd.size(); ++slot) fromEnd[slot].push_back(ends_[slot]);
  for (const TrailEntry& e : trail_) {
    if (e.cell >= 0) fromEnd[static_cast<std::size_t>(e.slot)].push_back(e.cell);
  }
  for (std::size_t k = 0; k < paths.size(); ++k) {
    paths[k] = fromEnd[k * 2];
    paths[k].insert(paths[k].end(), fromEnd[k * 2 + 1].rbegin(), fromEnd[k * 2 + 1].rend());
  }
  return paths;
}

}  // namespace flow
