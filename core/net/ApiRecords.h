#pragma once
// The game server's reply records. Every reply is a JSON object; each record names its keys exactly, keys it
// does not name are ignored, and a missing key leaves its field at the default. Api re-exports them as
// Api::CommonData, Api::TicketsData and so on.

#include "core/collection/PrefabCollectionItem.h"
#include "engine/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace tessel::app::network::records {

struct UserData {
  std::optional<int> id;  // the server's user id; absent in a malformed login reply
  std::string status;  // "suspended" and "banned" are acted on
  template <class V>
  void VisitJson(V& v) {
    v("id", id);
    v("status", status);
  }
};

struct ErrorInfo {
  std::string message;
  std::string code;
  template <class V>
  void VisitJson(V& v) {
    v("message", message);
    v("code", code);
  }
};

struct MaintenanceInfo {
  std::optional<std::string> message;
  template <class V>
  void VisitJson(V& v) {
    v("message", message);
  }
};

// The part every reply shares; each reply is first read as this.
struct CommonData {
  std::optional<std::string> status;
  std::optional<UserData> user;
  std::optional<ErrorInfo> error_info;
  std::optional<MaintenanceInfo> maintenance_info;
  template <class V>
  void VisitJson(V& v) {
    v("status", status);
    v("user", user);
    v("error_info", error_info);
    v("maintenance_info", maintenance_info);
  }
};

// The status and user of a reply, first in every record below.
struct ReplyBase {
  std::optional<std::string> status;
  std::optional<UserData> user;
  template <class V>
  void VisitJson(V& v) {
    v("status", status);
    v("user", user);
  }
};

struct TicketData {
  int id = 0;
  int kind = 0;  // 1 normal, 2 gold, 3 game ticket
  int count = 0;
  template <class V>
  void VisitJson(V& v) {
    v("id", id);
    v("kind", kind);
    v("count", count);
  }
};

// The ticket counts of a reply's "tickets": the first entry of each kind; 0 when there is none.
struct TicketCounts {
  // Absent when the reply has no "tickets" at all, which is not the same as an empty list.
  std::optional<std::vector<TicketData>> tickets;
  int NormalTicketNum() const { return CountOf(1); }
  int GoldTicketNum() const { return CountOf(2); }
  int GameTicketNum() const { return CountOf(3); }
  int CountOf(int kind) const;
};

struct LoginData : ReplyBase {};

struct TicketsData : ReplyBase, TicketCounts {
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("tickets", tickets);
  }
};

struct PresentItem {
  int id = 0;
  std::string code;
  std::string name;
  int sort = 0;
  bool got_it = false;
  bool empty = false;
  bool IsGoods() const;
  bool IsVoice() const;
  template <class V>
  void VisitJson(V& v) {
    v("id", id);
    v("code", code);
    v("name", name);
    v("sort", sort);
    v("got_it", got_it);
    v("empty", empty);
  }
};

struct PresentData : ReplyBase {
  std::vector<PresentItem> presents;
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("presents", presents);
  }
};

// A prize drawn. The meta-game also builds these itself (the tutorial prize, fillers for short replies).
struct CapsuleItem {
  int id = 0;  // the capsule id
  std::string code;
  std::string name;
  // The prize's loaded presentation object, set by the meta-game; not part of the reply.
  engine::Ref<collection::PrefabCollectionItem> Item;

  bool IsMedal() const;
  bool IsGoods() const;
  bool IsVoice() const;
  bool IsExchange() const;
  // A medal needs nothing loaded; any other prize once Item is alive.
  bool IsLoaded() const;

  template <class V>
  void VisitJson(V& v) {
    v("id", id);
    v("code", code);
    v("name", name);
  }
};

struct CapsuleData : ReplyBase, TicketCounts {
  std::vector<CapsuleItem> capsules;
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("capsules", capsules);
    v("tickets", tickets);
  }
};

struct CancelPresentData : ReplyBase {};

struct Medals {
  int user_id = 0;
  int number = 0;
  template <class V>
  void VisitJson(V& v) {
    v("user_id", user_id);
    v("number", number);
  }
};

struct MedalData : ReplyBase {
  std::optional<Medals> medals;
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("medals", medals);
  }
};

struct LoginCounts {
  int cnt = 0;
  template <class V>
  void VisitJson(V& v) {
    v("cnt", cnt);
  }
};

struct LoginBonusData : ReplyBase {
  std::optional<LoginCounts> login_counts;
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("login_counts", login_counts);
  }
};

struct LoginBonusItem {
  int id = 0;
  std::string name;
  std::string code;
  int quantity = 0;
  int number = 0;  // the day number
  template <class V>
  void VisitJson(V& v) {
    v("id", id);
    v("name", name);
    v("code", code);
    v("quantity", quantity);
    v("number", number);
  }
};

struct LoginBonusListData : ReplyBase {
  std::vector<LoginBonusItem> present_lists;
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("present_lists", present_lists);
  }
};

// Read by the home screens' version check.
struct VersionChecksItem {
  int versions = 0;
  int actions = 0;
  std::string urls;
  std::string messages;
  template <class V>
  void VisitJson(V& v) {
    v("versions", versions);
    v("actions", actions);
    v("urls", urls);
    v("messages", messages);
  }
};

struct VersionChecksData : ReplyBase {
  VersionChecksItem results;
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("results", results);
  }
};

struct CampaignInfo {
  int campaign_id = 0;
  int console_type = 0;
  std::string message;
  std::string console_name;
  template <class V>
  void VisitJson(V& v) {
    v("campaign_id", campaign_id);
    v("console_type", console_type);
    v("message", message);
    v("console_name", console_name);
  }
};

struct ExchangeConsole {
  int count = 0;
  template <class V>
  void VisitJson(V& v) {
    v("count", count);
  }
};

struct CampaignData : ReplyBase {
  CampaignInfo campaign;
  ExchangeConsole exchange_console;
  template <class V>
  void VisitJson(V& v) {
    ReplyBase::VisitJson(v);
    v("campaign", campaign);
    v("exchange_console", exchange_console);
  }
};

}  // namespace tessel::app::network::records
