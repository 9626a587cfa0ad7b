// Templates: C++ builders of object trees, registered by resource path, and their instances.
//
//   Templates::Register("Prefabs/Toast", [](TemplateBuilder& b) {
//     b.Layer("UI").Size({600, 120})
//      .With<Image>([](Image& i) { i.color = Color::Black(); })
//      .Child("txtMessage", [](TemplateBuilder& c) {
//        c.Anchors({0, 0}, {1, 1}).Size({0, 0}).With<Text>();
//      })
//      .Active(false);
//   });
//   Object* toast = Instantiate(Templates::Load("Prefabs/Toast"), canvas);
//
// The builder runs on a fresh root object that is not yet active: the components it adds
// get their fields set before they wake. When the builder is done the tree is placed under
// the parent and activated, so components wake (and enable) in hierarchy order. A root whose
// builder set Active(false) stays inactive, and its components wake when it is first
// activated. An exception thrown by a builder is logged; the part built so far is kept.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/core/async_operation.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"

namespace engine {

class TemplateBuilder;
using TemplateFn = std::function<void(TemplateBuilder&)>;

// A buildable template: a path for messages and a shared builder. Cheap to copy. The empty
// template (from a failed load) instantiates nothing.
class Template {
 public:
  Template() = default;
  Template(std::string path, TemplateFn build)
      : path_(std::move(path)), build_(std::make_shared<const TemplateFn>(std::move(build))) {}

  const std::string& path() const { return path_; }
  bool IsValid() const { return build_ != nullptr && *build_ != nullptr; }
  explicit operator bool() const { return IsValid(); }
  const TemplateFn* builder() const { return build_.get(); }

 private:
  std::string path_;
  std::shared_ptr<const TemplateFn> build_;
};

class TemplateLoadOperation : public AsyncOperation {
 public:
  explicit TemplateLoadOperation(std::string path);
  const std::string& path() const { return path_; }
  // The loaded template once done; invalid when the path is unknown.
  const Template& result() const { return result_; }
  void Advance() override;

 private:
  std::string path_;
  Template result_;
};

class Templates {
 public:
  // Registering a path again replaces its builder.
  static void Register(std::string path, TemplateFn build);
  static bool Exists(std::string_view path);
  // An invalid Template (with a logged error) for an unknown path.
  static Template Load(std::string_view path);
  // Done at the end of this frame; its result is invalid (and an error logged) for an unknown path.
  static std::shared_ptr<TemplateLoadOperation> LoadAsync(std::string_view path);
};

// Builds a fresh copy of `t` under `parent` (nullptr: a root of the active scene). With
// `keepWorld` the placement the builder gave is taken as world placement, else as local
// placement under the parent. nullptr (logged) for an invalid template.
Object* Instantiate(const Template& t, Object* parent = nullptr, bool keepWorld = false);
// Load + Instantiate.
Object* Instantiate(std::string_view path, Object* parent = nullptr, bool keepWorld = false);

// The declarative side of a template: every call configures the object being built and
// returns the builder, so a tree reads like its layout.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Object& object, std::string path = {})
      : object_(&object), path_(std::move(path)) {}

  Object& object() const { return *object_; }

  TemplateBuilder& Name(std::string name);
  TemplateBuilder& Tag(std::string tag);
  TemplateBuilder& Layer(std::string_view layerName);
  TemplateBuilder& Active(bool active);

  TemplateBuilder& Position(Vector3 local);
  TemplateBuilder& Rotation(Vector3 eulerDegrees);
  TemplateBuilder& Scale(Vector3 scale);

  // Rect layout; the object gets a RectTransform in place of its plain transform if needed.
  TemplateBuilder& Rect(const RectData& data);
  TemplateBuilder& Anchors(Vector2 min, Vector2 max);
  TemplateBuilder& Pivot(Vector2 pivot);
  TemplateBuilder& AnchoredPosition(Vector2 position);
  TemplateBuilder& Size(Vector2 sizeDelta);
  // Anchors the rect to fill its parent exactly.
  TemplateBuilder& Stretch();

  // Adds a T (constructed from `args`) and runs `init` on it.
  template <class T, class Init>
  TemplateBuilder& With(Init&& init) {
    T* component = object_->AddComponent<T>();
    std::forward<Init>(init)(*component);
    return *this;
  }
  template <class T>
  TemplateBuilder& With() {
    object_->AddComponent<T>();
    return *this;
  }
  // Runs `init` on the T already on the object (added earlier, e.g. by a nested template);
  // logs an error when there is none.
  template <class T, class Init>
  TemplateBuilder& Configure(Init&& init) {
    if (T* component = object_->GetComponent<T>()) {
      std::forward<Init>(init)(*component);
    } else {
      Log::Errorf("template '{}': no component {} on '{}'", path_, ClassName<T>(),
                  object_->name());
    }
    return *this;
  }

  // A child object built by `build`; it is a UI object when this one is.
  TemplateBuilder& Child(std::string name, const std::function<void(TemplateBuilder&)>& build = {});
  // A child built from another template, renamed to `name` unless `name` is empty.
  TemplateBuilder& Child(std::string name, const Template& t);
  // Free-form step for what the declarative calls do not cover.
  TemplateBuilder& Do(const std::function<void(Object&)>& step);

 private:
  RectTransform& EnsureRect();
  Object* object_;
  std::string path_;
};

}  // namespace engine
