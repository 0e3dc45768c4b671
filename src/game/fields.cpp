/*
 * Turns a kind's field list into JSON, with one overload for each form a field can take. Each
 * overload gets its slot from at() by the field's name. Optional numbers, circles, placed kinds
 * and entities become null when there is none.
 */
#include "game/fields.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/globals.h"

namespace game {

namespace {

// operator[] adds a missing key and makes an object of a null value, so the first write needs no
// setup; a name listed twice keeps the last value.
nlohmann::json& at(nlohmann::json& out, std::string_view name) { return out[std::string(name)]; }

}  // namespace

std::string circleKindName(int index) { return "circle" + std::to_string(index); }

std::string placedPartKindName(int partKind) {
  return "part" + std::to_string(partKind) + "Passive";
}

void FieldWriter::operator()(std::string_view name, int& value) { at(out_, name) = value; }

void FieldWriter::operator()(std::string_view name, double& value) { at(out_, name) = value; }

void FieldWriter::operator()(std::string_view name, std::optional<int>& value) {
  at(out_, name) = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, CircleField field) {
  at(out_, name) = field.index != kNoCircle ? nlohmann::json(circleKindName(field.index))
                                            : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, PassiveKindField field) {
  at(out_, name) =
      field.kind != 0 ? nlohmann::json(placedPartKindName(field.kind)) : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, EntityField field) {
  at(out_, name) = field.id != kNoEntity ? nlohmann::json(field.id) : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, const ShownField& field) {
  field.write(at(out_, name));
}

}  // namespace game
