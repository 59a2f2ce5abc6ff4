#pragma once
// ShareBase: renders a share picture into "images/share.png" in the persistent data folder and tracks a
// share until the player comes back to the game. The share itself is inert on this platform: Twitter hands
// nothing over and only waits for the next return to the foreground.
//
// Nothing here draws: the share renderer's camera renders into a render texture whose pixels are the
// item's image colour, so the picture file is a real 512 x 512 PNG of a known content.

#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

namespace tessel::core {

class ShareBase : public engine::MonoBehaviour {
  TESSEL_COMPONENT(ShareBase, engine::MonoBehaviour)

 public:
  using Callback = std::function<void()>;

  static constexpr std::string_view PathDirectory = "images";
  static constexpr std::string_view Path = "images/share.png";
  static constexpr int ShareImageW = 512;  // pixels
  static constexpr int ShareImageH = 512;

  // Where the share picture is written; empty until the first ShareBase has started.
  static const std::string& SharePath();
  static bool IsInit();

  // Opens a share and keeps `cb` for its end; the text and the image flag are not used.
  void Twitter(std::string_view msg, bool isImage, Callback cb);
  // Ends the open share: runs the kept callback once.
  void OnCompleteShare(std::string_view activityType);
  // Renders `sprite` into the share picture file, then calls `cb` (when given).
  void CreateShareImage(const engine::Sprite* sprite, Callback cb);
  // Writes the screen less a bottom band to the share picture file and passes it to `cb` as a sprite.
  void CreateScreenShot(std::function<void(const engine::Sprite*)> cb);
  // Copies the share picture to "save.png" and has the plug-in save it to the gallery, then calls `cb`.
  void SavePicture(Callback cb);

  bool IsOpenShare() const { return _IsOpenShare; }

  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void VisitFields(engine::FieldVisitor& visitor) override;

  // The share renderer's template: a child "Camera" with a camera and a child "Item" with an image.
  engine::Ref<engine::GameObject> _PrefabCanvasShareRender;

 protected:
  // The first frame's step; subclasses that override it call it.
  virtual void OnStart();

 private:
  engine::Routine ShareImageRoutine(const engine::Sprite* sprite, Callback cb);
  engine::Routine ScreenShotRoutine(std::function<void(const engine::Sprite*)> cb);
  engine::Routine SavePictureRoutine(Callback cb);

  Callback _CallbackShareComplete;
  bool _IsOpenShare = false;
};

}  // namespace tessel::core
