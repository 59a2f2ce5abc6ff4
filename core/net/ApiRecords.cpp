/*
 * Answers questions about parsed records: how many tickets of a kind a reply lists, and which kind
 * of prize a code stands for.
 */
#include "core/net/ApiRecords.h"

#include "core/gacha/Define.h"

namespace tessel::app::network::records {
namespace {

// Finds the marker anywhere in the code, with case mattering, so one code can satisfy several of
// the Is checks.
bool Has(const std::string& code, std::string_view marker) { return code.find(marker) != std::string::npos; }

}  // namespace

int TicketCounts::CountOf(int kind) const {
  if (!tickets) return 0;
  for (const TicketData& ticket : *tickets) {
    // The first match wins and counts are not summed: two entries of kind 1 with counts 3 and 9
    // give 3.
    if (ticket.kind == kind) return ticket.count;
  }
  return 0;
}

bool PresentItem::IsGoods() const { return Has(code, gacha::Define::CodeGoods); }
bool PresentItem::IsVoice() const { return Has(code, gacha::Define::CodeVoiceimage); }

bool CapsuleItem::IsMedal() const { return Has(code, gacha::Define::CodeMedal); }
bool CapsuleItem::IsGoods() const { return Has(code, gacha::Define::CodeGoods); }
bool CapsuleItem::IsVoice() const { return Has(code, gacha::Define::CodeVoiceimage); }
bool CapsuleItem::IsExchange() const { return Has(code, gacha::Define::CodeTicketExchange); }
bool CapsuleItem::IsLoaded() const { return IsMedal() || (Item && Item->IsLive()); }

}  // namespace tessel::app::network::records
