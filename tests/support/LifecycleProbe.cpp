#include "tests/support/LifecycleProbe.h"

namespace tessel::test {

Journal* LifecycleProbe::journal = nullptr;

void LifecycleProbe::Record(const char* hook) {
  if (journal) journal->Add(gameObject()->Name(), hook);
}

void LifecycleProbe::Awake() {
  Record("Awake");
  if (onAwake) onAwake(*this);
}
void LifecycleProbe::OnEnable() { Record("OnEnable"); }
void LifecycleProbe::Start() {
  Record("Start");
  if (onStart) onStart(*this);
}
void LifecycleProbe::FixedUpdate() {
  if (recordUpdates) Record("FixedUpdate");
  if (onFixedUpdate) onFixedUpdate(*this);
}
void LifecycleProbe::Update() {
  if (recordUpdates) Record("Update");
  if (onUpdate) onUpdate(*this);
}
void LifecycleProbe::LateUpdate() {
  if (recordUpdates) Record("LateUpdate");
}
void LifecycleProbe::OnDisable() { Record("OnDisable"); }
void LifecycleProbe::OnDestroy() { Record("OnDestroy"); }
void LifecycleProbe::Ping() { ++pings; }

void LifecycleProbe::VisitFields(engine::FieldVisitor& v) {
  Super::VisitFields(v);
  v.Field("number", number);
  v.Field("target", target);
}

TESSEL_REGISTER(LifecycleProbe, { c.Method("Ping", &LifecycleProbe::Ping); })
TESSEL_REGISTER(EarlyProbe, { c.Order(-100); })

}  // namespace tessel::test
