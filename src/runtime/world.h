// The world: every entity of the running scene, the frame loop, queries,
// scenes, the camera and the random source. It knows nothing of the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/ad_service.h"
#include "runtime/entity.h"
#include "runtime/input.h"
#include "runtime/platform.h"
#include "runtime/random.h"
#include "runtime/viewport.h"  // the canvas size

namespace rt {

class World {
 public:
  World(const ImageCatalogue& catalogue, Audio& audio, std::uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- kinds: names interned to small numbers for fast queries ---
  KindId kind(const std::string& name);
  const std::string& kindName(KindId id) const { return kindNames_[id]; }
  // Kinds interned so far; each new name gets the next number.
  int kindCount() const { return static_cast<int>(kindNames_.size()); }

  // --- making and finding entities ---
  // Makes an entity at (x, y) and runs its creation handler.
  template <class T, class... Args>
  T& create(double x, double y, double depth, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    adopt(std::move(owned), x, y, depth);
    return ref;
  }

  // Active entities of a kind, in creation order.
  bool exists(KindId kind) const;
  Entity* first(KindId kind) const;
  std::vector<Entity*> all(KindId kind) const;
  int count(KindId kind) const;
  // Calls f for every active entity of the kind, in creation order.
  template <class F>
  void forEach(KindId kind, F&& f) const {
    if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return;
    for (Entity* e : byKind_[kind])
      if (e->active()) f(*e);
  }
  Entity* byId(EntityId id) const;
  // Every entity, in play or not, in creation order (for dumps and tests).
  std::vector<Entity*> entities() const;

  // Would `who`'s box, placed at (px, py), overlap an active entity of kind?
  // Returns the first such entity in creation order.
  Entity* overlapAt(const Entity& who, double px, double py, KindId kind) const;
  // The first active entity of a kind whose box contains the point.
  Entity* at(double px, double py, KindId kind) const;
  // Takes out of play every active entity of the named kinds whose box
  // overlaps the rectangle, and returns them; nothing brings them back.
  std::vector<Entity*> clearRegion(const Rect& rect, std::span<const KindId> kinds);
  void deactivate(Entity& e);

  // --- scenes ---
  using SceneBuilder = std::function<void(World&)>;
  // Builders place the scene's entities and run its creation code.
  void addScene(const std::string& name, SceneBuilder build);
  bool hasScene(const std::string& name) const;
  const std::vector<std::string>& sceneOrder() const { return sceneOrder_; }
  // Changes scene at the end of the current frame (now, between frames).
  void gotoScene(const std::string& name);
  const std::string& scene() const { return scene_; }
  // Counts scene entries, a restart of the same scene included.
  int sceneEntries() const { return sceneEntries_; }

  // --- the frame ---
  // Runs one logic frame with this frame's input, then draws it, unless the
  // renderer draws nothing.
  void runFrame(const FrameInput& input, Renderer& renderer);
  // Number of the frame being run (1 for the first frame of the run).
  std::int64_t frameNumber() const { return frame_; }

  // --- the message box: shown over the scene without stopping it; the
  // player's next tap dismisses it and reaches nothing else ---
  void showMessage(const std::string& text) { message_ = text; }
  const std::optional<std::string>& message() const { return message_; }
  // How a message looks: a card at the canvas's centre and its text, drawn
  // `textY` below the centre (above when negative).
  struct MessageLook {
    std::string image;
    std::string font;
    TextStyle text = {};
    double textY = 0;
  };
  void setMessageLook(MessageLook look) { messageLook_ = std::move(look); }

  // --- the ad service, reached through the world like the sound ---
  // Until one is attached it is a service that never loads an ad.
  void setAdService(AdService& service) { ads_ = &service; }
  AdService& ads() { return *ads_; }
  // Hands a batch of the service's events to every entity in play, between
  // frames; a scene change one of them asks for happens after the batch.
  void deliverAdEvents(const std::vector<AdEvent>& events);

  // --- camera, random source, platform ---
  Point camera;
  Random& random() { return random_; }
  Audio& audio() { return audio_; }
  const ImageCatalogue& catalogue() const { return catalogue_; }

 private:
  friend class Entity;
  void adopt(std::unique_ptr<Entity> e, double x, double y, double depth);
  void enterPendingScene();
  void runTimers();
  void deliverInput(const FrameInput& input);
  void deliverTap(double px, double py);
  void runSteps();
  void moveAll();
  void runLateSteps();
  void draw(Renderer& renderer);
  // The end of a frame: the destroyed go, and what left play is parked.
  void sweep();

  // Entities out of play move apart, for good.
  void park();
  void takeOutOfPlay(Entity& e);

  const ImageCatalogue& catalogue_;
  Audio& audio_;
  NoAdService noAds_;
  AdService* ads_ = &noAds_;
  Random random_;
  std::vector<std::string> kindNames_;
  std::unordered_map<std::string, KindId> kindIds_;
  // Entities in play (and those taken out of it this frame), in creation
  // order. Entities out of play are parked apart at the end of the frame, so
  // a level's growing heap of cleared parts costs the frame loop nothing.
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<std::vector<Entity*>> byKind_;
  std::vector<std::vector<std::unique_ptr<Entity>>> parkedByKind_;
  bool needsPark_ = false;
  bool parkedDestroyed_ = false;
  std::vector<Entity*> drawOrder_;  // the entities in play, back to front
  // Bumped whenever the set of entities in play changes, so the draw order
  // of the last frame can be reused.
  std::uint64_t playVersion_ = 0;
  std::uint64_t drawVersion_ = ~std::uint64_t{0};
  std::unordered_map<std::string, SceneBuilder> scenes_;
  std::vector<std::string> sceneOrder_;
  std::string scene_;
  std::string pendingScene_;
  int sceneEntries_ = 0;
  std::optional<std::string> message_;
  MessageLook messageLook_;
  bool inFrame_ = false;
  bool fingerDown_ = false;
  double lastFingerY_ = 0;
  bool needsSweep_ = false;
  EntityId nextId_ = 1;
  std::int64_t frame_ = 0;
};

}  // namespace rt
