/*
 * Keeps the current runtime's table of templates by path and turns an entry into a live object
 * tree. Instantiate creates a staged root, lets the builder function shape it through a
 * TemplateBuilder, then attaches it to its parent and refreshes it so that components wake on a
 * finished tree. Builder calls act at once on the object, so their order matters: a child is a UI
 * object only if its parent already has a rect transform when Child runs.
 */
#include "engine/core/templates.h"

#include "engine/core/layers.h"
#include "engine/core/runtime_state.h"

namespace engine {

// --- registry ---

void Templates::Register(std::string path, TemplateFn build) {
  RuntimeState* rt = RequireRuntime("Templates::Register");
  if (!rt) return;
  // The template copies the path, because the next line moves it into the map key.
  Template t(path, std::move(build));
  rt->templates[std::move(path)] = std::move(t);
}

bool Templates::Exists(std::string_view path) {
  RuntimeState* rt = CurrentState();
  return rt && rt->templates.find(path) != rt->templates.end();
}

Template Templates::Load(std::string_view path) {
  RuntimeState* rt = RequireRuntime("Templates::Load");
  if (!rt) return {};
  auto it = rt->templates.find(path);
  if (it == rt->templates.end()) {
    Log::Errorf("templates: no template at '{}'", path);
    return {};
  }
  // The copy shares the builder function, so registering the path again does not change templates
  // already loaded.
  return it->second;
}

TemplateLoadOperation::TemplateLoadOperation(std::string path)
    : AsyncOperation("template load " + path), path_(std::move(path)) {}

void TemplateLoadOperation::Advance() {
  // The path is looked up here and not in LoadAsync, so one registered in between is still found.
  // The result is stored before the operation counts as done.
  result_ = Templates::Load(path_);
  Complete();
}

std::shared_ptr<TemplateLoadOperation> Templates::LoadAsync(std::string_view path) {
  return Track(std::make_shared<TemplateLoadOperation>(std::string(path)));
}

// --- instances ---

Object* Instantiate(std::string_view path, Object* parent, bool keepWorld) {
  Template t = Templates::Load(path);
  // A failed load has already logged its error, so it stops here and does not reach the overload
  // that would log a second one.
  return t ? Instantiate(t, parent, keepWorld) : nullptr;
}

Object* Instantiate(const Template& t, Object* parent, bool keepWorld) {
  if (!t) {
    Log::Errorf("Instantiate: the template{}{} is empty", t.path().empty() ? "" : " ", t.path());
    return nullptr;
  }
  RuntimeState* rt = RequireRuntime("Instantiate");
  if (!rt || rt->tearingDown) return nullptr;
  if (parent && parent->IsDestroyed()) {
    Log::Errorf("Instantiate '{}': the parent is destroyed", t.path());
    return nullptr;
  }
  std::string_view path = t.path();
  // The object is named after the last path segment: "Prefabs/Toast" gives "Toast", a path without
  // a slash is used whole, and "Prefabs/" leaves nothing and falls back to "Object".
  std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
  bool ui = parent && parent->rectTransform();
  // Built as a staged root: nothing in the tree wakes until the builder is done.
  Object* root = Object::Create(name.empty() ? "Object" : name, nullptr, ui);
  root->staged_ = true;
  TemplateBuilder builder(*root, t.path());
  Guarded("template " + t.path(), [&] { (*t.builder())(builder); });
  // The builder may have destroyed its own root.
  if (root->IsDestroyed()) return nullptr;
  // Parenting comes before the staging ends, so that waking components already see their final
  // parent and placement.
  if (parent) root->SetParent(parent, keepWorld);
  root->staged_ = false;
  rt->Refresh(*root);
  // Callbacks run by the refresh can destroy the new object, so the caller gets nullptr and not a
  // dead root.
  return root->IsDestroyed() ? nullptr : root;
}

// --- builder ---

TemplateBuilder& TemplateBuilder::Name(std::string name) {
  object_->SetName(std::move(name));
  return *this;
}
TemplateBuilder& TemplateBuilder::Tag(std::string tag) {
  object_->SetTag(std::move(tag));
  return *this;
}
TemplateBuilder& TemplateBuilder::Layer(std::string_view layerName) {
  object_->SetLayer(layerName);
  return *this;
}
TemplateBuilder& TemplateBuilder::Active(bool active) {
  object_->SetActive(active);
  return *this;
}
TemplateBuilder& TemplateBuilder::Position(Vector3 local) {
  object_->transform().SetLocalPosition(local);
  return *this;
}
TemplateBuilder& TemplateBuilder::Rotation(Vector3 eulerDegrees) {
  object_->transform().SetLocalEulerAngles(eulerDegrees);
  return *this;
}
TemplateBuilder& TemplateBuilder::Scale(Vector3 scale) {
  object_->transform().SetLocalScale(scale);
  return *this;
}

// Returns the object's rect transform, swapping the plain one out if needed. After a swap,
// references to the old Transform are stale and must be fetched again from the object.
RectTransform& TemplateBuilder::EnsureRect() {
  if (RectTransform* r = object_->rectTransform()) return *r;
  // The object was made plain; give it a rect transform in place, keeping its placement.
  Object& o = *object_;
  auto rect = std::make_unique<RectTransform>();
  Transform& old = o.transform();
  rect->object_ = &o;
  rect->PlaceLocal(old.localPosition());
  rect->SetLocalRotation(old.localRotation());
  rect->SetLocalScale(old.localScale());
  // The replacement takes over the old creation order and woken state, so it is not treated as a
  // newly added component.
  rect->order_ = old.order_;
  rect->woken_ = old.woken_;
  old.token_->alive = false;
  RectTransform* raw = rect.get();
  RuntimeState* rt = CurrentState();
  // The transform is the first component of an object; that slot and transform_ must change
  // together.
  std::unique_ptr<Component> previous = std::move(o.components_.front());
  o.components_.front() = std::move(rect);
  o.transform_ = raw;
  // Ownership is parked with the dead components, so the old transform is not freed while callers
  // further up may still refer to it.
  if (rt) rt->deadComponents.push_back(std::move(previous));
  // The children's kept world matrices were built from the transform just replaced.
  raw->MarkWorldStale();
  // The place it had is kept; rects below now lie inside this one.
  static_cast<Transform*>(raw)->ParentChanged(true);
  return *raw;
}

TemplateBuilder& TemplateBuilder::Rect(const RectData& data) {
  EnsureRect().SetData(data);
  return *this;
}
TemplateBuilder& TemplateBuilder::Anchors(Vector2 min, Vector2 max) {
  EnsureRect().SetAnchors(min, max);
  return *this;
}
TemplateBuilder& TemplateBuilder::Pivot(Vector2 pivot) {
  EnsureRect().SetPivot(pivot);
  return *this;
}
TemplateBuilder& TemplateBuilder::AnchoredPosition(Vector2 position) {
  EnsureRect().SetAnchoredPosition(position);
  return *this;
}
TemplateBuilder& TemplateBuilder::Size(Vector2 sizeDelta) {
  EnsureRect().SetSizeDelta(sizeDelta);
  return *this;
}
TemplateBuilder& TemplateBuilder::Stretch() {
  RectTransform& r = EnsureRect();
  // Starts from the current data so that fields not set here, such as the pivot, are kept. With
  // anchors at the parent's corners and no size delta, a 600 by 120 parent gives a 600 by 120
  // rect.
  RectData d = r.data();
  d.anchorMin = {0, 0};
  d.anchorMax = {1, 1};
  d.anchoredPosition = {0, 0};
  d.sizeDelta = {0, 0};
  r.SetData(d);
  return *this;
}

TemplateBuilder& TemplateBuilder::Child(std::string name, const std::function<void(TemplateBuilder&)>& build) {
  Object* child = Object::Create(std::move(name), object_, object_->rectTransform() != nullptr);
  if (child && build) {
    TemplateBuilder b(*child, path_);
    build(b);
  }
  return *this;
}

TemplateBuilder& TemplateBuilder::Child(std::string name, const Template& t) {
  Object* child = Instantiate(t, object_, false);
  if (child && !name.empty()) child->SetName(std::move(name));
  return *this;
}

TemplateBuilder& TemplateBuilder::Do(const std::function<void(Object&)>& step) {
  if (step) step(*object_);
  return *this;
}

}  // namespace engine
