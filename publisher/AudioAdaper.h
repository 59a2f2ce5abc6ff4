#pragma once
// AudioAdaper: pauses all game audio around full-screen ads.

class AudioAdaper {
 public:
  static void Pause();
  // Both unpause.
  static void Reset();
  static void SetGameSound();
};
