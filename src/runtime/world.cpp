/*
 * Runs the frame loop and owns the entities. Handlers only mark entities as destroyed or out of
 * play; the lists are cleaned at the end of a frame or batch of ad events, or on a scene change,
 * so loops over them stay valid. entities_ owns what is in play and parkedByKind_ what has left
 * it, while byKind_ holds plain pointers for queries. Handlers may also make entities, which can
 * reallocate entities_, so loops that call handlers go by index.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>

#include "runtime/scene_renderer.h"

namespace rt {

World::World(const ImageCatalogue& catalogue, Audio& audio, std::uint64_t seed)
    : catalogue_(catalogue), audio_(audio), random_(seed) {}

World::~World() = default;

// An id is the index into kindNames_, byKind_ and parkedByKind_, so all three must grow together.
// Asking for a known name returns its existing id.
KindId World::kind(const std::string& name) {
  auto it = kindIds_.find(name);
  if (it != kindIds_.end()) return it->second;
  const KindId id = static_cast<KindId>(kindNames_.size());
  kindNames_.push_back(name);
  kindIds_.emplace(name, id);
  byKind_.emplace_back();
  parkedByKind_.emplace_back();
  return id;
}

// The entity is fully registered before onCreate runs, so its handler can already find it and make
// others. The reference stays valid if that reallocates entities_, because only the owning
// pointers move. The entity's kind must have been interned here, or at() throws.
void World::adopt(std::unique_ptr<Entity> e, double x, double y, double depth) {
  Entity& ref = *e;
  ref.world_ = this;
  ref.id_ = nextId_++;
  ref.x = x;
  ref.y = y;
  ref.depth = depth;
  byKind_.at(ref.kind_).push_back(&ref);
  entities_.push_back(std::move(e));
  ++playVersion_;
  ref.onCreate();
}

bool World::exists(KindId kind) const { return first(kind) != nullptr; }

Entity* World::first(KindId kind) const {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return nullptr;
  for (Entity* e : byKind_[kind])
    if (e->active()) return e;
  return nullptr;
}

std::vector<Entity*> World::all(KindId kind) const {
  std::vector<Entity*> out;
  forEach(kind, [&](Entity& e) { out.push_back(&e); });
  return out;
}

int World::count(KindId kind) const {
  int n = 0;
  forEach(kind, [&](Entity&) { ++n; });
  return n;
}

// Searches the parked entities as well, so an id still resolves after its entity has left play,
// but not once it is destroyed.
Entity* World::byId(EntityId id) const {
  for (const auto& e : entities_)
    if (e->id_ == id && !e->destroyed_) return e.get();
  for (const auto& kind : parkedByKind_)
    for (const auto& e : kind)
      if (e->id_ == id && !e->destroyed_) return e.get();
  return nullptr;
}

std::vector<Entity*> World::entities() const {
  std::vector<Entity*> all;
  for (const auto& e : entities_) all.push_back(e.get());
  for (const auto& kind : parkedByKind_)
    for (const auto& e : kind) all.push_back(e.get());
  // Parking splits the entities by kind, so creation order has to be restored from the ids, which
  // only grow.
  std::sort(all.begin(), all.end(),
            [](const Entity* a, const Entity* b) { return a->id_ < b->id_; });
  return all;
}

// Changes flags only and leaves the lists alone, so it may be called while they are being walked.
// A repeated call does nothing.
void World::takeOutOfPlay(Entity& e) {
  if (!e.active_) return;
  e.active_ = false;
  ++playVersion_;
  needsPark_ = true;
}

Entity* World::overlapAt(const Entity& who, double px, double py, KindId kind) const {
  const Rect mine = who.boxAt(px, py);
  if (mine.empty() || kind < 0 || kind >= static_cast<int>(byKind_.size())) return nullptr;
  for (Entity* e : byKind_[kind])
    if (e != &who && e->active() && mine.overlaps(e->box())) return e;
  return nullptr;
}

Entity* World::at(double px, double py, KindId kind) const {
  if (kind < 0 || kind >= static_cast<int>(byKind_.size())) return nullptr;
  for (Entity* e : byKind_[kind])
    if (e->active() && e->box().contains(px, py)) return e;
  return nullptr;
}

// A kind listed twice puts its entities in the result twice. The returned pointers survive
// parking, which moves the ownership and not the object, but not the sweep after an entity is
// destroyed.
std::vector<Entity*> World::clearRegion(const Rect& rect, std::span<const KindId> kinds) {
  std::vector<Entity*> taken;
  for (KindId kind : kinds)
    forEach(kind, [&](Entity& e) {
      if (rect.overlaps(e.box())) taken.push_back(&e);
    });
  for (Entity* e : taken) takeOutOfPlay(*e);
  return taken;
}

void World::deactivate(Entity& e) { takeOutOfPlay(e); }

void World::park() {
  needsPark_ = false;
  for (auto& e : entities_) {
    if (e->active_ || e->destroyed_) continue;
    e->parked_ = true;
    std::erase(byKind_[e->kind_], e.get());
    parkedByKind_[e->kind_].push_back(std::move(e));
  }
  // The moves above left null pointers in entities_; they must go before anything walks the list
  // again.
  std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return !e; });
}

void World::addScene(const std::string& name, SceneBuilder build) {
  // Adding a known name replaces its builder but keeps its place in the order.
  if (!scenes_.count(name)) sceneOrder_.push_back(name);
  scenes_[name] = std::move(build);
}

bool World::hasScene(const std::string& name) const { return scenes_.count(name) != 0; }

// An unknown name is ignored. Of several requests in one frame, the last one wins.
void World::gotoScene(const std::string& name) {
  if (!hasScene(name)) return;
  pendingScene_ = name;
  if (!inFrame_) enterPendingScene();
}

void World::enterPendingScene() {
  const std::string next = std::exchange(pendingScene_, std::string());
  if (!scene_.empty()) {
    // Snapshot by index: a scene-end handler may still make entities.
    for (std::size_t i = 0; i < entities_.size(); ++i)
      if (!entities_[i]->destroyed_) entities_[i]->onSceneEnd();
    // Marked only after every onSceneEnd call, so those handlers still find the whole scene.
    // Persistent entities carry over, and parked ones among them stay parked.
    for (const auto& e : entities_)
      if (!e->persistent) e->destroyed_ = true;
    for (const auto& kind : parkedByKind_)
      for (const auto& e : kind)
        if (!e->persistent) e->destroyed_ = true;
    parkedDestroyed_ = true;
    ++playVersion_;
    sweep();
  }
  scene_ = next;
  ++sceneEntries_;
  camera = {};
  // A finger held through the change gives no onHeld calls in the new scene until it is pressed
  // again.
  fingerDown_ = false;
  scenes_.at(next)(*this);
  // Runs once the builder has finished, so each handler can find the scene's other entities.
  // Entities carried over are told too.
  for (std::size_t i = 0; i < entities_.size(); ++i)
    if (!entities_[i]->destroyed_) entities_[i]->onSceneStart();
}

void World::runFrame(const FrameInput& input, Renderer& renderer) {
  ++frame_;
  inFrame_ = true;
  audio_.beginFrame();
  runTimers();
  deliverInput(input);
  runSteps();
  moveAll();
  runLateSteps();
  if (!renderer.drawsNothing()) draw(renderer);
  // Skipped when nothing left play, because a sweep bumps playVersion_ and so costs the next drawn
  // frame a full sort.
  if (needsSweep_ || needsPark_) sweep();
  inFrame_ = false;
  if (!pendingScene_.empty()) enterPendingScene();
}

void World::deliverAdEvents(const std::vector<AdEvent>& events) {
  if (events.empty()) return;
  // Held like a frame, so entities made or scenes changed by a handler
  // join as they would from any other handler.
  inFrame_ = true;
  for (const AdEvent& event : events) {
    // Taken anew for each event, so an entity made while handling one event receives the next one
    // of the batch.
    const std::size_t n = entities_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (entities_[i]->active()) entities_[i]->onAdEvent(event);
  }
  inFrame_ = false;
  if (needsSweep_ || needsPark_) sweep();
  if (!pendingScene_.empty()) enterPendingScene();
}

void World::runTimers() {
  // Entities made by a timer handler join in index order; their timers
  // are due in a later frame anyway.
  for (std::size_t i = 0; i < entities_.size(); ++i) {
    Entity* e = entities_[i].get();
    // Out of play, time stands still for an entity: its timers wait.
    if (e->timersPending_ == 0 || !e->active()) continue;
    for (int t = 0; t < Entity::kTimers && e->timersPending_ > 0; ++t) {
      if (e->timerDue_[t] != frame_ || !e->active()) continue;
      // The slot is freed before the handler runs, so the handler can set the same timer again
      // without having it wiped.
      e->timerDue_[t] = 0;
      --e->timersPending_;
      e->onTimer(t);
    }
  }
}

void World::deliverInput(const FrameInput& input) {
  bool releasedThisFrame = false;
  for (const PointerEvent& ev : input.pointer) {
    const std::size_t n = entities_.size();
    switch (ev.action) {
      case PointerAction::kPress:
        fingerDown_ = true;
        lastFingerY_ = ev.y;
        for (std::size_t i = 0; i < n; ++i)
          if (entities_[i]->active()) entities_[i]->onDragStart(ev.y);
        break;
      case PointerAction::kMove:
        for (std::size_t i = 0; i < n; ++i)
          if (entities_[i]->active()) entities_[i]->onDrag(ev.y);
        lastFingerY_ = ev.y;
        break;
      case PointerAction::kRelease: {
        // The distance since the last press or move, not of the whole drag: press at 100, move to
        // 130 and release at 142 give 12.
        const double dy = ev.y - lastFingerY_;
        fingerDown_ = false;
        releasedThisFrame = true;
        for (std::size_t i = 0; i < n; ++i)
          if (entities_[i]->active()) entities_[i]->onDragEnd(ev.y, dy);
        break;
      }
      case PointerAction::kTap:
        if (message_)
          message_.reset();
        else
          deliverTap(ev.x, ev.y);
        break;
    }
  }
  // A press counts as held in its own frame already. After a release, even one followed by a new
  // press, onHeld waits for the next frame.
  if (fingerDown_ && !releasedThisFrame) {
    const std::size_t n = entities_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (entities_[i]->active()) entities_[i]->onHeld();
  }
  if (input.back) {
    const std::size_t n = entities_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (entities_[i]->active()) entities_[i]->onBack();
  }
  if (input.background) {
    const std::size_t n = entities_.size();
    for (std::size_t i = 0; i < n; ++i)
      if (entities_[i]->active()) entities_[i]->onBackground();
  }
}

void World::deliverTap(double px, double py) {
  // Who is under the point is decided before any handler runs, so a handler
  // that moves or makes entities does not change who receives this tap.
  const double wx = px + camera.x, wy = py + camera.y;
  const std::size_t n = entities_.size();
  std::vector<Entity*> hit;
  for (std::size_t i = 0; i < n; ++i) {
    Entity* e = entities_[i].get();
    if (e->active() && e->box().contains(wx, wy)) hit.push_back(e);
  }
  // Checked again because an earlier handler may have taken this entity out of play. Entities that
  // were hit also get onTapAnywhere below.
  for (Entity* e : hit)
    if (e->active()) e->onTap();
  for (std::size_t i = 0; i < n; ++i)
    if (entities_[i]->active()) entities_[i]->onTapAnywhere();
}

void World::runSteps() {
  // Entities made during this pass take their first step next frame.
  const std::size_t n = entities_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (entities_[i]->active()) entities_[i]->onStep();
}

void World::moveAll() {
  for (const auto& e : entities_) {
    if (!e->active()) continue;
    if (e->speed != 0) {
      const double rad = e->direction * kPi / 180.0;
      // Direction is in degrees, 0 to the right and counterclockwise. Since y grows downwards the
      // sine is subtracted: speed 4 at 90 degrees moves the entity up by 4.
      e->x += e->speed * std::cos(rad);
      e->y -= e->speed * std::sin(rad);
    }
    if (e->frameSpeed != 0 && e->imageInfo_) {
      e->frame += e->frameSpeed;
      const double frames = e->imageInfo_->frames;
      // The remainder is kept so the animation's pace stays even: with 4 frames, 3.75 + 0.5 wraps
      // to 0.25.
      if (e->frame >= frames) e->frame = std::fmod(e->frame, frames);
    }
  }
}

// Comes after moveAll, so these handlers see this frame's final positions before they are drawn.
void World::runLateSteps() {
  // Entities made during this pass take their late step next frame.
  const std::size_t n = entities_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (entities_[i]->takesLateSteps && entities_[i]->active()) entities_[i]->onLateStep();
}

void World::draw(Renderer& renderer) {
  // Larger depth first, so smaller depth ends up in front; equal depths keep
  // creation order, later on top.
  const auto behind = [](const Entity* a, const Entity* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
  };
  // drawOrder_ holds plain pointers, so any change that frees an entity must bump playVersion_;
  // otherwise the old order would be reused with dangling pointers.
  if (drawVersion_ != playVersion_) {
    drawOrder_.clear();
    for (const auto& e : entities_)
      if (e->active()) drawOrder_.push_back(e.get());
    std::sort(drawOrder_.begin(), drawOrder_.end(), behind);
    drawVersion_ = playVersion_;
  } else {
    // The same entities as last frame: depths rarely change, so an insertion
    // pass over last frame's order is all the sorting it needs.
    for (std::size_t i = 1; i < drawOrder_.size(); ++i)
      for (std::size_t j = i; j > 0 && behind(drawOrder_[j], drawOrder_[j - 1]); --j)
        std::swap(drawOrder_[j], drawOrder_[j - 1]);
  }
  SceneRenderer scene(renderer, camera);
  for (Entity* e : drawOrder_)
    if (e->active()) e->onDraw(scene);
  // The message box stands on the canvas, whatever the camera does.
  if (message_) {
    const double cx = kCanvasWidth / 2.0, cy = kCanvasHeight / 2.0;
    if (const ImageInfo* card = catalogue_.find(messageLook_.image))
      renderer.drawImage(*card, {.x = cx, .y = cy});
    renderer.drawText(messageLook_.font, *message_, cx, cy + messageLook_.textY, messageLook_.text);
  }
}

void World::sweep() {
  needsSweep_ = false;
  ++playVersion_;
  const auto gone = [](const Entity* e) { return e->destroyed_; };
  // These lists go first: the test reads through their pointers, which would dangle once entities_
  // frees the entities.
  for (auto& list : byKind_) std::erase_if(list, gone);
  std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return e->destroyed_; });
  if (parkedDestroyed_) {
    parkedDestroyed_ = false;
    for (auto& list : parkedByKind_)
      std::erase_if(list, [](const std::unique_ptr<Entity>& e) { return e->destroyed_; });
  }
  // Parking comes last, when the destroyed entities are already gone.
  if (needsPark_) park();
}

}  // namespace rt
