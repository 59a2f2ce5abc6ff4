/*
 * Sets the visibility and draw order of two HUD buttons once, in Start, and passes coin reads and
 * writes straight through to the save manager's game data.
 */
#include "stage/presenter/Hub.h"

#include "core/SaveManager.h"
#include "engine/ui/Image.h"
#include "publisher/ChallengeDataManager.h"

namespace tessel::app::action::presenter {
namespace {

void DrawOnTop(engine::Button* button) {
  if (!button) return;
  // Later siblings draw over earlier ones; a button without an Image keeps its place.
  if (auto* image = button->GetComponent<engine::Image>()) image->transform()->SetAsLastSibling();
}

}  // namespace

int Hub::Coin() const {
  auto* save = manager::SaveManager::Instance();
  return save ? save->Game().Coin : 0;
}

void Hub::SetCoin(int coin) const {
  // Without a save manager the amount is dropped, and Coin() reads 0.
  if (auto* save = manager::SaveManager::Instance()) save->Game().Coin = coin;
}

void Hub::Start() {
  engine::Log::Info("On Hub Start ++++");
  const bool show = !*ChallengeDataManager::isChallengeState;
  for (engine::Button* button : {_BtnHome.Get(), _BtnRetry.Get()}) {
    if (button) button->gameObject()->SetActive(show);
  }
  DrawOnTop(_BtnHome.Get());
  // Moved second, so retry ends up above home if they share a parent.
  DrawOnTop(_BtnRetry.Get());
}

void Hub::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_StarBar", _StarBar);
  visitor.Field("_BtnHome", _BtnHome);
  visitor.Field("_BtnRetry", _BtnRetry);
  visitor.Field("_ClickCount", _ClickCount);
}

TESSEL_REGISTER(Hub)

}  // namespace tessel::app::action::presenter
