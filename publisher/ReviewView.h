#pragma once
// ReviewView: the rate-the-app prompt, made from "Pelago/ReviewView" when shown and destroyed when closed.
// Nothing in the game opens it.

#include "engine/Engine.h"

class ReviewView : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ReviewView, engine::MonoBehaviour)

 public:
  // Makes the view and stores how it was opened; nothing while one is open.
  static void Show(bool isAutoShow);
  static bool IsOpen();

  // The go button: the review report, the store page, an event when opened by itself; then OnCancel.
  void OnGoReivew();
  // The cancel button: closes the view.
  void OnCancel();
};
