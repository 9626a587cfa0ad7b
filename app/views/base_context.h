// View contexts: what a view is opened with. Each view has its own context class, named after
// it (HomeViewContext, GameViewContext, ...), whose constructor passes the view type and keeps
// the view's arguments. Contexts are made by the code that opens the view, always in a
// std::shared_ptr: the context stack shares them while they are pushed, and a view keeps the
// one of its latest call, so a context outlives every call and end hook that refers to it.
#pragma once

#include <memory>

#include "app/views/ui_type.h"

class BaseContext : public std::enable_shared_from_this<BaseContext> {
 public:
  explicit BaseContext(const UIType& viewType) : viewType_(&viewType) {}
  virtual ~BaseContext() = default;
  BaseContext(const BaseContext&) = delete;
  BaseContext& operator=(const BaseContext&) = delete;

  const UIType& ViewType() const { return *viewType_; }

  // The shared owner of `context`, or nullptr for none or for a context not held in a
  // std::shared_ptr.
  static std::shared_ptr<BaseContext> Share(BaseContext* context) {
    return context ? context->weak_from_this().lock() : nullptr;
  }

  // The view type a view last recorded when it exited: the home, section and level views use
  // it to tell where the player came from.
  static void SetLastViewType(const UIType* value) { lastViewType = value; }
  static const UIType* GetLastViewType() { return lastViewType; }

 private:
  static inline const UIType* lastViewType = nullptr;
  const UIType* viewType_;
};
