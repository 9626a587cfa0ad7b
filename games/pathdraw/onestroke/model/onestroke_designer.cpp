/*
 * Holds the editing session for one level. load picks the level, the setters mark wormholes,
 * triggers and one-way lines, gotoIndex then draws the stroke that creates nodes and links, and
 * save writes the result into the chapter. Marks live in flat lists of node pairs and are copied
 * into a node when the stroke first creates it, so marking comes before drawing: specialButtons_
 * closes at the first step. isOriData_ locks a loaded or saved level against drawing until clear.
 * The node table, the line sets and the node views are separate and must be changed together.
 */
#include "games/pathdraw/onestroke/model/onestroke_designer.h"

#include <algorithm>
#include <charconv>

#include "games/pathdraw/onestroke/model/onestroke_lines.h"

namespace OneStroke {

void OneStrokeGeneratorLines::addLine() {
  ++lineCount;
  if (lineCount > 0) grayLine = false;
}

// The count stops at 0, and a set without lines goes back to gray.
void OneStrokeGeneratorLines::deleteLine() {
  if (lineCount > 0) --lineCount;
  if (lineCount == 0) grayLine = true;
}

// The arrow takes its direction from nodeIndex1 and nodeIndex2, so these must be set first. The
// line is gray because it is marked but not yet drawn.
void OneStrokeGeneratorLines::enableArrow() {
  arrow = true;
  arrowFrom = nodeIndex1;
  arrowTo = nodeIndex2;
  grayLine = true;
}

void OneStrokeGeneratorLines::disableArrow() {
  arrow = false;
  grayLine = false;
}

// Only the arrow's ends swap; nodeIndex1 and nodeIndex2 stay, and a second call restores the
// arrow.
void OneStrokeGeneratorLines::changeDirection() { std::swap(arrowFrom, arrowTo); }

// Accepts a number only if it fills the whole text between the blanks: " 12 " gives 12, while
// "12a", an empty text and a value too large for int give nothing.
std::optional<int> ParseTypedInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars does not accept a leading plus sign, so it is removed here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

OneStrokeDesigner::OneStrokeDesigner(OneStrokeChapterFiles files) : files_(std::move(files)) { resetDesigner(); }

void OneStrokeDesigner::showToast(std::string message) {
  toast_ = std::move(message);
  // The serial changes with each message, so the same text shown twice can still be told apart.
  ++toastSerial_;
}

// Leaves chapterIndex_, levelNumber_ and the last toast alone; clear relies on the two numbers to
// rebuild the title.
void OneStrokeDesigner::resetDesigner() {
  title_ = "请先加载关卡";
  specialButtons_ = false;
  undoButton_ = false;
  wormHoleNodeIndexs_.clear();
  triggerNodeIndexs_.clear();
  directionNodeIndexs_.clear();
  oriDirectionNodeIndexs_.clear();
  nodeLines_.clear();
  steps_.clear();
  nodes_.Clear();
  chapterData_.reset();
  levelPosition_ = -1;
  isOriData_ = false;
  pulse_ = -1;
  views_.assign(kNodePlaces, OnstrokeGeneratorNodeView{});
}

std::string OneStrokeDesigner::levelTitle() const {
  return "第 " + std::to_string(chapterIndex_) + " 章节第 " + std::to_string(levelNumber_) + " 关";
}

// The pointer leads into the chapter's list of levels, so adding or sorting levels can make it
// stale or point it at another level. It is null without a chapter or with a position outside the
// list.
OneStrokeLevelData* OneStrokeDesigner::levelData() {
  if (!chapterData_ || !chapterData_->levels || levelPosition_ < 0 ||
      levelPosition_ >= static_cast<int>(chapterData_->levels->size())) {
    return nullptr;
  }
  return &(*chapterData_->levels)[static_cast<std::size_t>(levelPosition_)];
}

void OneStrokeDesigner::load(std::string_view input1, std::string_view input2) {
  // The reset comes before the input is read, so an unreadable number leaves an empty designer
  // with no chapter.
  resetDesigner();
  std::optional<int> chapter = ParseTypedInt(input1);
  std::optional<int> level = ParseTypedInt(input2);
  if (!chapter || !level) return;
  chapterIndex_ = *chapter;
  levelNumber_ = *level;
  // A chapter that cannot be loaded starts as an empty one, and a missing list of levels is
  // created, so the code below can rely on both.
  chapterData_ = files_.load ? files_.load(chapterIndex_) : std::nullopt;
  if (!chapterData_) chapterData_ = OneStrokeChapterData{chapterIndex_, std::nullopt};
  if (!chapterData_->levels) chapterData_->levels.emplace();
  auto& levels = *chapterData_->levels;
  levelPosition_ = -1;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // The search does not stop at a match, so if a level number occurs twice the last one is used.
    if (levels[i].levelIndex == levelNumber_) levelPosition_ = static_cast<int>(i);
  }
  if (levelPosition_ >= 0) {
    specialButtons_ = false;
    undoButton_ = false;
    isOriData_ = true;
    showToast("关卡数据加载成功");
  } else {
    OneStrokeLevelData fresh;
    fresh.levelIndex = levelNumber_;
    fresh.steps.emplace();
    // The new level goes at the end, whatever its number; save puts the list in order.
    levels.push_back(std::move(fresh));
    levelPosition_ = static_cast<int>(levels.size()) - 1;
    specialButtons_ = true;
    undoButton_ = true;
    isOriData_ = false;
    showToast("还没有该关卡数据， 你可以开始重新设计了");
  }
  showLevelData();
  title_ = levelTitle();
  inputsCleared_ = true;
}

// Rebuilds marks, line sets and views from the stored level by calling the same helpers the
// setters use. Marks come in a first pass and line counts in a second, because setDirectionLine
// sets a pair's count to 0.
void OneStrokeDesigner::showLevelData() {
  OneStrokeLevelData* level = levelData();
  if (level == nullptr) return;
  const OneStrokeNodeTable table = level->nodes;
  const std::vector<int> stroke = Entries(level->steps);
  for (const OneStrokeNode& node : table) {
    if (IsNodePlace(node.nodeIndex)) setAsSelectedNode(node.nodeIndex);
  }
  if (!stroke.empty() && IsNodePlace(stroke[0])) setAsStartNode(stroke[0]);
  auto valid = [](int a, int b) { return IsNodePlace(a) && IsNodePlace(b) && a != b; };
  for (const OneStrokeNode& node : table) {
    // Both nodes of a pair name each other. Without the listedPartner test, the second node would
    // toggle off the pair that the first one had just made.
    if (node.IsWormHole() && listedPartner(node.nodeIndex) != node.wormHoleIndex && valid(node.nodeIndex, node.wormHoleIndex)) {
      toggleWormHolePair(node.nodeIndex, node.wormHoleIndex);
    }
    if (node.triggerToChangeDirection && IsNodePlace(node.nodeIndex)) toggleTrigger(node.nodeIndex);
    for (int target : Entries(node.nextIndexsOneWay)) {
      // With clear set to false a repeated target is ignored, so two one-way lines to the same
      // node do not remove the mark.
      if (valid(node.nodeIndex, target)) setDirectionLine(node.nodeIndex, target, false);
    }
  }
  for (const OneStrokeNode& node : table) {
    for (const auto* list : {&node.nextIndexsTwoWay, &node.nextIndexsOneWay}) {
      for (int target : Entries(*list)) {
        if (!valid(node.nodeIndex, target)) continue;
        OneStrokeGeneratorLines& set = linesFor(node.nodeIndex, target);
        // A pair is counted at its first entry only. [5, 5] adds two lines at the first 5; the
        // second 5, and the entries at the other end, then find a count that is not 0.
        if (set.lineCount != 0) continue;
        for (int entry : Entries(*list)) {
          if (entry == target) set.addLine();
        }
      }
    }
  }
  steps_ = stroke;
  nodes_ = table;
}

// Text that is not a number is ignored silently, while a number outside the board gets a message.
std::optional<int> OneStrokeDesigner::typedNode(std::string_view text) {
  std::optional<int> node = ParseTypedInt(text);
  if (!node) return std::nullopt;
  if (!IsNodePlace(*node)) {
    showToast("节点编号必须在 0 到 " + std::to_string(kNodePlaces - 1) + " 之间");
    return std::nullopt;
  }
  return node;
}

void OneStrokeDesigner::setDirection(std::string_view input1, std::string_view input2) {
  if (!specialButtons_) return;
  std::optional<int> start = typedNode(input1);
  // The second field is read only if the first is good, so one call shows at most one message. The
  // inputs are cleared either way.
  std::optional<int> end = start ? typedNode(input2) : std::nullopt;
  inputsCleared_ = true;
  if (!start || !end || *start == *end) return;
  // The last argument makes the button a toggle: entering the same start and end again removes the
  // one-way line.
  setDirectionLine(*start, *end, true);
}

void OneStrokeDesigner::setTrigger(std::string_view input1) {
  if (!specialButtons_) return;
  std::optional<int> node = typedNode(input1);
  inputsCleared_ = true;
  if (!node) return;
  toggleTrigger(*node);
}

void OneStrokeDesigner::setWormHole(std::string_view input1, std::string_view input2) {
  if (!specialButtons_) return;
  std::optional<int> a = typedNode(input1);
  std::optional<int> b = a ? typedNode(input2) : std::nullopt;
  inputsCleared_ = true;
  if (!a || !b || *a == *b) return;
  toggleWormHolePair(*a, *b);
}

// The list holds start and end side by side: [3, 4, 8, 2] means 3 to 4 and 8 to 2. The order
// matters here; isDirectionLine accepts both.
bool OneStrokeDesigner::isDirectionListed(int start, int end) const {
  for (std::size_t i = 0; i + 1 < directionNodeIndexs_.size(); i += 2) {
    if (directionNodeIndexs_[i] == start && directionNodeIndexs_[i + 1] == end) return true;
  }
  return false;
}

bool OneStrokeDesigner::isDirectionLine(int a, int b) const { return isDirectionListed(a, b) || isDirectionListed(b, a); }

int OneStrokeDesigner::listedPartner(int node) const {
  for (std::size_t i = 0; i + 1 < wormHoleNodeIndexs_.size(); i += 2) {
    if (wormHoleNodeIndexs_[i] == node) return wormHoleNodeIndexs_[i + 1];
    if (wormHoleNodeIndexs_[i + 1] == node) return wormHoleNodeIndexs_[i];
  }
  return -1;
}

bool OneStrokeDesigner::isListedTrigger(int node) const {
  return std::find(triggerNodeIndexs_.begin(), triggerNodeIndexs_.end(), node) != triggerNodeIndexs_.end();
}

// Creates an empty set on the first request, with the ends in the order asked for. Callers that
// depend on the order must set the ends themselves, as setDirectionLine does.
OneStrokeGeneratorLines& OneStrokeDesigner::linesFor(int a, int b) {
  const std::string key = OneStrokeNodeLines::getNodeLinesString(a, b);
  auto it = nodeLines_.find(key);
  if (it == nodeLines_.end()) {
    OneStrokeGeneratorLines set;
    set.nodeIndex1 = a;
    set.nodeIndex2 = b;
    it = nodeLines_.emplace(key, set).first;
  }
  return it->second;
}

// Removes the mark whichever way it points. With disableArrow false the line set keeps its arrow,
// for a caller that is about to set a new one.
void OneStrokeDesigner::removeDirectionsBetween(int a, int b, bool disableArrow) {
  bool removed = false;
  for (std::size_t i = 0; i + 1 < directionNodeIndexs_.size();) {
    const int s = directionNodeIndexs_[i];
    const int e = directionNodeIndexs_[i + 1];
    if ((s == a && e == b) || (s == b && e == a)) {
      // The next pair moves into this position after the erase, so i stays where it is.
      directionNodeIndexs_.erase(directionNodeIndexs_.begin() + static_cast<std::ptrdiff_t>(i),
                                 directionNodeIndexs_.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      removed = true;
    } else {
      i += 2;
    }
  }
  if (removed && disableArrow) {
    auto it = nodeLines_.find(OneStrokeNodeLines::getNodeLinesString(a, b));
    if (it != nodeLines_.end()) it->second.disableArrow();
  }
}

// The position must be the even index where a pair starts. Both nodes are read before the erase
// and then become normal nodes.
void OneStrokeDesigner::dissolveWormHolePair(std::size_t position) {
  const int a = wormHoleNodeIndexs_[position];
  const int b = wormHoleNodeIndexs_[position + 1];
  wormHoleNodeIndexs_.erase(wormHoleNodeIndexs_.begin() + static_cast<std::ptrdiff_t>(position),
                            wormHoleNodeIndexs_.begin() + static_cast<std::ptrdiff_t>(position) + 2);
  setNodeType(a, OnstrokeGeneratorNodeView::NODE_TYPE_NORMAL);
  setNodeType(b, OnstrokeGeneratorNodeView::NODE_TYPE_NORMAL);
}

// Keeps at most one direction for a pair of nodes. If 3 to 4 is listed, asking for 4 to 3 removes
// the old entry and adds the new one; asking for 3 to 4 again removes it or leaves it, as clear
// says.
void OneStrokeDesigner::setDirectionLine(int start, int end, bool clear) {
  if (isDirectionListed(start, end)) {
    if (clear) removeDirectionsBetween(start, end, true);
    return;
  }
  for (std::size_t i = 0; i + 1 < wormHoleNodeIndexs_.size(); i += 2) {
    const int a = wormHoleNodeIndexs_[i];
    const int b = wormHoleNodeIndexs_[i + 1];
    if ((a == start && b == end) || (a == end && b == start)) {
      // Two nodes cannot be partners and also be joined by a one-way line, so the wormhole pair
      // gives way. toggleWormHolePair does the reverse.
      dissolveWormHolePair(i);
      break;
    }
  }
  removeDirectionsBetween(start, end, false);
  directionNodeIndexs_.push_back(start);
  directionNodeIndexs_.push_back(end);
  OneStrokeGeneratorLines& set = linesFor(start, end);
  set.lineCount = 0;
  // The set may have been created with its ends the other way round, and enableArrow reads its
  // direction from them.
  set.nodeIndex1 = start;
  set.nodeIndex2 = end;
  set.enableArrow();
}

void OneStrokeDesigner::toggleTrigger(int node) {
  auto it = std::find(triggerNodeIndexs_.begin(), triggerNodeIndexs_.end(), node);
  if (it != triggerNodeIndexs_.end()) {
    triggerNodeIndexs_.erase(it);
    setNodeType(node, OnstrokeGeneratorNodeView::NODE_TYPE_NORMAL);
    return;
  }
  for (std::size_t i = 0; i + 1 < wormHoleNodeIndexs_.size(); i += 2) {
    if (wormHoleNodeIndexs_[i] == node || wormHoleNodeIndexs_[i + 1] == node) {
      // A node is either a trigger or a wormhole. The pair goes first because dissolving it makes
      // the node normal, which would undo the trigger type if done later.
      dissolveWormHolePair(i);
      break;
    }
  }
  triggerNodeIndexs_.push_back(node);
  setNodeType(node, OnstrokeGeneratorNodeView::NODE_TYPE_TRIGGER);
}

// Asking for an existing pair removes it, in either order of the nodes. Otherwise each node may
// belong to one pair only: with pairs 1-2 and 3-4, joining 2 and 3 dissolves both, and 1 and 4
// become normal nodes.
void OneStrokeDesigner::toggleWormHolePair(int a, int b) {
  for (std::size_t i = 0; i + 1 < wormHoleNodeIndexs_.size(); i += 2) {
    const int x = wormHoleNodeIndexs_[i];
    const int y = wormHoleNodeIndexs_[i + 1];
    if ((x == a && y == b) || (x == b && y == a)) {
      dissolveWormHolePair(i);
      return;
    }
  }
  for (std::size_t i = 0; i + 1 < wormHoleNodeIndexs_.size();) {
    const int x = wormHoleNodeIndexs_[i];
    const int y = wormHoleNodeIndexs_[i + 1];
    if (x == a || x == b || y == a || y == b) {
      dissolveWormHolePair(i);
    } else {
      i += 2;
    }
  }
  std::erase(triggerNodeIndexs_, a);
  std::erase(triggerNodeIndexs_, b);
  removeDirectionsBetween(a, b, true);
  wormHoleNodeIndexs_.push_back(a);
  wormHoleNodeIndexs_.push_back(b);
  setNodeType(a, OnstrokeGeneratorNodeView::NODE_TYPE_WORMHOLE);
  setNodeType(b, OnstrokeGeneratorNodeView::NODE_TYPE_WORMHOLE);
}

// A new node takes its trigger and wormhole marks from the lists. A wormhole's partner is created
// or updated with it, so both nodes name each other in the table even if the stroke never draws a
// line to one of them.
OneStrokeNode& OneStrokeDesigner::getOrCreateNode(int nodeIndex) {
  if (OneStrokeNode* existing = nodes_.Find(nodeIndex)) return *existing;
  OneStrokeNode node;
  node.nodeIndex = nodeIndex;
  node.triggerToChangeDirection = isListedTrigger(nodeIndex);
  const int partner = listedPartner(nodeIndex);
  if (partner != -1) {
    node.wormHoleIndex = partner;
    nodes_.Put(node);
    if (OneStrokeNode* other = nodes_.Find(partner)) {
      other->wormHoleIndex = nodeIndex;
    } else {
      OneStrokeNode twin;
      twin.nodeIndex = partner;
      twin.wormHoleIndex = nodeIndex;
      twin.triggerToChangeDirection = isListedTrigger(partner);
      nodes_.Put(twin);
    }
    return *nodes_.Find(nodeIndex);
  }
  return nodes_.Put(node);
}

// Turns all one-way lines at a trigger in the table, the line sets and the direction list. Calling
// it a second time turns them back, which is how unDo uses it.
void OneStrokeDesigner::applyTrigger(int trigger) {
  OneStrokeNode* node = nodes_.Find(trigger);
  if (node == nullptr) return;
  std::vector<int> turned = node->ReverseOneWayLinks(nodes_);
  for (int neighbour : turned) linesFor(neighbour, trigger).changeDirection();
  // Marked lines that the stroke has not drawn have no link in the table yet, so they are picked
  // up from the list. The turned list keeps a line handled above from being turned twice.
  for (std::size_t i = 0; i + 1 < directionNodeIndexs_.size(); i += 2) {
    const int s = directionNodeIndexs_[i];
    const int e = directionNodeIndexs_[i + 1];
    if (s != trigger && e != trigger) continue;
    const int other = s == trigger ? e : s;
    if (std::find(turned.begin(), turned.end(), other) != turned.end()) continue;
    linesFor(trigger, other).changeDirection();
    turned.push_back(other);
  }
  for (std::size_t i = 0; i + 1 < directionNodeIndexs_.size(); i += 2) {
    const int s = directionNodeIndexs_[i];
    const int e = directionNodeIndexs_[i + 1];
    const bool atTrigger = (s == trigger && std::find(turned.begin(), turned.end(), e) != turned.end()) ||
                           (e == trigger && std::find(turned.begin(), turned.end(), s) != turned.end());
    // With trigger 10, the entries 9 to 10 and 10 to 11 become 10 to 9 and 11 to 10, so later
    // moves are tested against the new directions.
    if (atTrigger) std::swap(directionNodeIndexs_[i], directionNodeIndexs_[i + 1]);
  }
}

void OneStrokeDesigner::gotoIndex(int nodeIndex) {
  if (!IsNodePlace(nodeIndex)) return;
  if (!chapterData_) {
    showToast("请先设置加载的关卡");
    return;
  }
  if (isOriData_) {
    showToast("要修改这个关卡，请先清除之前的数据");
    return;
  }
  if (steps_.empty()) {
    // Triggers swap entries of directionNodeIndexs_ during the stroke. This copy keeps the
    // designed directions, which save needs.
    oriDirectionNodeIndexs_ = directionNodeIndexs_;
    getOrCreateNode(nodeIndex);
    steps_ = {nodeIndex};
    pulse_ = nodeIndex;
    setAsStartNode(nodeIndex);
    specialButtons_ = false;
    return;
  }
  const int last = steps_.back();
  const OneStrokeNode* lastNode = nodes_.Find(last);
  // Refuses to stay on the spot, to walk to the partner of the wormhole the stroke stands on, and
  // to go against an arrow.
  if (nodeIndex == last || (lastNode != nullptr && lastNode->wormHoleIndex == nodeIndex) ||
      isDirectionListed(nodeIndex, last)) {
    return;
  }
  linesFor(last, nodeIndex).addLine();
  getOrCreateNode(nodeIndex);
  if (isDirectionLine(last, nodeIndex)) {
    // A one-way link is stored only at the node it leaves, a two-way link at both ends. Drawing
    // the same line again adds another entry, and the repeats are the line count when the level is
    // read.
    getOrCreateNode(last).AddOneWayLink(nodeIndex);
  } else {
    getOrCreateNode(last).AddTwoWayLink(nodeIndex);
    getOrCreateNode(nodeIndex).AddTwoWayLink(last);
  }
  const OneStrokeNode& entered = getOrCreateNode(nodeIndex);
  const int partner = entered.wormHoleIndex;
  // The trigger works after the link is recorded, so the line just drawn is in the table when the
  // links are turned.
  if (entered.triggerToChangeDirection) applyTrigger(nodeIndex);
  // A move into a wormhole ends at its partner, and that is the node the stroke stores. The first
  // step is not moved in this way.
  const int landing = partner != -1 ? partner : nodeIndex;
  steps_.push_back(landing);
  pulse_ = landing;
  setAsSelectedNode(landing);
}

void OneStrokeDesigner::unDo() {
  if (steps_.empty()) return;
  // Taking back the only step empties the stroke and allows marking again.
  if (steps_.size() == 1) {
    pulse_ = -1;
    setAsUnselectedNode(steps_[0]);
    steps_.clear();
    specialButtons_ = true;
    return;
  }
  const int previous = steps_[steps_.size() - 2];
  int current = steps_.back();
  // The stored step is the partner where the move landed, while the line and its link belong to
  // the node entered. From here on current means the entered node.
  if (const OneStrokeNode* node = nodes_.Find(current); node != nullptr && node->IsWormHole()) {
    if (!node->HasAnyLink(nodes_)) setAsUnselectedNode(current);
    current = node->wormHoleIndex;
  }
  steps_.pop_back();
  pulse_ = previous;
  linesFor(previous, current).deleteLine();
  // Entering the trigger had turned its links, so they are turned back before the link is removed;
  // only then does the link stand at the previous node again.
  if (const OneStrokeNode* node = nodes_.Find(current); node != nullptr && node->triggerToChangeDirection) {
    applyTrigger(current);
  }
  if (OneStrokeNode* from = nodes_.Find(previous)) from->RemoveLinkTo(current);
  if (!isDirectionLine(previous, current)) {
    if (OneStrokeNode* to = nodes_.Find(current)) to->RemoveLinkTo(previous);
  }
  // Other lines may still reach the node, so it loses its selected look only when no link is left.
  if (const OneStrokeNode* node = nodes_.Find(current); node == nullptr || !node->HasAnyLink(nodes_)) {
    setAsUnselectedNode(current);
  }
}

void OneStrokeDesigner::clear() {
  if (!chapterData_) {
    resetDesigner();
    return;
  }
  // resetDesigner would drop the chapter, so it is moved out and put back together with the
  // position. The level is emptied in memory only; the stored chapter changes when save runs.
  std::optional<OneStrokeChapterData> chapter = std::move(chapterData_);
  const int position = levelPosition_;
  resetDesigner();
  chapterData_ = std::move(chapter);
  levelPosition_ = position;
  if (OneStrokeLevelData* level = levelData()) {
    level->nodes.Clear();
    level->steps.emplace();
  }
  showLevelData();
  specialButtons_ = true;
  undoButton_ = true;
  isOriData_ = false;
  showToast("数据清除成功，可以开始重新设计这个关卡");
  title_ = levelTitle();
}

// A one-way link is stored only where it starts, so a node with empty lists of its own can still
// be the end of a line.
bool OneStrokeDesigner::isLinkedFromOthers(int nodeIndex) const {
  return std::any_of(nodes_.begin(), nodes_.end(), [&](const OneStrokeNode& other) {
    return other.nodeIndex != nodeIndex && other.IsLinkedTo(nodeIndex);
  });
}

void OneStrokeDesigner::save() {
  OneStrokeLevelData* level = levelData();
  if (steps_.empty() || level == nullptr) {
    showToast("保存失败，你还没有设计完该关卡，无法保存");
    return;
  }
  auto ownLinks = [](const OneStrokeNode& node) {
    return !Entries(node.nextIndexsTwoWay).empty() || !Entries(node.nextIndexsOneWay).empty();
  };
  // Nodes that the stroke left without lines.
  std::vector<int> drop;
  // Nodes are collected first and erased afterwards, so the table does not change while it is
  // being walked. A wormhole pair is dropped only if neither node has a line: a partner that was
  // only landed on is still needed.
  for (const OneStrokeNode& node : nodes_) {
    if (std::find(drop.begin(), drop.end(), node.nodeIndex) != drop.end()) continue;
    if (!node.IsWormHole()) {
      if (!ownLinks(node) && !isLinkedFromOthers(node.nodeIndex)) drop.push_back(node.nodeIndex);
      continue;
    }
    const OneStrokeNode* partner = nodes_.Find(node.wormHoleIndex);
    const bool partnerFree = partner == nullptr || (!ownLinks(*partner) && !isLinkedFromOthers(partner->nodeIndex));
    if (!ownLinks(node) && !isLinkedFromOthers(node.nodeIndex) && partnerFree) {
      drop.push_back(node.nodeIndex);
      if (partner != nullptr) drop.push_back(partner->nodeIndex);
    }
  }
  for (int index : drop) nodes_.Erase(index);
  // One-way links at triggers back in the orientation designed before the stroke.
  for (const OneStrokeNode& trigger : nodes_) {
    if (!trigger.triggerToChangeDirection) continue;
    for (std::size_t i = 0; i + 1 < oriDirectionNodeIndexs_.size(); i += 2) {
      const int s = oriDirectionNodeIndexs_[i];
      const int e = oriDirectionNodeIndexs_[i + 1];
      if (s != trigger.nodeIndex && e != trigger.nodeIndex) continue;
      OneStrokeNode* from = nodes_.Find(s);
      OneStrokeNode* to = nodes_.Find(e);
      if (from == nullptr || to == nullptr) continue;
      // If 9 to 10 was designed with two lines and trigger 10 ended up turned, 10 lists 9 twice.
      // Both entries move back, so 9 lists 10 twice. If the designed direction already has links,
      // nothing moves.
      const int reversed = to->CountOneWayLinksTo(s);
      if (from->CountOneWayLinksTo(e) != 0 || reversed == 0) continue;
      for (int k = 0; k < reversed; ++k) {
        to->RemoveLinkTo(s);
        from->AddOneWayLink(e);
      }
    }
  }
  level->nodes = nodes_;
  level->steps = steps_;
  // Sorting moves the levels while the pointer stays in place, so the level is copied first and
  // found again by its content.
  const OneStrokeLevelData saved = *level;
  auto& levels = *chapterData_->levels;
  std::stable_sort(levels.begin(), levels.end(),
                   [](const OneStrokeLevelData& a, const OneStrokeLevelData& b) { return a.levelIndex < b.levelIndex; });
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i] == saved) levelPosition_ = static_cast<int>(i);
  }
  // A missing save function counts as a failure. The lock and the undo button then stay as they
  // were, so the design can be saved again.
  const bool written = files_.save && files_.save(*chapterData_);
  if (!written) {
    showToast("保存失败");
    return;
  }
  showToast("保存成功 第" + std::to_string(chapterIndex_) + "章节第" + std::to_string(levelNumber_) + "关");
  undoButton_ = false;
  isOriData_ = true;
}

// A change of type also takes away the start mark and the selected look, through
// setAsUnselectedNode.
void OneStrokeDesigner::setNodeType(int node, int type) {
  if (!IsNodePlace(node)) return;
  views_[static_cast<std::size_t>(node)].nodeType = type;
  setAsUnselectedNode(node);
}

namespace {

// The picture of a node view of the given type; `plain` for a node of the normal type.
DesignerSprite TypeSprite(int nodeType, DesignerSprite plain) {
  // Wormholes and triggers look the same whether selected or not; only normal nodes use the plain
  // picture passed in.
  switch (nodeType) {
    case OnstrokeGeneratorNodeView::NODE_TYPE_WORMHOLE: return DesignerSprite::WormHole;
    case OnstrokeGeneratorNodeView::NODE_TYPE_TRIGGER: return DesignerSprite::Trigger;
    default: return plain;
  }
}

}  // namespace

void OneStrokeDesigner::setAsUnselectedNode(int node) {
  if (!IsNodePlace(node)) return;
  auto& view = views_[static_cast<std::size_t>(node)];
  view.isStartNode = false;
  view.sprite = TypeSprite(view.nodeType, DesignerSprite::Unselected);
}

void OneStrokeDesigner::setAsSelectedNode(int node) {
  if (!IsNodePlace(node)) return;
  auto& view = views_[static_cast<std::size_t>(node)];
  // The start flag comes before the type, so a stroke that returns to its first node leaves the
  // start picture in place until the node is unselected.
  view.sprite = view.isStartNode ? DesignerSprite::Start : TypeSprite(view.nodeType, DesignerSprite::Normal);
}

void OneStrokeDesigner::setAsStartNode(int node) {
  if (!IsNodePlace(node)) return;
  auto& view = views_[static_cast<std::size_t>(node)];
  view.isStartNode = true;
  view.sprite = DesignerSprite::Start;
}

}  // namespace OneStroke
