/*
 * Connects the frame's draw list to a screen, a window or an offscreen rendering, and skips frames
 * that would look the same. The hooks capture the presenter, which holds references to the runtime
 * and the screen, so both must outlive it.
 */
#include "engine/render/presenter.h"

#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine {

Image HeadlessScreen::Capture(const DrawList& list) { return RenderToImage(list, width_, height_); }

int WindowScreen::Width() const { return window_.Width(); }
int WindowScreen::Height() const { return window_.Height(); }
void WindowScreen::Present(const DrawList& list) { window_.Present(list); }
Image WindowScreen::Capture(const DrawList& list) { return window_.Capture(list); }
bool WindowScreen::TakePictureLost() { return window_.TakePictureLost(); }

Presenter::Presenter(Runtime& runtime, Screen& screen) : runtime_(runtime), screen_(screen) {
  clearHook_ = runtime.AddHook(
      FramePhase::Draw, "render.clear",
      [this] { list_.Clear(); },
      kClearOrder);
  presentHook_ = runtime.AddHook(
      FramePhase::Draw, "render.present",
      [this] {
        const bool sameSize = screen_.Width() == shownWidth_ && screen_.Height() == shownHeight_;
        // Asked outside the condition because the answer is given once: after a size change &&
        // would skip the call, and the loss would force another redraw next frame.
        const bool pictureLost = screen_.TakePictureLost();
        // Without hasShown_, an empty first list could match the still empty shown_ and go
        // unpresented.
        if (hasShown_ && sameSize && !pictureLost && list_.SameDrawing(shown_)) {
          ++unchangedFrames_;
          return;  // the screen still shows this picture
        }
        screen_.Present(list_);
        // A copy: the list stays the modules' to change, the shown picture does not.
        shown_ = list_;
        hasShown_ = true;
        shownWidth_ = screen_.Width();
        shownHeight_ = screen_.Height();
      },
      kPresentOrder);
}

Presenter::~Presenter() {
  runtime_.RemoveHook(clearHook_);
  runtime_.RemoveHook(presentHook_);
}

}  // namespace engine
