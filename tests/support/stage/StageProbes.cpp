#include "tests/support/stage/StageProbes.h"

namespace tessel::test {

std::vector<std::string>* ReceiverProbe::log = nullptr;

void ReceiverProbe::OnEnable() {
  if (log) log->push_back(gameObject()->Name() + ":enable");
}

void ReceiverProbe::OnReceive() {
  ++received;
  if (log) log->push_back(gameObject()->Name() + ":receive");
  if (onReceive) onReceive(*this);
}

TESSEL_REGISTER(ReceiverProbe)
TESSEL_REGISTER(ProbeVariableBool)
TESSEL_REGISTER(ProbeVariableInt)
TESSEL_REGISTER(ProbeVariableFloat)

ReceiverProbe* MakeReceiver(const std::string& name, engine::Transform* parent, bool active) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  if (!active) go->SetActive(false);
  return go->AddComponent<ReceiverProbe>();
}

engine::BoxCollider2D* MakeStageBox(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                                    bool trigger) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition({position.x, position.y, 0});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  return box;
}

engine::Rigidbody2D* MakePlayer(engine::Vector2 position) {
  engine::BoxCollider2D* box = MakeStageBox("Player", position, {1, 1});
  box->gameObject()->SetTag("Player");
  auto* body = box->gameObject()->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  return body;
}

}  // namespace tessel::test
