#include "game/fields.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/globals.h"

namespace game {

namespace {

nlohmann::json& at(nlohmann::json& out, std::string_view name) { return out[std::string(name)]; }

}  // namespace

void FieldWriter::operator()(std::string_view name, int& value) { at(out_, name) = value; }

void FieldWriter::operator()(std::string_view name, double& value) { at(out_, name) = value; }

void FieldWriter::operator()(std::string_view name, std::optional<int>& value) {
  at(out_, name) = value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, SoundFlagField field) {
  at(out_, name) = field.flag;
}

void FieldWriter::operator()(std::string_view name, CircleField field) {
  at(out_, name) = field.index != kNoCircle ? nlohmann::json("circle" + std::to_string(field.index))
                                            : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, PassiveKindField field) {
  at(out_, name) = field.kind != 0 ? nlohmann::json("part" + std::to_string(field.kind) + "Passive")
                                   : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, EntityField field) {
  at(out_, name) = field.id != kNoEntity ? nlohmann::json(field.id) : nlohmann::json(nullptr);
}

void FieldWriter::operator()(std::string_view name, const ShownField& field) {
  field.write(at(out_, name));
}

void SoundFlagPlace::operator()(std::string_view name, SoundFlagField /*field*/) {
  const int place = seen_++;
  if (place_ < 0 && name == name_) place_ = place;
}

void SoundFlagAddresses::operator()(std::string_view /*name*/, SoundFlagField field) {
  // A flag past the most has no place: the sound routine's table check
  // finds it unserved.
  if (count < kMostSoundFlags) flags[count] = &field.flag;
  ++count;
}

}  // namespace game
