#pragma once
// PelagoLogType: the analytics services an event goes to, as bits; call sites combine them (17 is GA and
// the inert Firebase). Reyun, Firebase and Tenjin send nothing.

enum class PelagoLogType : int {
  GA = 1,
  Umeng = 2,
  Adjust = 4,
  Reyun = 8,
  Firebase = 16,
  Pelago = 32,
  Tenjin = 64,
};

constexpr PelagoLogType operator|(PelagoLogType a, PelagoLogType b) {
  return static_cast<PelagoLogType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(PelagoLogType set, PelagoLogType flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}
