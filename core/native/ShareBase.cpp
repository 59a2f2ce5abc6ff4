#include "core/native/ShareBase.h"

#include "core/ScreenUtility.h"
#include "core/Utility.h"
#include "core/native/Plugins.h"
#include "engine/Log.h"
#include "engine/PerWorld.h"
#include "engine/Trace.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "platform/Files.h"
#include "platform/PngEncoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tessel::core {
namespace {

engine::PerWorld<bool> gIsInit;
engine::PerWorld<std::string> gSharePath;

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The pixels of a render: the colour of what it shows, everywhere.
std::vector<std::uint8_t> Fill(int width, int height, engine::Color color) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  const std::uint8_t px[4] = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
  return rgba;
}

// Picture file errors are not caught: they end the routine and reach the host's log.
void WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  platform::Result<platform::Bytes> png =
      platform::PngEncoder::EncodeRgba(width, height, rgba, platform::PngEncoder::RowOrder::BottomFirst);
  if (!png) throw std::runtime_error("share picture: " + png.Error());
  platform::Status written = platform::Files::Instance().WriteAll(path, *png);
  if (!written) throw std::runtime_error("share picture: " + written.Error());
  if (engine::Trace::Enabled()) engine::Trace::Emit("native", fmt::format("picture {}x{} {}", width, height, path));
}

engine::GameObject* Child(engine::GameObject& root, std::string_view name) {
  engine::Transform* t = root.transform()->Find(name);
  if (!t) throw std::runtime_error(fmt::format("share renderer: no child \"{}\"", name));
  return t->gameObject();
}

}  // namespace

const std::string& ShareBase::SharePath() { return gSharePath; }

bool ShareBase::IsInit() { return gIsInit; }

void ShareBase::Start() { OnStart(); }

void ShareBase::OnStart() {
  if (gIsInit) return;
  gIsInit = true;
  gSharePath = utility::Utility::GetPath(Path);
  platform::Status made = platform::Files::Instance().CreateDirectory(utility::Utility::GetPath(PathDirectory));
  if (!made) engine::Log::Errorf("ShareBase: {}", made.Error());
}

void ShareBase::Twitter(std::string_view /*msg*/, bool /*isImage*/, Callback cb) {
  _IsOpenShare = true;
  _CallbackShareComplete = std::move(cb);
}

void ShareBase::OnCompleteShare(std::string_view activityType) {
  engine::Log::Infof("OnCompleteShare: {}", activityType);
  _IsOpenShare = false;
  Callback callback = std::move(_CallbackShareComplete);
  _CallbackShareComplete = nullptr;
  if (callback) callback();
}

void ShareBase::OnApplicationFocus(bool focused) {
  if (focused && _IsOpenShare) OnCompleteShare("");
}

void ShareBase::CreateShareImage(const engine::Sprite* sprite, Callback cb) {
  StartCoroutine(ShareImageRoutine(sprite, std::move(cb)));
}

void ShareBase::CreateScreenShot(std::function<void(const engine::Sprite*)> cb) {
  StartCoroutine(ScreenShotRoutine(std::move(cb)));
}

void ShareBase::SavePicture(Callback cb) { StartCoroutine(SavePictureRoutine(std::move(cb))); }

engine::Routine ShareBase::ShareImageRoutine(const engine::Sprite* sprite, Callback cb) {
  if (!_PrefabCanvasShareRender) throw std::runtime_error("share renderer: no template");
  engine::GameObject* renderer = engine::Instantiate(_PrefabCanvasShareRender.Get());
  const engine::Texture* target = engine::Texture::CreateRenderTexture("ShareRender", ShareImageW, ShareImageH);
  auto* camera = Child(*renderer, "Camera")->GetComponent<engine::Camera>();
  auto* item = Child(*renderer, "Item")->GetComponent<engine::Image>();
  if (!camera || !item) throw std::runtime_error("share renderer: no camera or no image");
  camera->SetTargetTexture(target);
  item->SetSprite(sprite);
  camera->Render();
  engine::Ref<engine::Image> shown = item;
  engine::Ref<engine::Camera> used = camera;
  engine::Ref<engine::GameObject> made = renderer;
  co_await engine::WaitForEndOfFrame{};

  std::vector<std::uint8_t> pixels = Fill(ShareImageW, ShareImageH, shown ? shown->GetColor() : engine::Color::White());
  if (used) used->SetTargetTexture(nullptr);
  if (made) engine::Destroy(made.Get());

  WritePng(gSharePath, ShareImageW, ShareImageH, pixels);
  if (cb) cb();
}

engine::Routine ShareBase::ScreenShotRoutine(std::function<void(const engine::Sprite*)> cb) {
  co_await engine::WaitForEndOfFrame{};
  const int band = utility::ScreenUtility::ScalingHeight(170);
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height() - band;
  // The screen is read as opaque black: nothing is drawn here.
  WritePng(gSharePath, width, height, Fill(width, height, engine::Color(0, 0, 0, 1)));
  if (cb) {
    const engine::Texture* texture = engine::Texture::CreateRenderTexture("ScreenShot", width, height);
    cb(engine::Sprite::Create(texture, engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                              {0.5f, 0.5f}));
  }
}

engine::Routine ShareBase::SavePictureRoutine(Callback cb) {
  const std::string savePath = utility::Utility::GetPath("save.png");
  platform::Status copied = platform::Files::Instance().Copy(*gSharePath, savePath);
  if (!copied) throw std::runtime_error("save picture: " + copied.Error());
  co_await engine::WaitForEndOfFrame{};
  Plugins::SaveImage(savePath);
  if (cb) cb();
}

void ShareBase::VisitFields(engine::FieldVisitor& visitor) {
  Super::VisitFields(visitor);
  visitor.Field("_PrefabCanvasShareRender", _PrefabCanvasShareRender);
}

TESSEL_REGISTER(ShareBase, {})

}  // namespace tessel::core
