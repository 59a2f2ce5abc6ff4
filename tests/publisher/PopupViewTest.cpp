// The publisher's message popup: made from its template when shown, reused by a second Show with the new
// texts and callback, its two forms, OK and close, and a scene load that destroys it.

#include "tests/publisher/AdFixture.h"

#include "publisher/PelagoUtils.h"
#include "publisher/ReviewView.h"
#include "engine/ui/Button.h"

namespace {

class PopupViewTest : public tessel::test::AdFixture {
 protected:
  // A reference whose object is gone counts as not shown. ActiveSelf looks at the object's own
  // switch, not at its parents.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }
  // A destroyed view can still be found until the frame ends, so views waiting for destruction are
  // left out of the count.
  static int LiveCopies() {
    int n = 0;
    for (PopupView* view : engine::FindObjectsOfType<PopupView>()) n += view->IsDestroyPending() ? 0 : 1;
    return n;
  }
};

// An empty scene, registered at namespace scope so that LoadScene can find it by name.
const engine::SceneRegistration kOtherScene("PopupViewOther", -1, [](engine::Scene&) {});

TEST_F(PopupViewTest, ASecondShowReusesThePopupAndOkRunsOnlyItsCallbackOnce) {
  int first = 0, second = 0;
  // The second argument shows the close button. The last one picks the form: false gives the OK
  // and cancel pair (the 02 buttons), true the single OK button (01).
  PopupView::Show([&] { ++first; }, true, "one", "Yes", "No", false);
  PopupView* view = PopupView::instance();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown(view->closeButton));
  EXPECT_TRUE(Shown(view->yesBtn02));
  EXPECT_TRUE(Shown(view->cancelBtn02));
  EXPECT_FALSE(Shown(view->yesBtn01));
  EXPECT_EQ(view->yes02Text.Get()->GetText(), "Yes");
  EXPECT_EQ(view->cancel02Text.Get()->GetText(), "No");

  PopupView::Show([&] { ++second; }, false, "two", "", "", true);
  EXPECT_EQ(PopupView::instance(), view);
  EXPECT_EQ(LiveCopies(), 1);
  EXPECT_EQ(PopupText(), "two");
  EXPECT_FALSE(Shown(view->closeButton));
  EXPECT_TRUE(Shown(view->yesBtn01));
  EXPECT_FALSE(Shown(view->yesBtn02));

  // The template's OK button.
  ASSERT_TRUE(view->yesBtn01.Get()->GetComponent<engine::Button>()->Press());
  // The second Show replaced the first callback, so the first one is lost and does not run.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // The instance is cleared during the press, but the object goes at the next step, so a Show in
  // between would not find the closing popup.
  EXPECT_EQ(PopupView::instance(), nullptr);
  world->Step();
  EXPECT_EQ(LiveCopies(), 0);
}

TEST_F(PopupViewTest, CloseRunsNoCallbackAndTheNextShowMakesANewPopup) {
  int called = 0;
  PelagoUtils::ShowPopView([&] { ++called; }, true, "msg", "", "", true);
  PopupView::instance()->closeButton.Get()->GetComponent<engine::Button>()->Press();
  world->Step();
  EXPECT_EQ(called, 0);
  EXPECT_EQ(PopupView::instance(), nullptr);
  // The no-connection tip uses the same popup class, so it also proves that a new copy can be made
  // after a close.
  PelagoUtils::ShowNoConnectTips();
  EXPECT_EQ(PopupText(), "无网络连接");
  EXPECT_EQ(LiveCopies(), 1);
}

TEST_F(PopupViewTest, ASceneLoadDestroysThePopup) {
  PopupView::Show({}, false, "msg", "", "", true);
  engine::SceneManager::LoadScene("PopupViewOther");
  world->StepFrames(2);
  EXPECT_EQ(PopupView::instance(), nullptr);
  EXPECT_EQ(LiveCopies(), 0);
  PopupView::Show({}, false, "again", "", "", true);
  EXPECT_EQ(PopupText(), "again");
  EXPECT_EQ(LiveCopies(), 1);
}

TEST_F(PopupViewTest, TheReviewViewOpensOnceAndGoesToTheStore) {
  ReviewView::Show(true);
  ReviewView::Show(false);  // already open
  ASSERT_EQ(engine::FindObjectsOfType<ReviewView>().size(), 1u);
  // The object carries the "(Clone)" suffix because the view is instantiated from a template.
  engine::GameObject::Find("ReviewView(Clone)/GoButton")->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(ReviewView::IsOpen());
  // Going to the store also stores the reviewed mark.
  EXPECT_EQ(store->GetInt("Pelago_REVIEWED"), 1);
  auto app = Traced("app");
  ASSERT_FALSE(app.empty());
  EXPECT_EQ(app.back(), "open_url market://details?id=com.example.tessel");
}

}  // namespace
