/*
 * Hides the container, when one is assigned, as the component wakes; a tap logs its event before
 * opening the page, which can send the game to the background.
 */
#include "publisher/VideoImage.h"

#include "publisher/Analytics.h"
#include "publisher/PelagoSdkConfig.h"
#include "publisher/PelagoUtils.h"

void VideoImage::Awake() {
  if (engine::GameObject* tile = parent.Get()) tile->SetActive(false);
}

void VideoImage::OnClick() {
  Analytics::GameAnalytics::NewDesignEvent("AppLink:Skelvane:Click");
  PelagoUtils::OpenUrl(PelagoSdkConfig::SiblingAppUrl());
}

void VideoImage::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("parent", parent);
}

TESSEL_REGISTER(VideoImage, { c.Method("OnClick", &VideoImage::OnClick); })
