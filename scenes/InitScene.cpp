// The boot scene: the game's managers, which wake in the engine's order (the order they are placed here),
// and the boot controller Init, which sets up the SDKs and routes on its first frame.

#include "core/DontDestroy.h"
#include "core/FadeManager.h"
#include "core/Resolution.h"
#include "core/SaveManager.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeScaler.h"
#include "core/UIManager.h"
#include "core/native/LocalNotificationController.h"
#include "core/net/Api.h"
#include "core/net/ApiManager.h"
#include "core/net/ConnectionManager.h"
#include "core/net/TimeManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "publisher/DataManager.h"
#include "scenes/BuiltInMasterData.h"
#include "scenes/BuiltInTables.h"
#include "screens/Init.h"

#include <string>

namespace tessel::scenes {
namespace {

// The built-in text table: the keys the framework and the ads look up, with neutral texts.
constexpr const char* kTextTable = R"({"Text": {
  "Common_Ok": "OK", "Common_Ok_jp": "OK",
  "LocalNotification": "New stages are waiting for you.", "LocalNotification_jp": "新しいステージが待っています。",
  "ShareGacha1": "I got a prize!", "ShareGacha1_jp": "景品をゲット！",
  "ShareGacha2": "I tried the gacha!", "ShareGacha2_jp": "ガチャに挑戦！",
  "ShareClear": "Cleared stage {n}!", "ShareClear_jp": "ステージ{n}をクリア！",
  "ShareDead": "Beaten at stage {n}...", "ShareDead_jp": "ステージ{n}でやられた…",
  "ShareTag": "#Tessel", "ShareTag_jp": "#Tessel",
  "ShareUrl": "https://example.com/tessel", "ShareUrl_jp": "https://example.com/tessel",
  "ShareVideo": "", "ShareVideo_jp": "",
  "videoNotReadyTips": "No video is ready. Please check your connection.",
  "videoNotReadyTips_jp": "動画の準備ができていません。通信環境を確認してください。",
  "videoStrengthNotReadyTips": "No video is ready. Take a few hearts anyway.",
  "videoStrengthNotReadyTips_jp": "動画の準備ができていません。ハートを少しどうぞ。",
  "videoNotCompleteTips": "Watch the video to the end to get the reward.",
  "videoNotCompleteTips_jp": "最後まで視聴すると報酬がもらえます。",
  "MoreStrength": "More hearts", "MoreStrength_jp": "ハートを増やす",
  "NoStrengthTitle": "Out of hearts", "NoStrengthTitle_jp": "ハートがありません",
  "AutoRestoreTime": "Next heart in", "AutoRestoreTime_jp": "次のハートまで",
  "RewardGold": "{0} coins", "RewardGold_jp": "{0}コイン",
  "RewardStrength": "{0} hearts", "RewardStrength_jp": "ハート{0}個",
  "RewardSkin": "A new skin", "RewardSkin_jp": "新しいスキン",
  "Error2": "Could not connect. Check your connection and try again.",
  "Error2_jp": "通信できませんでした。通信環境を確認して、もう一度お試しください。",
  "Error3": "The connection timed out. Please try again.", "Error3_jp": "通信がタイムアウトしました。もう一度お試しください。",
  "Error4": "Under maintenance", "Error4_jp": "メンテナンス中",
  "Error5": "An error occurred. Code: {str}", "Error5_jp": "エラーが発生しました。コード: {str}",
  "video2unlockKey": "Watch a video to play this stage.", "video2unlockKey_jp": "動画を見てこのステージをプレイしよう。",
  "ChallengeWaitNextTips": "All challenges cleared. Wait for the next ones!",
  "ChallengeWaitNextTips_jp": "すべてのチャレンジをクリアしました。次のチャレンジをお待ちください！"
}})";

// The sound tables: a clip per music id and per named sound-effect id.
constexpr const char* kBgmClips[] = {"Bgm/Top", "Bgm/Menu", "Bgm/Game1", "Bgm/Clear"};
constexpr std::pair<app::manager::SoundManager::Se, const char*> kSeClips[] = {
    {app::manager::SoundManager::Se::Decide, "Se/Decide"},
    {app::manager::SoundManager::Se::Cancel, "Se/Cancel"},
    {app::manager::SoundManager::Se::VcStage, "Se/VcStage"},
    {app::manager::SoundManager::Se::VcGameover1, "Se/VcGameover1"},
    {app::manager::SoundManager::Se::VcRetry1, "Se/VcRetry1"},
    {app::manager::SoundManager::Se::VcClear1, "Se/VcClear1"},
    {app::manager::SoundManager::Se::VcPause, "Se/VcPause"},
    {app::manager::SoundManager::Se::VcGiveup1, "Se/VcGiveup1"},
    {app::manager::SoundManager::Se::Jump, "Se/Jump"},
    {app::manager::SoundManager::Se::Coin, "Se/Coin"},
    {app::manager::SoundManager::Se::Die, "Se/Die"},
    {app::manager::SoundManager::Se::GetMushroom, "Se/GetMushroom"},
    {app::manager::SoundManager::Se::GetStar, "Se/GetStar"},
    {app::manager::SoundManager::Se::EnterPipe, "Se/EnterPipe"},
    {app::manager::SoundManager::Se::AttackWeak, "Se/AttackWeak"},
    {app::manager::SoundManager::Se::AttackStrong, "Se/AttackStrong"},
    {app::manager::SoundManager::Se::Switch, "Se/Switch"},
    {app::manager::SoundManager::Se::Chicken, "Se/Chicken"},
    {app::manager::SoundManager::Se::Save, "Se/Save"},
    {app::manager::SoundManager::Se::DieEnemy1, "Se/DieEnemy1"},
    {app::manager::SoundManager::Se::DieEnemy2, "Se/DieEnemy2"},
    {app::manager::SoundManager::Se::BonusExchange, "Se/BonusExchange"},
    {app::manager::SoundManager::Se::BonusTicket, "Se/BonusTicket"},
};
constexpr std::size_t kSeRows = 47;

void AddSoundManager() {
  // Objects made while the scene is built wake with it, after their fields are set.
  SetBuiltInSounds(*engine::GameObject::Create("SoundManager")->AddComponent<app::manager::SoundManager>());
}

void BuildInit(engine::Scene&) {
  // The framework's managers, in the order they must wake: save, sound, popup, text, fade, scene, data.
  // The save manager wakes first: every later manager reads the save data as it wakes.
  engine::GameObject::Create("SaveManager")->AddComponent<app::manager::SaveManager>();
  AddSoundManager();

  // Popups subscribe to the popup manager as they wake, so it comes before any scene's popups.
  engine::GameObject* popups = engine::GameObject::Create("UIManager");
  popups->AddComponent<app::manager::UIManager>();
  popups->AddComponent<utility::DontDestroy>();

  engine::GameObject* text = engine::GameObject::Create("TextData");
  text->AddComponent<utility::TextData>()->_Json = kTextTable;
  text->AddComponent<utility::DontDestroy>();

  // The fader keeps itself alive across loads.
  engine::GameObject::Create("FadeManager")->AddComponent<core::FadeManager>();

  engine::GameObject* scenes = engine::GameObject::Create("SceneManager");
  scenes->AddComponent<app::manager::SceneManager>();
  scenes->AddComponent<utility::DontDestroy>();

  // The master data; its first-frame step runs before the boot step's init(), whose table choice stands.
  SetBuiltInMasterData(*engine::GameObject::Create("DataManager")->AddComponent<app::manager::DataManager>());

  // The server-side managers, in the order they must wake: server, connection, clock.
  engine::GameObject* server = engine::GameObject::Create("ApiManager");
  server->AddComponent<app::network::ApiManager>()->_Api.Reset(server->AddComponent<app::network::Api>());
  server->AddComponent<utility::DontDestroy>();
  engine::GameObject* connection = engine::GameObject::Create("ConnectionManager");
  connection->AddComponent<app::network::ConnectionManager>();
  connection->AddComponent<utility::DontDestroy>();
  engine::GameObject* clock = engine::GameObject::Create("TimeManager");
  clock->AddComponent<app::network::TimeManager>();
  clock->AddComponent<utility::DontDestroy>();

  // The boot scene's own pause keeper; it goes with the scene, as every scene's does.
  engine::GameObject::Create("TimeScaler")->AddComponent<utility::TimeScaler>();

  engine::GameObject::Create("Resolution")->AddComponent<utility::Resolution>();

  engine::GameObject* notification = engine::GameObject::Create("LocalNotification");
  notification->AddComponent<utility::LocalNotificationController>();
  notification->AddComponent<utility::DontDestroy>();

  // Last, so that every manager has woken and started before it sets up the SDKs and routes; the
  // publisher's managers make their own kept objects.
  engine::GameObject::Create("Init")->AddComponent<app::scene::Init>();
}

const engine::SceneRegistration kInit("Init", 0, &BuildInit);

}  // namespace

const char* BuiltInTextTable() { return kTextTable; }

void SetBuiltInSounds(app::manager::SoundManager& sound) {
  sound._BgmCurve = core::AnimationCurve::Linear();
  for (const char* clip : kBgmClips) sound._PoolBgm.push_back({engine::AudioClip::Get(clip), 1});
  sound._PoolSe.resize(kSeRows);
  for (const auto& [id, clip] : kSeClips) {
    auto& row = sound._PoolSe[static_cast<std::size_t>(id)];
    row.Clip = engine::AudioClip::Get(clip);
    // The buttons' sounds overlap when tapped quickly.
    row.Num = id == app::manager::SoundManager::Se::Decide || id == app::manager::SoundManager::Se::Cancel ? 2 : 1;
  }
}

}  // namespace tessel::scenes
