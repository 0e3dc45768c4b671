// A kind's own fields, listed once. The list drives everything that goes
// over a kind's fields: the dump writes it, tests and tools read it. A kind
// lists them in its override of GameEntity::fields:
//
//   void fields(FieldVisitor& v) override {
//     v("randomed", randomed);
//     v("playBonusDonutSound", playBonusDonutSound);
//   }
//
// Numbers and codes (a sound flag, `IceNow`...) are listed as they are; the
// forms below mark fields that the dump writes in a form of their own.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// The names the circles' and the placed parts' kinds go by (their classes
// give these as theirs), which the dump writes for a circle index or a part
// kind.
std::string circleKindName(int index);         // "circle3"
std::string placedPartKindName(int partKind);  // "part3Passive"

// A circle index, written as the circle's kind name ("circle3"), none as null.
struct CircleField {
  int& index;
};
// A part kind 1..6, written as its placed kind's name ("part3Passive"), 0 as null.
struct PassiveKindField {
  int& kind;
};
// An entity by id, written as the id, kNoEntity as null.
struct EntityField {
  int& id;
};
// A value worked out for the dump from what the kind keeps: nested service
// state, a timer's frames left, a private set. Nothing can write it.
struct ShownField {
  std::function<void(nlohmann::json& out)> write;
};

inline CircleField asCircle(int& index) { return {index}; }
inline PassiveKindField asPassiveKind(int& kind) { return {kind}; }
inline EntityField asEntity(int& id) { return {id}; }

// Goes over a field list; each visitor takes the forms it cares about and
// lets the others pass.
class FieldVisitor {
 public:
  virtual void operator()(std::string_view /*name*/, int& /*value*/) {}
  virtual void operator()(std::string_view /*name*/, double& /*value*/) {}
  virtual void operator()(std::string_view /*name*/, std::optional<int>& /*value*/) {}
  virtual void operator()(std::string_view /*name*/, CircleField /*field*/) {}
  virtual void operator()(std::string_view /*name*/, PassiveKindField /*field*/) {}
  virtual void operator()(std::string_view /*name*/, EntityField /*field*/) {}
  virtual void operator()(std::string_view /*name*/, const ShownField& /*field*/) {}
  // A code of its own type (`IceNow`, `Paused`...): written as its number.
  template <class Code>
  requires std::is_enum_v<Code>
  void operator()(std::string_view name, Code& code) {
    int number = static_cast<int>(code);
    (*this)(name, number);
    code = static_cast<Code>(number);
  }

 protected:
  ~FieldVisitor() = default;
};

// Writes every field under its own name, as dumps show them.
class FieldWriter final : public FieldVisitor {
 public:
  explicit FieldWriter(nlohmann::json& out) : out_(out) {}
  void operator()(std::string_view name, int& value) override;
  void operator()(std::string_view name, double& value) override;
  void operator()(std::string_view name, std::optional<int>& value) override;
  void operator()(std::string_view name, CircleField field) override;
  void operator()(std::string_view name, PassiveKindField field) override;
  void operator()(std::string_view name, EntityField field) override;
  void operator()(std::string_view name, const ShownField& field) override;

 private:
  nlohmann::json& out_;
};

}  // namespace game
