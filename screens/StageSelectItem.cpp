/*
 * Turns one save record into the look and tap behaviour of a stage tile. Set supplies the stage
 * and the shared video list and has to come before Start, which reads the record, dresses the tile
 * and subscribes OnTap. The lock state read there is kept and decides later whether a tap enters
 * at once or goes through a video. Both routes end in StageEntry.
 */
#include "screens/StageSelectItem.h"

#include "core/SaveManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Utility.h"
#include "engine/render/Sprite.h"
#include "publisher/MarlowUtilsTools.h"
#include "publisher/PelagoUtils.h"
#include "publisher/PopupView.h"
#include "publisher/ad/AdVideo.h"
#include "rx/Triggers.h"
#include "screens/StageEntry.h"

#include <algorithm>
#include <string>

namespace tessel::app::presenter {

using manager::SaveManager;

namespace {

void SetActive(engine::GameObject* go, bool value) {
  if (go) go->SetActive(value);
}

template <class C>
void SetActive(const engine::Ref<C>& component, bool value) {
  if (C* c = component.Get()) c->gameObject()->SetActive(value);
}

// The entry a completed video leads to; `first` marks the install's first video entry.
void EnterByVideo(int stageNo, int level, int index, bool first) {
  // Set before the entry, so the flag is already up when the stage scene is requested.
  MarlowUtilsTools::enterByVideoFlg = true;
  scene::StageEntry::EnterOneLevel(stageNo, level, index);
  // Written only here, so a first attempt that never reaches this callback is asked for
  // confirmation again next time.
  if (first) PelagoUtils::SavePlayerPrefsIntByKeyValue(StageSelectItem::kVideoEnterUnlockLevelFlag, 1);
}

}  // namespace

void StageSelectItem::Set(int index, int stageNo, Level level, VideoIndexes videoIndexes) {
  _Index = index;
  _StageNo = stageNo;
  _Level = level;
  // A null list becomes an empty one, because IsCanEnterWithVideo dereferences the pointer without
  // a check.
  _VideoIndexes = videoIndexes ? std::move(videoIndexes) : std::make_shared<const std::vector<int>>();
}

bool StageSelectItem::IsCanEnterWithVideo(bool isLocked) const {
  return isLocked && std::find(_VideoIndexes->begin(), _VideoIndexes->end(), _StageNo) != _VideoIndexes->end();
}

void StageSelectItem::Start() {
  SaveManager* save = SaveManager::Instance();
  static const std::vector<SaveManager::StageData> kNoRecords;
  const std::vector<SaveManager::StageData>& stages = save ? save->Game().Stage : kNoRecords;
  // Without a save manager the list is empty and every number fails here. The early return also
  // skips the subscription at the end, so OnTap is never connected for such a cell.
  if (_StageNo < 0 || static_cast<std::size_t>(_StageNo) >= stages.size()) {
    engine::Log::Errorf("StageSelectItem: stage {} has no save record; the cell is left as the template has it",
                        _StageNo);
    return;
  }
  const SaveManager::StageData& record = stages[static_cast<std::size_t>(_StageNo)];
  _IsLocked = !record.IsRelease;

  const std::string number = std::to_string(_Index + 1);
  if (engine::Text* text = _Text.Get()) {
    text->SetText(number);
    if (!_IsLocked) text->SetColor(engine::Color::White());
  }
  if (engine::Text* shadow = _TextShadow.Get()) shadow->SetText(number);
  // Hook for derived cells: the base version does nothing, StageSelectItemNew switches the shadow.
  ShowShadow(_IsLocked);

  engine::Button* button = _Button.Get();
  engine::Image* special = _specialSprite.Get();
  if (_IsLocked) {
    SetActive(_Clear.Get(), false);
    if (button) button->SetInteractable(false);
    if (special) special->SetSprite(_specialBgGray);
  } else {
    SetActive(_Lock.Get(), false);
    SetActive(_Clear.Get(), record.IsClear);
    // Odd and even positions alternate between the level's two backgrounds. NIGHTMARE (4) at index
    // 3 gives 1 + 2 * 4 - 2 = 7, the last of eight. DEBUG is -1 and would give a negative offset,
    // so it takes the EASY pair.
    const int pattern = _Index % 2 + (_Level == Level::DEBUG ? 0 : 2 * static_cast<int>(_Level) - 2);
    if (pattern >= 0 && static_cast<std::size_t>(pattern) < SpritePattern.size()) {
      if (engine::Image* bg = _Bg.Get()) bg->SetSprite(SpritePattern[static_cast<std::size_t>(pattern)]);
    } else {
      engine::Log::Errorf("StageSelectItem: no background {} among the {} of the template", pattern,
                          SpritePattern.size());
    }
    if (special) special->SetSprite(_specialBgNormal);
  }
  // With the default of 5 the frame falls on indexes 4, 9, 14, the tiles numbered 5, 10, 15. The
  // test for a positive value comes first because a zero would divide by zero.
  SetActive(_specialSprite, specialLevelShowNum > 0 && (_Index + 1) % specialLevelShowNum == 0);

  const bool video = IsCanEnterWithVideo(_IsLocked);
  SetActive(_videoSprite, video);
  // Has to follow the lock branch above, which switched the button off for every locked cell; only
  // those in the video list get it back.
  if (video && button) button->SetInteractable(true);

  for (std::size_t k = 0; k < _StarImage.size(); ++k) {
    engine::Image* slot = _StarImage[k].Get();
    if (!slot || !slot->gameObject()->ActiveInHierarchy()) continue;
    // StarCoin holds the kinds collected, not a count: a record with 0 and 2 fills the first and
    // third slots and leaves the second as it is.
    if (std::find(record.StarCoin.begin(), record.StarCoin.end(), static_cast<int>(k)) != record.StarCoin.end()) {
      slot->SetSprite(_StarSprite);
    }
  }

  if (button) {
    rx::OnClickAsObservable(button)
        .ThrottleFirst(utility::Utility::ClickInterval)
        .Subscribe([this] { OnTap(); })
        .AddTo(this);
  }
}

void StageSelectItem::OnTap() {
  if (manager::SoundManager* sound = manager::SoundManager::Instance())
    sound->PlaySe(manager::SoundManager::Se::Decide);
  // Start leaves the button off for a locked cell outside the video list, so this direct route is
  // meant for released stages.
  if (!IsCanEnterWithVideo(_IsLocked)) {
    Enter();
    return;
  }
  // The entry needs only the cell's numbers, so it goes ahead even if the list is gone by then.
  const int stageNo = _StageNo;
  // Copied into locals because the callbacks below capture by value; capturing this would tie them
  // to a cell that may have been destroyed.
  const int level = static_cast<int>(_Level);
  const int index = _Index;
  if (PelagoUtils::GetPlayerPrefsIntByKey(kVideoEnterUnlockLevelFlag, 0) != 0) {
    ad::AdVideo::Show(kVideoPlacement, [=] { EnterByVideo(stageNo, level, index, false); });
    return;
  }
  // Two steps are nested here: the popup's callback starts the video, and the video's callback
  // makes the entry with `first` set, which stores the flag.
  PopupView::Show([=] { ad::AdVideo::Show(kVideoPlacement, [=] { EnterByVideo(stageNo, level, index, true); }); }, true,
                  utility::TextData::Get(video2UnlockKey), "", "", true);
}

void StageSelectItem::Enter() const { scene::StageEntry::EnterOneLevel(_StageNo, static_cast<int>(_Level), _Index); }

void StageSelectItem::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  // Sprites are held as plain pointers rather than Refs, so they go through the helpers of
  // engine::Sprite instead of visitor.Field.
  engine::Sprite::ListField(visitor, "SpritePattern", SpritePattern);
  visitor.Field("_Bg", _Bg);
  visitor.Field("_Button", _Button);
  visitor.Field("_Text", _Text);
  visitor.Field("_TextNum", _TextNum);
  visitor.Field("_TextShadow", _TextShadow);
  visitor.Field("_Clear", _Clear);
  visitor.Field("_Lock", _Lock);
  visitor.Field("StarLayout", StarLayout);
  visitor.Field("_StarImage", _StarImage);
  engine::Sprite::Field(visitor, "_StarSprite", _StarSprite);
  visitor.Field("_videoSprite", _videoSprite);
  visitor.Field("_specialSprite", _specialSprite);
  engine::Sprite::Field(visitor, "_specialBgGray", _specialBgGray);
  engine::Sprite::Field(visitor, "_specialBgNormal", _specialBgNormal);
  visitor.Field("specialLevelShowNum", specialLevelShowNum);
  visitor.Field("video2UnlockKey", video2UnlockKey);
}

TESSEL_REGISTER(StageSelectItem)

}  // namespace tessel::app::presenter
