#pragma once
// Sprite: a named region of a texture, with its size in pixels, its pivot and how many pixels make one
// world unit. Sprites are content data: registered by name, or made at first use by name with the default
// size (100 x 100 pixels, pivot at the centre, 100 pixels per unit). Components keep `const Sprite*`,
// valid for the whole process, and store the name in their fields.

#include "engine/FieldVisitor.h"
#include "engine/Math.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

class Sprite {
 public:
  static constexpr float kDefaultPixels = 100;
  static constexpr float kDefaultPixelsPerUnit = 100;

  const std::string& Name() const { return name_; }
  const Texture* GetTexture() const { return texture_; }
  // The region in the texture, pixels.
  Rect GetRect() const { return rect_; }
  // 0..1 within the rect; (0.5, 0.5) is the centre.
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // World units: the rect's size over the pixels per unit.
  Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // The quad in local world units around the pivot: bottom-left, top-left, top-right, bottom-right, and
  // its texture coordinates and two triangles.
  std::array<Vector2, 4> Vertices() const;
  std::array<Vector2, 4> Uv() const;
  static constexpr std::array<int, 6> Triangles() { return {0, 1, 2, 2, 3, 0}; }

  // Registers (or replaces the geometry of) the sprite of that name.
  static const Sprite* Register(std::string_view name, float width, float height, Vector2 pivot = {0.5f, 0.5f},
                                float pixelsPerUnit = kDefaultPixelsPerUnit, const Texture* texture = nullptr);
  // Null when no sprite has that name.
  static const Sprite* Find(std::string_view name);
  // The registered sprite, or one made now with the default size; null for an empty name.
  static const Sprite* Get(std::string_view name);
  // A sprite of its own over a region of a texture; it has no name, so it is neither found nor copied by
  // Instantiate.
  static const Sprite* Create(const Texture* texture, Rect rect, Vector2 pivot,
                              float pixelsPerUnit = kDefaultPixelsPerUnit);

  // Visits a sprite reference as its name (for VisitFields).
  static void Field(FieldVisitor& visitor, const char* name, const Sprite*& sprite);
  // Visits a list of sprite references, each as its name.
  static void ListField(FieldVisitor& visitor, const char* name, std::vector<const Sprite*>& sprites);

  Sprite(std::string name, const Texture* texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

 private:
  std::string name_;
  const Texture* texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace engine
