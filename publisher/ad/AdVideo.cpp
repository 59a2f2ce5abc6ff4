#include "publisher/ad/AdVideo.h"

#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "publisher/PelagoAdManager.h"
#include "publisher/PopupView.h"

namespace tessel::ad {
namespace {

using utility::TimeScaler;

// One show, from Show until its pause is released.
struct OpenShow {
  AdVideo::Action complete;
  AdVideo::Action failed;
  // The pause keeper that took the pause; a pause given up with its keeper (a scene load) is not resumed on
  // another one.
  engine::Ref<TimeScaler> keeper;
  bool hadKeeper = false;
  bool released = false;
  // A success, failure or cancel was answered; a repeated message of the SDK grants nothing more.
  bool answered = false;
  // The show still holds the game: not released, and its keeper (if any) still alive.
  bool Open() const { return !released && (!hadKeeper || keeper.Get()); }
};

engine::PerWorld<engine::Ref<AdVideo>> gInstance;
engine::PerWorld<std::shared_ptr<OpenShow>> gOpen;

void Release(OpenShow& show) {
  if (show.released) return;
  show.released = true;
  if (!show.hadKeeper || show.keeper.Get()) TimeScaler::Resume();
}

void Notice(std::string_view term, std::function<void()> onOk) {
  PopupView::Show(std::move(onOk), false, utility::TextData::Get(term), "", "", true);
}

void OnStatus(const std::shared_ptr<OpenShow>& show, PelagoVideoStatus status) {
  bool final = status == PelagoVideoStatus::SUCCESS || status == PelagoVideoStatus::FAIL ||
               status == PelagoVideoStatus::CANCEL;
  if (final && show->answered) return;
  show->answered = show->answered || final;
  switch (status) {
    case PelagoVideoStatus::FAIL:
    case PelagoVideoStatus::CANCEL:
      Release(*show);
      if (show->failed) show->failed();
      Notice(AdVideo::videoNotCompleteTips, {});
      break;
    case PelagoVideoStatus::CLOSE: Release(*show); break;
    case PelagoVideoStatus::SUCCESS:
      Release(*show);
      if (show->complete) show->complete();
      break;
    case PelagoVideoStatus::SHOW: break;
  }
}

}  // namespace

AdVideo* AdVideo::_Instance() {
  AdVideo* v = gInstance->Get();
  return v && v->IsLive() ? v : nullptr;
}

void AdVideo::SetInstance(AdVideo* instance) { gInstance->Reset(instance); }

bool AdVideo::IsShowing() { return *gOpen && (*gOpen)->Open(); }

void AdVideo::Show(std::string_view placeName, Action completeCb, bool closeAct, Action failedCb,
                   Action _notReadyAction) {
  AdVideo* ad = _Instance();
  if (!ad) return;
  if (IsShowing()) {
    engine::Log::Warningf("AdVideo {}: a video is already showing", placeName);
    if (failedCb) failedCb();
    return;
  }
  ad->_IsComplete = false;
  ad->_IsCloseAct = closeAct;
  ad->_CompleteCallback = completeCb;
  ad->_FailedCallback = failedCb;
  ad->_NotReadyCallback = _notReadyAction;
  ad->ShowAd();

  TimeScaler::Pause();
  auto show = std::make_shared<OpenShow>();
  show->complete = std::move(completeCb);
  show->failed = std::move(failedCb);
  show->keeper.Reset(TimeScaler::Instance());
  show->hadKeeper = show->keeper.Get() != nullptr;
  *gOpen = show;

  std::string place(placeName);
  bool shown = PelagoAdManager::Instance()->ShowVideo([show](PelagoVideoStatus status) { OnStatus(show, status); },
                                                      PelagoVideoPlace(place, place, place));
  if (shown) return;
  Release(*show);
  if (place == "physical1" || place == "physical2") {
    Notice(videoStrengthNotReadyTips, std::move(_notReadyAction));
  } else {
    Notice(videoNotReadyTips, {});
  }
}

TESSEL_REGISTER(AdVideo)

}  // namespace tessel::ad
