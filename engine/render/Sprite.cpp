#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <deque>
#include <map>
#include <memory>

namespace engine {
namespace {
struct Registry {
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> named;
  std::deque<Sprite> unnamed;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

Sprite::Sprite(std::string name, const Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : name_(std::move(name)),
      texture_(texture),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit) {}

std::array<Vector2, 4> Sprite::Vertices() const {
  Vector2 size = Size();
  float x0 = -pivot_.x * size.x, y0 = -pivot_.y * size.y;
  return {Vector2{x0, y0}, Vector2{x0, y0 + size.y}, Vector2{x0 + size.x, y0 + size.y}, Vector2{x0 + size.x, y0}};
}

std::array<Vector2, 4> Sprite::Uv() const {
  float tw = texture_ ? static_cast<float>(texture_->Width()) : rect_.width;
  float th = texture_ ? static_cast<float>(texture_->Height()) : rect_.height;
  if (tw <= 0 || th <= 0) return {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
  float u0 = texture_ ? rect_.x / tw : 0, v0 = texture_ ? rect_.y / th : 0;
  float u1 = u0 + rect_.width / tw, v1 = v0 + rect_.height / th;
  return {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}};
}

const Sprite* Sprite::Register(std::string_view name, float width, float height, Vector2 pivot, float pixelsPerUnit,
                               const Texture* texture) {
  auto& named = TheRegistry().named;
  Sprite sprite(std::string(name), texture, Rect{0, 0, width, height}, pivot, pixelsPerUnit);
  auto it = named.find(name);
  if (it == named.end()) return named.emplace(std::string(name), std::make_unique<Sprite>(std::move(sprite))).first->second.get();
  *it->second = std::move(sprite);
  return it->second.get();
}

const Sprite* Sprite::Find(std::string_view name) {
  auto& named = TheRegistry().named;
  auto it = named.find(name);
  return it == named.end() ? nullptr : it->second.get();
}

const Sprite* Sprite::Get(std::string_view name) {
  if (name.empty()) return nullptr;
  if (const Sprite* found = Find(name)) return found;
  return Register(name, kDefaultPixels, kDefaultPixels);
}

const Sprite* Sprite::Create(const Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  return &TheRegistry().unnamed.emplace_back(std::string(), texture, rect, pivot, pixelsPerUnit);
}

void Sprite::Field(FieldVisitor& visitor, const char* name, const Sprite*& sprite) {
  std::string current = sprite ? sprite->Name() : std::string();
  std::string value = current;
  visitor.Field(name, value);
  if (value != current) sprite = Get(value);
}

void Sprite::ListField(FieldVisitor& visitor, const char* name, std::vector<const Sprite*>& sprites) {
  sprites.resize(visitor.BeginList(name, sprites.size()));
  for (const Sprite*& sprite : sprites) Field(visitor, "", sprite);
  visitor.EndList();
}

}  // namespace engine
