#include "engine/SceneDump.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <fmt/format.h>

namespace engine {
namespace {

class FieldPrinter final : public FieldVisitor {
 public:
  FieldPrinter(std::string& out, int depth) : out_(out), depth_(depth) {}
  void Field(const char* n, bool& v) override { Line(n, v ? "true" : "false"); }
  void Field(const char* n, int& v) override { Line(n, std::to_string(v)); }
  void Field(const char* n, std::int64_t& v) override { Line(n, std::to_string(v)); }
  void Field(const char* n, float& v) override { Line(n, fmt::format("{}", v)); }
  void Field(const char* n, double& v) override { Line(n, fmt::format("{}", v)); }
  void Field(const char* n, std::string& v) override { Line(n, fmt::format("\"{}\"", v)); }
  void Field(const char* n, Vector2& v) override { Line(n, fmt::format("({}, {})", v.x, v.y)); }
  void Field(const char* n, Vector3& v) override { Line(n, fmt::format("({}, {}, {})", v.x, v.y, v.z)); }
  void Field(const char* n, Color& v) override { Line(n, fmt::format("rgba({}, {}, {}, {})", v.r, v.g, v.b, v.a)); }
  void Field(const char* n, Rect& v) override {
    Line(n, fmt::format("rect({}, {}, {}, {})", v.x, v.y, v.width, v.height));
  }
  Object* RefField(const char* n, Object* current, bool (*)(Object*)) override {
    std::string target = "null";
    if (auto* c = dynamic_cast<Component*>(current)) {
      target = fmt::format("{} on \"{}\"", c->GetClass().Name(), c->gameObject()->Name());
    } else if (current) {
      target = fmt::format("\"{}\"", current->Name());
    }
    Line(n, target);
    return current;
  }
  std::size_t BeginList(const char* n, std::size_t size) override {
    Line(n, fmt::format("[{}]", size));
    ++depth_;
    return size;
  }
  void EndList() override { --depth_; }
  void BeginRecord(const char* n) override {
    Line(n, "{");
    ++depth_;
  }
  void EndRecord() override { --depth_; }
  using FieldVisitor::Field;

 private:
  void Line(const char* name, const std::string& value) {
    out_.append(static_cast<size_t>(depth_) * 2, ' ');
    out_ += (name && *name) ? fmt::format("{} = {}\n", name, value) : fmt::format("- {}\n", value);
  }
  std::string& out_;
  int depth_;
};

void WriteObject(GameObject& go, int depth, std::string& out) {
  out.append(static_cast<size_t>(depth) * 2, ' ');
  bool hidden = (static_cast<unsigned>(go.GetHideFlags()) & static_cast<unsigned>(HideFlags::HideInHierarchy)) != 0;
  out += fmt::format("{}{}{} tag={} layer={}\n", go.Name(), go.ActiveSelf() ? "" : " (inactive)",
                     hidden ? " (hidden)" : "", go.Tag(), go.Layer());
  for (const auto& c : go.Components()) {
    out.append(static_cast<size_t>(depth + 1) * 2, ' ');
    out += fmt::format("[{}]\n", c->GetClass().Name());
    FieldPrinter printer(out, depth + 2);
    c->VisitFields(printer);
  }
  for (Transform* child : go.transform()->Children()) WriteObject(*child->gameObject(), depth + 1, out);
}

}  // namespace

std::string SceneDump::Write(const Scene& scene) {
  std::string out = fmt::format("scene {}\n", scene.Name());
  for (GameObject* root : scene.GetRootGameObjects()) WriteObject(*root, 1, out);
  return out;
}

std::string SceneDump::Write(GameObject& root) {
  std::string out;
  WriteObject(root, 0, out);
  return out;
}

}  // namespace engine
