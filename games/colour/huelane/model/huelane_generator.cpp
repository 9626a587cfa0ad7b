/*
 * Makes levels by random trial and keeps the first one per plan that passes the quality check.
 * SectionPlans turns a section number into plans, GenerateSection feeds them in order to
 * GenerateLevel with one shared random stream, and each attempt there drives a fresh editor
 * through its steps: cells, kind, colours, shown cells, stored level. Each nextStep closes a step,
 * so the clicks before it must be complete, and a refusal ends the attempt. CheckLevelQuality
 * judges the stored level alone, partly by building a real board from it and solving that.
 */
#include "games/colour/huelane/model/huelane_generator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "games/colour/huelane/model/huelane_editor.h"
#include "games/colour/huelane/model/huelane_game.h"

namespace Huelane {

// Works on channels scaled from 0..1 to 0..255, so results compare directly with the two minimum
// distances in the header. A grey step of 10 in each channel gives sqrt(300), about 17.3: enough
// for two unrelated cells (12), too little for neighbours (26).
double ColourDistance(const std::string& a, const std::string& b) {
  HuelaneColor x = HuelaneColorUtils::HexToColor(a);
  HuelaneColor y = HuelaneColorUtils::HexToColor(b);
  const double dr = (x.r - y.r) * 255.0;
  const double dg = (x.g - y.g) * 255.0;
  const double db = (x.b - y.b) * 255.0;
  return std::sqrt(dr * dr + dg * dg + db * db);
}

namespace {

// A lively colour near the level's hue (within 75 degrees either way, so that a gradient
// between two of them stays colourful rather than passing through grey), in whole bytes.
HuelaneColor PickColour(kit::Random& random, float baseHue) {
  // Hue is counted in sixths of the circle, so 1.25 is 75 degrees. The sum is not wrapped here:
  // with a base of 0 to 6 it can run from -1.25 to 7.25.
  const float h = baseHue + random.Float(-1.25f, 1.25f);
  const float s = random.Float(0.5f, 1.0f);
  const float v = random.Float(0.45f, 1.0f);
  return HuelaneColorUtils::FromHsv(h, s, v);
}

// The cells of the level by place.
std::map<std::pair<int, int>, const HuelaneCell*> ByPlace(const HuelaneLevel& level) {
  // The map points into the level's own list, so the level must outlive it and its list must not
  // change meanwhile. If two cells share a place, the later one wins.
  std::map<std::pair<int, int>, const HuelaneCell*> places;
  for (const HuelaneCell& cell : level.levelList) places[{cell.x, cell.y}] = &cell;
  return places;
}

}  // namespace

// Runs from cheap checks to costly ones and returns at the first miss. CheckLevel comes first
// because the steps below rely on a well-formed level.
std::string CheckLevelQuality(const HuelaneLevel& level) {
  if (std::string error = CheckLevel(level); !error.empty()) return error;
  auto places = ByPlace(level);
  // Runs of neighbouring cells: every run is a single cell or a line of three or more, each
  // neighbour told apart from the next, each channel changing by even steps (clamped ends
  // aside).
  for (int horizontal = 0; horizontal < 2; ++horizontal) {
    // In the first pass `a` is a column and `b` walks down it; in the second `a` is a row and `b`
    // walks along it.
    for (int a = 0; a < level.itemSize; ++a) {
      std::vector<const HuelaneCell*> run;
      auto finish = [&]() -> std::string {
        // A lone cell passes, since it may belong to a line in the other direction, and both loops
        // below skip it.
        if (run.size() == 2) return "two neighbouring cells that are no line";
        for (std::size_t k = 1; k < run.size(); ++k) {
          if (ColourDistance(run[k - 1]->color, run[k]->color) < kMinNeighbourDistance) {
            return "neighbours " + run[k - 1]->color + " and " + run[k]->color + " are too alike";
          }
        }
        for (std::size_t k = 2; k < run.size(); ++k) {
          HuelaneColor c0 = HuelaneColorUtils::HexToColor(run[k - 2]->color);
          HuelaneColor c1 = HuelaneColorUtils::HexToColor(run[k - 1]->color);
          HuelaneColor c2 = HuelaneColorUtils::HexToColor(run[k]->color);
          const float channels[3][3] = {{c0.r, c1.r, c2.r}, {c0.g, c1.g, c2.g}, {c0.b, c1.b, c2.b}};
          for (const auto& ch : channels) {
            // A channel cut off at 0 or 255 cannot keep its step, as in 200, 240, 255, so any
            // triple touching a limit is skipped for that channel.
            const bool clamped = ch[0] <= 0 || ch[0] >= 1 || ch[1] <= 0 || ch[1] >= 1 || ch[2] <= 0 || ch[2] >= 1;
            // Compares two successive steps. Rounding to bytes can bend an even gradient by up to
            // 2, which the 2.5 allows: 100, 120, 141 differs by 1 and passes, 100, 120, 143
            // differs by 3 and fails.
            if (!clamped && std::abs((ch[2] - ch[1]) - (ch[1] - ch[0])) * 255 > 2.5f) return "a line that is no gradient";
          }
        }
        run.clear();
        return {};
      };
      // Goes one place past the edge on purpose: that place counts as empty, so a run reaching the
      // border is finished too.
      for (int b = 0; b <= level.itemSize; ++b) {
        const int x = horizontal ? b : a;
        const int y = horizontal ? a : b;
        auto it = b < level.itemSize ? places.find({x, y}) : places.end();
        if (it != places.end()) {
          run.push_back(it->second);
        } else if (std::string error = finish(); !error.empty()) {
          return error;
        } else {
          run.clear();
        }
      }
    }
  }
  // Every colour belongs to one cell or to one clone pair.
  for (std::size_t i = 0; i < level.levelList.size(); ++i) {
    for (std::size_t j = i + 1; j < level.levelList.size(); ++j) {
      const HuelaneCell& a = level.levelList[i];
      const HuelaneCell& b = level.levelList[j];
      // The link is read from the earlier cell of the list, so that cell must carry the cloneIndex
      // for the pair to be exempt.
      if (a.cloneIndex == b.index) continue;
      if (ColourDistance(a.color, b.color) < kMinColourDistance) return "two cells have about one colour: " + a.color;
    }
  }
  if (level.gameType == HuelaneLevelType::GAME_TYPE_TRAP) {
    for (const std::string& trap : {TrapColorBeforeFirst(level), TrapColorAfterLast(level)}) {
      if (trap.empty()) return "an end of the level shares no row or column";
      for (const HuelaneCell& cell : level.levelList) {
        if (ColourDistance(trap, cell.color) < kMinColourDistance) return "a trap colour fits a cell";
      }
    }
    // Against cells the traps are compared by distance, against each other only by exact text.
    if (TrapColorBeforeFirst(level) == TrapColorAfterLast(level)) return "the trap colours are one";
  }
  // A fixed seed makes the verdict repeatable for the same level.
  kit::Random random(1);
  HuelaneGame game;
  game.BuildBoard(level, random);
  if (game.SelectTileCount() > kMaxSelectionTiles) return "too many selection tiles";
  if (game.BoardTileCount() == 0) return "no cells";
  bool hidden = false;
  for (const HuelaneTile& tile : game.Tiles()) {
    if (tile.type == HuelaneItemKind::ANSWER && !tile.isFixed()) hidden = true;
  }
  if (!hidden) return "nothing to place";
  // An empty solution alone is ambiguous, so a board that is already complete is told apart from
  // one that swaps cannot win.
  if (SolveSwaps(game).empty() && !game.IsGameComplete()) return "the board cannot be won";
  return {};
}

// A failed attempt is dropped whole, but the random stream runs on, so the next one draws
// something else. The plan's minLength must not exceed its size or maxLength, or the length range
// below turns upside down.
std::optional<HuelaneLevel> GenerateLevel(const HuelaneLevelPlan& plan, kit::Random& random, int attempts) {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const float baseHue = random.Float01() * 6.0f;
    HuelaneEditor editor(random);
    // The editor takes the size as a choice counted from 5: size 5 is 0, size 8 is 3.
    editor.onCellCountChanged(plan.size - 5);
    editor.onGeneratorClick();
    const int n = plan.size;
    // Draw the lines.
    std::set<int> drawn;
    for (int l = 0; l < plan.lines; ++l) {
      const int length = random.IntInclusive(plan.minLength, std::min(plan.maxLength, n));
      const bool horizontal = random.Int(0, 2) == 0;
      const int across = random.Int(0, n);
      const int from = random.IntInclusive(0, n - length);
      // Cells are numbered row by row. With n = 5, across = 2, from = 1 and length 3, a horizontal
      // line is 11, 12, 13 and a vertical one 7, 12, 17. The set merges shared cells, so each is
      // clicked once.
      for (int k = from; k < from + length; ++k) drawn.insert(horizontal ? across * n + k : k * n + across);
    }
    for (int index : drawn) editor.onCellClick(index);
    if (!editor.nextStep().empty()) continue;
    const HuelaneLineBuilder& builder = editor.getBuilder();
    // Random lines may overlap or touch, so what counts is the number of lines the builder found,
    // not the number drawn.
    if (static_cast<int>(builder.getSelectedLines().size()) != plan.lines) continue;
    if (plan.crossing != !builder.getCrossPoints().empty()) continue;
    // Neighbouring drawn cells lie on one line.
    bool stray = false;
    for (int index : drawn) {
      const int x = index % n;
      const int y = index / n;
      // Looking only right and down visits each neighbouring pair once. With n = 5, rows 5, 6, 7
      // and 10, 11, 12 are rejected unless a vertical line holds 5 and 10 together.
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        if (x + dx >= n || y + dy >= n) continue;
        const int other = (y + dy) * n + x + dx;
        if (!drawn.count(other)) continue;
        bool together = false;
        for (const HuelaneItemLine& line : builder.getSelectedLines()) {
          const bool a = std::count(line.line.begin(), line.line.end(), index) > 0;
          const bool b = std::count(line.line.begin(), line.line.end(), other) > 0;
          const bool along = dx == 1 ? line.line.size() > 1 && line.line[1] - line.line[0] == 1
                                     : line.line.size() > 1 && line.line[1] - line.line[0] == n;
          together = together || (a && b && along);
        }
        stray = stray || !together;
      }
    }
    if (stray) continue;

    editor.onTypeChanged(plan.kind);
    std::vector<int> ends;
    for (const HuelaneItemLine& line : builder.getSelectedLines()) {
      for (int end : {line.line.front(), line.line.back()}) {
        // A cell where two lines both end is listed once.
        if (std::find(ends.begin(), ends.end(), end) == ends.end()) ends.push_back(end);
      }
    }
    if (plan.kind == HuelaneLevelType::GAME_TYPE_CLONE) {
      // A pair of ends that share no line and no crossing.
      std::vector<std::pair<int, int>> pairs;
      for (std::size_t i = 0; i < ends.size(); ++i) {
        for (std::size_t j = i + 1; j < ends.size(); ++j) {
          bool shared = builder.isCrossPoint(ends[i]) || builder.isCrossPoint(ends[j]);
          for (const HuelaneItemLine& line : builder.getSelectedLines()) {
            shared = shared || (std::count(line.line.begin(), line.line.end(), ends[i]) &&
                                std::count(line.line.begin(), line.line.end(), ends[j]));
          }
          if (!shared) pairs.push_back({ends[i], ends[j]});
        }
      }
      // A single line has no such pair, as its two ends share it; SectionPlans therefore gives
      // clone plans at least two lines.
      if (pairs.empty()) continue;
      auto [a, b] = pairs[random.Index(pairs.size())];
      editor.onCellClick(a);
      editor.onCellClick(b);
    }
    if (!editor.nextStep().empty()) continue;

    // Pick colours for the ends the editor allows, in a random order.
    random.Shuffle(ends);
    for (int end : ends) {
      const HuelaneEditorCell& cell = builder.getAllItemList()[static_cast<std::size_t>(end)];
      if (cell.isManualSelect()) continue;
      editor.onCellClick(end);
      // An end whose click opens no chooser gets no colour here.
      if (!editor.getChooser().shown) continue;
      editor.onPickerColorChanged(PickColour(random, baseHue));
      editor.OnOkClick();
    }
    if (!editor.nextStep().empty()) continue;

    // The picked cells start shown; hide a share of them, keeping one. A clone pair starts
    // hidden, so its painting is part of the play.
    std::vector<int> shown;
    for (const HuelaneEditorCell& cell : builder.getAllItemList()) {
      if (cell.getDefalutShow()) shown.push_back(cell.getIndex());
    }
    random.Shuffle(shown);
    int kept = static_cast<int>(shown.size());
    for (int index : shown) {
      const HuelaneEditorCell& cell = builder.getAllItemList()[static_cast<std::size_t>(index)];
      const bool pair = plan.kind == HuelaneLevelType::GAME_TYPE_CLONE && cell.isClone();
      // Pair cells are hidden even when nothing else is shown; other cells only while another
      // stays. The order of the tests matters: a random number is drawn only for the latter, so
      // reordering them changes the levels a seed gives.
      if (pair || (kept > 1 && random.Float01() < plan.hideEnds)) {
        editor.onCellClick(index);
        --kept;
      }
    }
    // Only the unordered kind may start with no cell shown.
    if (kept < 1 && plan.kind != HuelaneLevelType::GAME_TYPE_UNORDER) continue;
    editor.nextStep();
    // The result of the last step is not read; one stored level is the sign that it succeeded.
    if (editor.getLevelDataList().size() != 1) continue;
    const HuelaneLevel& level = editor.getLevelDataList().front();
    if (!CheckLevelQuality(level).empty()) continue;
    // Copies the level out before the editor that owns it is destroyed.
    return level;
  }
  return std::nullopt;
}

std::vector<HuelaneLevelPlan> SectionPlans(int section) {
  std::vector<HuelaneLevelPlan> plans;
  using T = HuelaneLevelType;
  // Section 1 teaches the kinds one at a time between plain levels; the others cycle them.
  const std::vector<int> kinds = section == 1 ? std::vector<int>{T::GAME_TYPE_DEFAULT, T::GAME_TYPE_DEFAULT, T::GAME_TYPE_CLONE,
                                                                 T::GAME_TYPE_DEFAULT, T::GAME_TYPE_UNORDER, T::GAME_TYPE_DEFAULT,
                                                                 T::GAME_TYPE_CHAOS, T::GAME_TYPE_DEFAULT, T::GAME_TYPE_TRAP,
                                                                 T::GAME_TYPE_DEFAULT}
                                              : std::vector<int>{T::GAME_TYPE_DEFAULT, T::GAME_TYPE_CLONE, T::GAME_TYPE_UNORDER,
                                                                 T::GAME_TYPE_CHAOS, T::GAME_TYPE_TRAP};
  for (int i = 0; i < 30; ++i) {
    HuelaneLevelPlan plan;
    // Ten or five kinds divide each stage of ten evenly, so every stage runs the full cycle: in
    // section 1, levels 2, 12 and 22 (from 0) are clones.
    plan.kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
    const int stage = i / 10;  // three stages per section
    switch (section) {
      case 1:
        plan.size = 5;
        plan.lines = stage == 0 ? 1 : 2;
        plan.minLength = stage == 0 ? 4 : 3;
        plan.maxLength = 5;
        plan.crossing = stage == 2;
        // With a share of 0 only clone pairs are hidden.
        plan.hideEnds = 0;
        break;
      case 2:
        plan.size = stage == 0 ? 5 : 6;
        plan.lines = stage == 2 ? 3 : 2;
        plan.minLength = 3;
        plan.maxLength = 6;
        plan.crossing = true;
        plan.hideEnds = 0.2;
        break;
      case 3:
        plan.size = stage == 0 ? 6 : 7;
        plan.lines = stage == 0 ? 3 : 4;
        plan.minLength = 4;
        plan.maxLength = 7;
        plan.crossing = true;
        plan.hideEnds = 0.35;
        break;
      // Takes section 4 and any number without a case of its own.
      default:
        plan.size = stage == 0 ? 7 : 8;
        plan.lines = stage == 2 ? 5 : 4;
        plan.minLength = 4;
        plan.maxLength = 7;
        plan.crossing = true;
        plan.hideEnds = 0.5;
        break;
    }
    // The clone pair needs two ends apart, and a level where every colour starts below must
    // fit the selection area.
    if (plan.kind == T::GAME_TYPE_CLONE && plan.lines < 2) plan.lines = 2;
    // Caps the cells at 3 x 6 = 18, within the 21 selection tiles allowed; the last stage of
    // section 4 would otherwise draw up to 5 x 7 = 35.
    if (plan.kind == T::GAME_TYPE_UNORDER) {
      plan.lines = std::min(plan.lines, 3);
      plan.maxLength = std::min(plan.maxLength, 6);
    }
    plans.push_back(plan);
  }
  // The first level is the tutorial: one plain line of five with its ends shown.
  if (section == 1) {
    plans[0].lines = 1;
    plans[0].minLength = plans[0].maxLength = 5;
  }
  return plans;
}

std::vector<HuelaneLevel> GenerateSection(int section, std::uint64_t seed) {
  // One stream serves all plans, so a change to one plan or to any draw also alters the levels
  // after it.
  kit::Random random(seed);
  std::vector<HuelaneLevel> levels;
  for (const HuelaneLevelPlan& plan : SectionPlans(section)) {
    std::optional<HuelaneLevel> level = GenerateLevel(plan, random);
    // One unmet plan discards the whole section, so callers get all 30 levels or none.
    if (!level) return {};
    levels.push_back(std::move(*level));
  }
  return levels;
}

}  // namespace Huelane
