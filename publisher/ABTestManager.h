#pragma once
// ABTestManager: the install's A/B group and the test switches. The assignment is dormant (nothing starts
// it), so the group keeps its default 5; it is complete all the same: a stored group is kept, a returning
// user joins group 1, a new one is bucketed by the hash of its device id (buckets 0-4999 group 1,
// 5000-9999 group 5), and the group is stored and uploaded.

#include "engine/PerWorld.h"
#include "publisher/PLSingleton.h"

#include <string>
#include <string_view>

class ABTestManager : public pelago::gamelogic::PLSingletonComponent<ABTestManager> {
  TESSEL_COMPONENT(ABTestManager, pelago::gamelogic::PLSingletonComponent<ABTestManager>)

 public:
  // ---- test switches (reset at every launch) ----
  static inline engine::PerWorld<bool> isTestInterstitial{[] { return true; }};
  static inline engine::PerWorld<int> UIABTest_GroupId{[] { return 5; }};
  static inline engine::PerWorld<bool> isShowTutorial;
  static inline engine::PerWorld<bool> isTestBByRetryCountView{[] { return true; }};

  // A group has been saved.
  bool canEnterGame = false;
  // The boot scene has entered the game.
  bool hasEnterGame = false;
  // The group in force.
  int CurrGroupID = 0;

  // Takes over a stored group, or groups the install; true when it was taken as a returning user.
  bool Check2SaveGroupID();
  // The stored group; 0 when none.
  int GetGroupID();
  // Groups 1 to 5 take effect; every number is stored, with the app's version.
  void SaveGroupID(int groupID, bool isClientSetGroup, bool isNeedUpload);
  // The server's group ("A", "B", or another text for none); only while waiting for it.
  void ParseServerGroup(std::string_view serverGroupStr);

 private:
  void ClientSetGroup();
  engine::Routine Check2ClientSetGroup();
  void uploadGroup2Server(int groupID, bool isClientSetGroup);
  int GetGroupIdIntByString(std::string_view group) const;

  bool isUseServerGroup = false;  // nothing sets it
  float groupApercent = 0.5f;
  float groupEpercent = 1.0f;
  int maxValue = 10000000;
  int calValuePercent = 10000;
  float TimeoutValue = 0.8f;  // seconds of game time to wait for the server's group
  std::string GroupPrefs = "PL_GroupPrefs";
  std::string AppVersionPrefs = "PL_APPVersionPrefs";
  std::string GroupNameIDA = "A";
  std::string GroupNameIDB = "B";
  std::string GroupNameIDC = "C";
  std::string GroupNameIDD = "D";
};
