/*
 * Builds one stream per server operation by giving Request a function that sends through _Api and,
 * where the reply matters, a handler that reads it. Handlers work on a copy of the result before
 * it is emitted, so a handler can still turn an OK into a failure or the reverse. The user id, the
 * install id and the counts live in the SaveManager's Gacha and LoginBonus records, which the
 * operations share. Login has to store a user id before the operations that send one can name the
 * user.
 */
#include "core/net/ApiManager.h"

#include "core/SaveManager.h"
#include "core/SaveSystem.h"
#include "engine/ComponentClass.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "platform/Guid.h"
#include "platform/Json.h"
#include "rx/Factories.h"

#include <memory>
#include <optional>

namespace tessel::app::network {
namespace {

using Status = NetworkStatus::Status;
using manager::SaveManager;

// Sends a request through the manager's Api.
using Send = std::function<void(Api&, Api::Callback)>;
// Runs on the reply before the result is emitted; may change the result.
using OnReply = std::function<void(ApiResult&)>;

void Save() {
  SaveManager* save = SaveManager::Instance();
  if (!save) return;
  try {
    // A SaveError stops here. If it escaped a reply handler, Request would never reach OnNext and
    // OnCompleted and the subscriber would wait forever. The new values stay in the save records
    // in memory.
    save->Save();
  } catch (const core::SaveError& e) {
    engine::Log::Errorf("ApiManager: the save failed: {}", e.what());
  }
}

// The reply's body as the operation's record. A body that does not fit the record (a member of the wrong
// type) turns the result into ErrorUnknown, so nothing is stored from it.
template <class Record>
std::optional<Record> ReadRecord(ApiResult& result) {
  platform::Result<Record> record = platform::Json::Read<Record>(result.Json.value_or(""));
  if (record) return std::move(*record);
  engine::Log::Warningf("ApiManager: unreadable reply: {}", record.Error());
  // Request emits this same object after the handler, so the subscriber sees the failure even
  // though the server answered OK.
  result.Status = Status::ErrorUnknown;
  return std::nullopt;
}

// The save manager's records, for an OK reply that has something to store; null (logged) without one.
SaveManager* SaveData() {
  SaveManager* save = SaveManager::Instance();
  if (!save) engine::Log::Error("ApiManager: no save manager; the reply is not stored");
  return save;
}

// An OK effect that reads the reply as Record first.
template <class Record, class Effect>
OnReply OnOk(Effect effect) {
  return [effect = std::move(effect)](ApiResult& result) {
    // A result that is not OK passes through untouched: its body is not read as Record and the
    // caller's callback does not run.
    if (!result.IsFine()) return;
    if (std::optional<Record> record = ReadRecord<Record>(result)) effect(*record);
  };
}

// Replaces all three stored counts with the reply's. With a single entry of kind 2 and count 5,
// normal becomes 0, gold 5 and platinum 0; kind 3 is the one stored as platinum.
void StoreTickets(const records::TicketCounts& counts) {
  // A reply without "tickets" leaves the counts as they are; an empty list means none of each.
  if (!counts.tickets) return;
  SaveManager* save = SaveData();
  if (!save) return;
  SaveManager::GachaData& gacha = save->Gacha();
  gacha.SetTicketNormal(counts.NormalTicketNum());
  gacha.SetTicketGold(counts.GoldTicketNum());
  gacha.SetTicketPlatinum(counts.GameTicketNum());
  Save();
}

// Called from the send functions, so it reads the id at subscription and not when the stream is
// built. Without a save manager the id is empty and the request still goes out.
std::string UserId() {
  SaveManager* save = SaveManager::Instance();
  return save ? save->Gacha().UserId : std::string();
}

}  // namespace

namespace {

// The deferred stream of one request: each subscription sends it and emits its result once.
rx::Observable<ApiResult> Request(engine::Ref<ApiManager> self, Send send, OnReply onReply) {
  return rx::Create<ApiResult>([self, send = std::move(send), onReply = std::move(onReply)](
                                   rx::ObserverPtr<ApiResult> observer) {
    // The manager may be destroyed between building the stream and subscribing, so the reference
    // is checked here. This path emits ErrorUnknown at once, so the subscriber still gets a result
    // and a completion.
    Api* api = self ? self->_Api.Get() : nullptr;
    if (!api) {
      engine::Log::Error("ApiManager: no Api to send the request");
      observer->OnNext(ApiResult(Status::ErrorUnknown));
      observer->OnCompleted();
      return rx::Disposable();
    }
    send(*api, [observer, onReply](const ApiResult& reply) {
      // The reply arrives as const, and onReply needs a copy whose status it can change.
      ApiResult result = reply;
      if (onReply) onReply(result);
      observer->OnNext(result);
      observer->OnCompleted();
    });
    return rx::Disposable();
  });
}

}  // namespace

rx::Observable<ApiResult> ApiManager::Login() {
  engine::Ref<ApiManager> self(this);
  // Defer repeats the stored-id check and the read of Guid at each subscription. Subscribing again
  // after a failed login therefore sends the new install id, and after a successful one sends
  // nothing.
  return rx::Defer([self]() -> rx::Observable<ApiResult> {
    SaveManager* stored = SaveManager::Instance();
    if (stored && !stored->Gacha().UserId.empty()) return rx::Return(ApiResult(Status::OK));
    std::string uuid = stored ? stored->Gacha().Guid : std::string();
    return Request(
        self, [uuid](Api& api, Api::Callback cb) { api.Login(uuid, std::move(cb)); },
        [](ApiResult& result) {
          SaveManager* save = SaveData();
          if (!save) return;
          if (result.IsFine()) {
            std::optional<Api::LoginData> login = ReadRecord<Api::LoginData>(result);
            // A reply without the user's id stores nothing: a stored id would stop every later login.
            if (login && login->user && login->user->id) {
              save->Gacha().UserId = std::to_string(*login->user->id);
              Save();
              return;
            }
            // ReadRecord may have just set ErrorUnknown; that counts as a failed login and goes on
            // below. A readable reply without an id returns here and keeps the Guid.
            if (result.IsFine()) return;
          }
          // An id may have been stored while this request was under way; the Guid is then left
          // alone.
          if (save->Gacha().UserId.empty()) {
            save->Gacha().Guid = platform::Guid::NewGuid();
            Save();
          }
        });
  });
}

rx::Observable<ApiResult> ApiManager::Ticket(int normal, int gold, Callback<> cb) {
  return Request(
      engine::Ref<ApiManager>(this),
      [normal, gold](Api& api, Api::Callback done) { api.Ticket(UserId(), normal, gold, std::move(done)); },
      OnOk<Api::TicketsData>([cb](const Api::TicketsData& data) {
        // Storing comes first, so cb already finds the new counts in the save data. cb also runs
        // when the reply had no tickets and nothing was stored.
        StoreTickets(data);
        if (cb) cb();
      }));
}

rx::Observable<ApiResult> ApiManager::Collection(Callback<const std::vector<Api::PresentItem>&> cb) {
  return Request(
      engine::Ref<ApiManager>(this), [](Api& api, Api::Callback done) { api.Present(UserId(), std::move(done)); },
      OnOk<Api::PresentData>([cb](const Api::PresentData& data) {
        // A reply without "presents" still calls cb, with an empty list.
        if (cb) cb(data.presents);
      }));
}

rx::Observable<ApiResult> ApiManager::Gacha(int times, Callback<const std::vector<Api::CapsuleItem>&> cb) {
  return Request(
      engine::Ref<ApiManager>(this),
      [times](Api& api, Api::Callback done) { api.Gacha(UserId(), times, std::move(done)); },
      OnOk<Api::CapsuleData>([cb](const Api::CapsuleData& data) {
        // The counts are the server's own figures after the draw; nothing is subtracted locally
        // from times.
        StoreTickets(data);
        if (cb) cb(data.capsules);
      }));
}

rx::Observable<ApiResult> ApiManager::CancelGoods(int capsule_id) {
  return Request(
      engine::Ref<ApiManager>(this),
      [capsule_id](Api& api, Api::Callback done) { api.CancelPresent(UserId(), capsule_id, std::move(done)); },
      [](ApiResult& result) {
        // Works on the status alone, without OnOk, so the body is not read. Maintenance itself is
        // not above the limit and still reaches the subscriber as a failure.
        if (result.Status > Status::Maintenance) result.Status = Status::OK;
      });
}

rx::Observable<ApiResult> ApiManager::Medal() {
  return Request(
      engine::Ref<ApiManager>(this), [](Api& api, Api::Callback done) { api.Medal(UserId(), std::move(done)); },
      OnOk<Api::MedalData>([](const Api::MedalData& data) {
        // Testing data.medals first keeps SaveData from logging a missing save manager when the
        // reply has nothing to store.
        SaveManager* save = data.medals ? SaveData() : nullptr;
        if (!save) return;
        save->Gacha().SetCorvinMedal(data.medals->number);
        Save();
      }));
}

rx::Observable<ApiResult> ApiManager::LoginBonus() {
  return Request(
      engine::Ref<ApiManager>(this), [](Api& api, Api::Callback done) { api.LoginBonus(UserId(), std::move(done)); },
      OnOk<Api::LoginBonusData>([](const Api::LoginBonusData& data) {
        SaveManager* save = data.login_counts ? SaveData() : nullptr;
        if (!save) return;
        // Overwrites the local count with the server's instead of adding to it.
        save->LoginBonus().Count = data.login_counts->cnt;
        Save();
      }));
}

rx::Observable<ApiResult> ApiManager::LoginBonusList(Callback<const std::vector<Api::LoginBonusItem>&> cb) {
  return Request(
      engine::Ref<ApiManager>(this), [](Api& api, Api::Callback done) { api.LoginBonusList(std::move(done)); },
      OnOk<Api::LoginBonusListData>([cb](const Api::LoginBonusListData& data) {
        if (cb) cb(data.present_lists);
      }));
}

rx::Observable<ApiResult> ApiManager::VersionChecks(Callback<const Api::VersionChecksItem&> cb) {
  return Request(
      engine::Ref<ApiManager>(this), [](Api& api, Api::Callback done) { api.VersionChecks(std::move(done)); },
      OnOk<Api::VersionChecksData>([cb](const Api::VersionChecksData& data) {
        // results is not optional, so a reply without it hands cb an item of zeros and empty
        // strings.
        if (cb) cb(data.results);
      }));
}

rx::Observable<ApiResult> ApiManager::Campaign(Callback<const Api::CampaignData&> cb) {
  return Request(
      engine::Ref<ApiManager>(this), [](Api& api, Api::Callback done) { api.Campaign(std::move(done)); },
      OnOk<Api::CampaignData>([cb](const Api::CampaignData& data) {
        // The campaign and exchange_console members hold their defaults when the reply leaves them
        // out.
        if (cb) cb(data);
      }));
}

void ApiManager::Awake() {
  // A duplicate must stop here, before it looks up an Api.
  if (DestroyIfDuplicate()) return;
  // A reference set in the editor wins; the component lookup only fills an empty one.
  if (!_Api) _Api.Reset(GetComponent<Api>());
}

void ApiManager::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Api", _Api);
}

TESSEL_REGISTER(ApiManager)

}  // namespace tessel::app::network
