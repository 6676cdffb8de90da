#pragma once

// Off-screen scene testing on the director's virtual clock.
//
//   class MySceneTest : public petal::test::OffscreenTest {};      // 768 × 1024, CSF fits the
//   design TEST_F(MySceneTest, X) {
//       petal::test::run(MyScene::scene());                          // runs (or replaces) at once
//       petal::test::advance(1.5);                                   // 90 frames of 1/60 s
//       auto* soap = petal::test::findSprite("2_FacialMode/1_SoapScene/saop.png");
//       petal::test::drag(soap, soap->getContentSize() * 0.5f, ...); // points in the node's frame
//       petal::test::saveFrame("out/tests/x.png");                    // draws and writes a PNG
//   }
//
// SetUp opens one shared off-screen view (SDL "offscreen" driver), sizes it, sets the content
// scale factor so that the 768 × 1024 design fits it (1024 / height on 3:4), sets the resource
// directory to VELORA_IMAGES_DIR, and turns per-frame drawing off (captures still draw). TearDown
// resets: scenes gone, dispatchers, scheduler and actions empty, touches forgotten, pool drained,
// unused textures released. Lookups search the running scene (both scenes of a transition) unless
// given a root.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "petal/Color.h"
#include "petal/FrameCapture.h"
#include "petal/Geometry.h"
#include "petal/Node.h"

namespace petal {
class Scene;
class Sprite;

namespace test {

constexpr float kFrameSeconds = 1.f / 60;

// Starts (or re-sizes) the off-screen director; the fixture calls it.
void startOffscreen(const Size& frameSize = Size(768, 1024));
// Back to an empty director; the fixture calls it after each test.
void resetOffscreen();

class OffscreenTest : public ::testing::Test {
protected:
    explicit OffscreenTest(const Size& frameSize = Size(768, 1024)) : frameSize_(frameSize) {}
    void SetUp() override { startOffscreen(frameSize_); }
    void TearDown() override { resetOffscreen(); }

private:
    Size frameSize_;
};

// ---- time
// Runs or replaces the scene and swaps it in at once (no frame passes).
void run(Scene* scene);
// One frame of `seconds` (default 1/60 s).
void frame(float seconds = kFrameSeconds);
// Whole 1/60 s frames covering `seconds` (rounded to the nearest frame; at least one if > 0).
void advance(double seconds);
void frames(int count);

// ---- input (points in `node`'s own frame; null node = world coordinates)
Point toWorld(const Node* node, const Point& point);
void touchDown(const Node* node, const Point& point, int id = 1);
void touchMove(const Node* node, const Point& point, int id = 1);
void touchUp(const Node* node, const Point& point, int id = 1);
void touchCancel(const Node* node, const Point& point, int id = 1);
// Down and up at the same point, no frame in between.
void tap(const Node* node, const Point& point, int id = 1);
// At the centre of the node.
void tapCentre(const Node* node, int id = 1);
// Down at `from`, `steps` moves along the line each followed by a frame, up at `to`.
void drag(const Node* node, const Point& from, const Point& to, int steps = 10, int id = 1);
void pressBack();
void pressMenu();

// ---- lookup (depth first, children in drawing order)
// Matches the sprite's file name or texture path: equal, or ending in "/" + path.
Sprite* findSprite(const std::string& path, Node* root = nullptr);
std::vector<Sprite*> findSprites(const std::string& path, Node* root = nullptr);
// Follows tags from the root down: {1, 5} is the child tagged 5 of the child tagged 1.
Node* findByTagPath(std::initializer_list<int> tags, Node* root = nullptr);
std::vector<Node*> allNodes(Node* root = nullptr);
template <class T>
std::vector<T*> findAll(Node* root = nullptr) {
    std::vector<T*> found;
    for (Node* node : allNodes(root)) {
        if (auto* match = dynamic_cast<T*>(node))
            found.push_back(match);
    }
    return found;
}
template <class T>
T* findFirst(Node* root = nullptr) {
    std::vector<T*> found = findAll<T>(root);
    return found.empty() ? nullptr : found.front();
}
// Running, visible with all its ancestors.
bool isShown(const Node* node);
// The node's rectangle in world coordinates.
Rect worldBox(const Node* node);

// ---- pictures
FrameCapture capture();
// Draws the current frame and writes it (directories are created); false on failure.
bool saveFrame(const std::string& path);
// Writes a PNG of one colour, or of `pixel(x, y)` (y from the top), for tests' own pictures.
bool writePNG(const std::string& path, int width, int height, const Color4B& color);
bool writePNG(const std::string& path, int width, int height, Color4B (*pixel)(int x, int y));

}  // namespace test
}  // namespace petal
