/*
 * Reveals a message code point by code point from per-frame subscriptions. Run builds a state
 * record that its callbacks share: the typing subscription advances it until the text is complete,
 * and the reading subscription then waits for a tap to report back. Text is cut at code point
 * starts, so a multi-byte character is never split.
 */
#include "stage/timeline/EventTextAnimation.h"

#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "rx/Triggers.h"

#include <cmath>
#include <memory>
#include <vector>

namespace tessel::app::timeline {
namespace {

// The byte offset where each code point begins, and the text's length at the end.
std::vector<size_t> CodePointStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a code point. A
    // one-byte letter followed by a two-byte one gives the offsets 0, 1 and 3.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  starts.push_back(text.size());
  return starts;
}

// The state of one Run, kept alive by the callbacks that share it; another Run gets its own
// record.
struct Typing {
  std::string message;
  std::vector<size_t> starts;  // code points, plus the end
  float speed = 0;
  float revealed = 0;  // code points shown, fractional
  bool finished = false;
  bool unclosedWarned = false;
  std::function<void()> onFinished;
  rx::Disposable typing, reading;

  size_t Length() const { return starts.size() - 1; }
  // The code point index that ends at byte `end`.
  size_t IndexAt(size_t end) const {
    size_t i = 0;
    while (i < Length() && starts[i] < end) ++i;
    return i;
  }
};

}  // namespace

std::string EventTextAnimation::Pad(std::string_view text) {
  std::string out;
  std::vector<size_t> starts = CodePointStarts(text);
  // The last entry is the text's end, not a character, so the loop stops one short of it.
  for (size_t i = 0; i + 1 < starts.size(); ++i) {
    size_t bytes = starts[i + 1] - starts[i];
    if (text[starts[i]] == '\n') {
      out.push_back('\n');
    } else if (bytes > 1) {
      out += kIdeographicSpace;
    } else {
      out.push_back(' ');
    }
  }
  return out;
}

void EventTextAnimation::Run(std::string message, float speed, std::function<void()> finished) {
  engine::TextMesh* mesh = GetComponent<engine::TextMesh>();
  if (mesh) mesh->SetText("");
  if (_Arrow) _Arrow->SetActive(false);
  auto state = std::make_shared<Typing>();
  state->message = std::move(message);
  state->starts = CodePointStarts(state->message);
  state->speed = speed;
  state->onFinished = std::move(finished);
  engine::Ref<engine::TextMesh> text(mesh);
  auto finish = [this, state, text] {
    state->finished = true;
    state->typing.Dispose();
    if (text) text->SetText(state->message);
    if (_Arrow) _Arrow->SetActive(true);
  };
  // An empty message finishes here, so no typing subscription is made and only the reading tap is
  // left.
  if (state->Length() == 0) finish();

  // Reading runs before typing in each frame, so the tap that completes the text is not also its reading.
  state->reading = rx::UpdateAsObservable(this).Subscribe([state] {
    if (!state->finished || !engine::Input::GetMouseButtonUp(0)) return;
    state->reading.Dispose();
    if (state->onFinished) state->onFinished();
  });
  state->reading.AddTo(this);
  if (state->finished) return;
  state->typing = rx::UpdateAsObservable(this).Subscribe([this, state, text, finish] {
    if (engine::Time::TimeScale() <= 0 || state->finished) return;
    const size_t length = state->Length();
    // A tap before anything is revealed is ignored. A later one raises the count to the full
    // length, which ends the typing below.
    if (state->revealed > 0 && engine::Input::GetMouseButtonUp(0)) state->revealed = static_cast<float>(length);
    state->revealed += engine::Time::DeltaTime() * state->speed;
    // Rounding up shows a character as soon as its share of time begins: at speed 10, a frame of
    // 0.02 s gives 0.2 and shows one. A five-character text is complete once the count passes 4.
    size_t n = static_cast<size_t>(std::max(0.0f, std::ceil(state->revealed)));
    if (n >= length) {
      finish();
      return;
    }
    const std::string& m = state->message;
    // When the newest character opens a tag, the count jumps past the closing tag. In
    // "a<b>x</b>c", n = 2 meets the '<' at byte 1, the closing '>' is at byte 8, and n becomes 9,
    // so half a tag is not shown.
    if (n > 0 && m[state->starts[n - 1]] == '<') {
      size_t close = m.find("</", state->starts[n - 1] + 1);
      size_t end = close == std::string::npos ? std::string::npos : m.find('>', close);
      if (end == std::string::npos) {
        if (!state->unclosedWarned) {
          state->unclosedWarned = true;
          engine::Log::Warningf("EventTextAnimation on \"{}\": a tag without its closing tag; typed as plain text",
                                gameObject()->Name());
        }
      } else {
        n = state->IndexAt(end + 1);
        state->revealed = static_cast<float>(n);
      }
    }
    if (text) {
      std::string_view all(m);
      // After a span that ends the text, n equals the length; `starts` has an entry for that too,
      // and the next typing update finishes.
      text->SetText(std::string(all.substr(0, state->starts[n])) + Pad(all.substr(state->starts[n])));
    }
  });
  state->typing.AddTo(this);
}

void EventTextAnimation::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_Arrow", _Arrow);
}

TESSEL_REGISTER(EventTextAnimation)

}  // namespace tessel::app::timeline
