#pragma once
// Api: sends one HTTP request per call to the game server's single endpoint (Define::UrlServer() + "api/"),
// reads the JSON reply, classifies it into a status and hands an ApiResult to the callback. Every request
// ends in exactly one callback: at once when the device has no network, else on a later frame, at the
// latest TimeoutSec seconds of game time after it was sent. Stateless between calls; ApiManager is its
// only caller.

#include "core/net/ApiRecords.h"
#include "core/net/ApiResult.h"
#include "engine/MonoBehaviour.h"
#include "platform/HttpTransport.h"

#include <functional>
#include <string>
#include <string_view>

namespace tessel::app::network {

class Api : public engine::MonoBehaviour {
  TESSEL_COMPONENT(Api, engine::MonoBehaviour)

 public:
  using CommonData = records::CommonData;
  using UserData = records::UserData;
  using ErrorInfo = records::ErrorInfo;
  using MaintenanceInfo = records::MaintenanceInfo;
  using LoginData = records::LoginData;
  using TicketsData = records::TicketsData;
  using TicketData = records::TicketData;
  using PresentData = records::PresentData;
  using PresentItem = records::PresentItem;
  using CapsuleData = records::CapsuleData;
  using CapsuleItem = records::CapsuleItem;
  using CancelPresentData = records::CancelPresentData;
  using MedalData = records::MedalData;
  using Medals = records::Medals;
  using LoginBonusData = records::LoginBonusData;
  using LoginCounts = records::LoginCounts;
  using LoginBonusListData = records::LoginBonusListData;
  using LoginBonusItem = records::LoginBonusItem;
  using VersionChecksData = records::VersionChecksData;
  using VersionChecksItem = records::VersionChecksItem;
  using CampaignData = records::CampaignData;
  using CampaignInfo = records::CampaignInfo;
  using ExchangeConsole = records::ExchangeConsole;

  using Callback = std::function<void(const ApiResult&)>;

  static constexpr int TicketKindNormal = 1;
  static constexpr int TicketKindGold = 2;
  static constexpr int TicketKindGame = 3;
  static constexpr std::string_view UrlApi = "api/";
  static constexpr double TimeoutSec = 10.0;  // seconds of scaled game time
  // The transport's own limit in real seconds, a backstop well past TimeoutSec; it also answers Timeout.
  static constexpr double kTransportTimeoutSec = 60.0;

  // ---- requests (parameters in the order sent) ------------------------------------------------------
  // POST mode=post_login, uuid. Reply: LoginData.
  void Login(const std::string& uuid, Callback cb);
  // POST mode=post_tickets, user_id, updates[normal], updates[gold] (signed changes). Reply: TicketsData.
  void Ticket(const std::string& userId, int normal, int gold, Callback cb);
  // GET ?mode=get_presents&user_id=..&gacha_id=1. Reply: PresentData.
  void Present(const std::string& userId, Callback cb);
  // POST mode=post_fetch_capsules, user_id, gacha_id=1, times. Reply: CapsuleData.
  void Gacha(const std::string& userId, int times, Callback cb);
  // POST mode=post_cancel_present, user_id, gacha_id=1, capsule_id. Reply: CancelPresentData.
  void CancelPresent(const std::string& userId, int capsule_id, Callback cb);
  // GET ?mode=get_number_of_medals&user_id=... Reply: MedalData.
  void Medal(const std::string& userId, Callback cb);
  // POST mode=post_loginbonus_count, user_id. Reply: LoginBonusData.
  void LoginBonus(const std::string& userId, Callback cb);
  // GET ?mode=get_loginbonus_lists. Reply: LoginBonusListData.
  void LoginBonusList(Callback cb);
  // GET ?mode=get_version_checks&app_version=<Define::Version>. Reply: VersionChecksData.
  void VersionChecks(Callback cb);
  // GET ?mode=get_campaign. Reply: CampaignData.
  void Campaign(Callback cb);

  // ---- lower operations -------------------------------------------------------------------------------
  // Sends the form fields as an application/x-www-form-urlencoded POST to the endpoint.
  static void Post(platform::HttpFields form, Callback cb);
  // GETs the endpoint with the query ("?mode=...&name=value"; values already encoded).
  static void Get(std::string query, Callback cb);
  // False, after answering Error at once, when the device has no network at all.
  static bool CheckNetworkReachability(const Callback& cb);
  // A reply that arrived: its headers go to the clock first, then the body is classified.
  static void Parse(const platform::HttpResponse& response, const Callback& cb);
  // The status of a reply read as CommonData, by the fixed order of rules.
  static ApiResult CheckError(const CommonData& data);
  // A request that got no usable reply: Timeout for a time-out, ErrorUnknown for anything else.
  static void Error(const platform::HttpResponse& failure, const Callback& cb);

  // What a finished transfer answers, without touching the clock: failures by Error's rule, replies by
  // Parse's. Never throws, whatever the body holds.
  static ApiResult Classify(const platform::HttpResponse& response);
  // The reply body's status by Parse's rule.
  static ApiResult ClassifyBody(const std::string& body);

 private:
  static void Send(platform::HttpRequest request, Callback cb);
};

}  // namespace tessel::app::network
