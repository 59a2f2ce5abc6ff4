#pragma once
// ApiManager: the meta-game's entry to the game server. Each operation returns a deferred stream that sends
// its request on every subscription (subscribing twice sends twice; disposing does not cancel a request
// under way). On the reply it first writes what the reply carries into the save data and saves (only on
// OK), then calls the caller's callback (only on OK, when given), then emits the request's ApiResult once and
// completes. Failures are statuses of the result, never errors of the stream.

#include "core/Singleton.h"
#include "core/net/Api.h"
#include "rx/Observable.h"

#include <functional>
#include <vector>

namespace tessel::app::network {

class ApiManager : public core::Singleton<ApiManager> {
  TESSEL_COMPONENT(ApiManager, core::Singleton<ApiManager>)

 public:
  template <class... Args>
  using Callback = std::function<void(Args...)>;

  // OK at once, with nothing sent, when a user id is stored; else logs in with the install id and stores the
  // user id. A failed login with no user id stored gives the save a new install id.
  rx::Observable<ApiResult> Login();
  // Posts ticket changes; stores the three ticket counts of the reply, then cb().
  rx::Observable<ApiResult> Ticket(int normal, int gold, Callback<> cb = nullptr);
  // The prizes owned: cb(presents).
  rx::Observable<ApiResult> Collection(Callback<const std::vector<Api::PresentItem>&> cb = nullptr);
  // Draws `times` capsules; stores the ticket counts, then cb(capsules).
  rx::Observable<ApiResult> Gacha(int times, Callback<const std::vector<Api::CapsuleItem>&> cb = nullptr);
  // Declines a real-world prize. Statuses above Maintenance come back as OK: a refused cancellation counts
  // as done.
  rx::Observable<ApiResult> CancelGoods(int capsule_id);
  // Stores the medal count.
  rx::Observable<ApiResult> Medal();
  // Stores the server's login count.
  rx::Observable<ApiResult> LoginBonus();
  // The login-bonus prizes by day: cb(present_lists).
  rx::Observable<ApiResult> LoginBonusList(Callback<const std::vector<Api::LoginBonusItem>&> cb = nullptr);
  // The version check's answer: cb(results).
  rx::Observable<ApiResult> VersionChecks(Callback<const Api::VersionChecksItem&> cb = nullptr);
  // The campaign, with its exchange count: cb(the whole reply record).
  rx::Observable<ApiResult> Campaign(Callback<const Api::CampaignData&> cb = nullptr);

  void Awake() override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // The transport component, set in the editor.
  engine::Ref<Api> _Api;
};

}  // namespace tessel::app::network
