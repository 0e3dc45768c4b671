// The base of every object in a scene: position, motion, look, five timers
// and handlers that do nothing unless a kind overrides them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "runtime/geometry.h"
#include "runtime/platform.h"

namespace rt {

class World;
class SceneRenderer;
struct AdEvent;
using KindId = int;
// No kind: a query of it finds nothing, and no entity can be made of it.
inline constexpr KindId kNoKind = -1;
using EntityId = int;

class Entity {
 public:
  // Timer slots 0..4. Slot order is firing order: timers of one entity that
  // run out in the same frame fire lowest slot first.
  static constexpr int kTimers = 5;

  explicit Entity(KindId kind) : kind_(kind) {}
  virtual ~Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  // --- handlers, each called by the world at the moment its comment says ---
  // Right after the entity is made, at its position.
  virtual void onCreate() {}
  // After a scene's creation code, for every entity then in the world.
  virtual void onSceneStart() {}
  // When the scene ends, before its entities are removed.
  virtual void onSceneEnd() {}
  // Once per frame, after input, before movement.
  virtual void onStep() {}
  // Once per frame, after movement, before drawing, for an entity that takes
  // late steps: the rules that look at where everything ended up. A frame
  // nobody sees is not drawn, so no rule may live in onDraw.
  virtual void onLateStep() {}
  // When timer i (0..4) runs out.
  virtual void onTimer(int /*i*/) {}
  // A tap whose point lies in this entity's box.
  virtual void onTap() {}
  // Every tap, after the tap handlers of the entities under the point.
  virtual void onTapAnywhere() {}
  // Finger down, dragging, finger up (with the last vertical movement).
  virtual void onDragStart(double /*y*/) {}
  virtual void onDrag(double /*y*/) {}
  virtual void onDragEnd(double /*y*/, double /*dy*/) {}
  // Every frame in which a finger is down.
  virtual void onHeld() {}
  // The device's back key.
  virtual void onBack() {}
  // The app went to the background: the window lost focus or was minimised.
  virtual void onBackground() {}
  // An event of the ad service, between frames, before the frame it precedes.
  virtual void onAdEvent(const AdEvent& /*event*/) {}
  // In depth order, in scene coordinates (the renderer takes the camera off),
  // only in a frame that will be seen; the default draws the entity's image.
  virtual void onDraw(SceneRenderer& renderer);
  // The kind's own fields, under their own names, for dumps.
  virtual void describe(nlohmann::json& /*fields*/) const {}

  // --- identity ---
  KindId kind() const { return kind_; }
  const std::string& kindName() const;
  EntityId id() const { return id_; }
  World& world() const { return *world_; }

  // --- state the runtime keeps ---
  double x = 0;
  double y = 0;
  double speed = 0;
  double direction = 0;  // degrees counter-clockwise, 90 is up
  double depth = 0;      // smaller is drawn in front
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  double frame = 0;       // animation frame, advanced by frameSpeed each frame
  double frameSpeed = 0;  // frames per logic frame

  const std::string& image() const { return image_; }
  const ImageInfo* imageInfo() const { return imageInfo_; }
  // Sets the image (and so the collision box) by catalogue name; "" for none.
  void setImage(const std::string& name);

  // Steers toward a point: direction set once, speed as given.
  void moveToward(double tx, double ty, double newSpeed);

  // The collision box in canvas pixels as if the entity stood at (px, py).
  Rect boxAt(double px, double py) const;
  Rect box() const { return boxAt(x, y); }

  bool active() const { return active_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  void destroy();

  // A timer set to k fires k frames later (1: the next frame); setting a
  // pending timer again restarts it. k <= 0 cancels it.
  void setTimer(int i, int frames);
  bool timerPending(int i) const;
  int timerLeft(int i) const;

  // Survives scene changes.
  bool persistent = false;
  // Its onLateStep runs; few kinds need one, and the others cost nothing.
  bool takesLateSteps = false;

 private:
  friend class World;
  KindId kind_;
  EntityId id_ = 0;
  World* world_ = nullptr;
  bool active_ = true;
  bool destroyed_ = false;
  std::string image_;
  const ImageInfo* imageInfo_ = nullptr;
  std::array<std::int64_t, kTimers> timerDue_{};  // frame number, 0: idle
  int timersPending_ = 0;
  bool parked_ = false;
};

// Whether a kind's timer slots (those of its base that it uses included) are
// distinct and each a slot of Entity. Each kind with timers checks its own
// list at compile time, beside its enum:
//   static_assert(rt::timerSlotsFit({kShake, kShakeEnd, kWrongSound}));
consteval bool timerSlotsFit(std::initializer_list<int> slots) {
  unsigned used = 0;
  for (int slot : slots) {
    if (slot < 0 || slot >= Entity::kTimers || (used & (1u << slot)) != 0) return false;
    used |= 1u << slot;
  }
  return true;
}

}  // namespace rt
