/*
 * Drives the shared director and its view for tests: scenes are put in place, time moves by the
 * seconds handed to the main loop, and touches and keys enter through the view's own handlers.
 * Points given in a node's frame are turned into world and then window coordinates on the way in.
 * Lookups flatten the trees below the current roots into one list and filter it. The state sits in
 * shared engine objects, so startOffscreen() has to come before the other calls and
 * resetOffscreen() between tests.
 */
#include "OffscreenTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "petal/AutoreleasePool.h"
#include "petal/Director.h"
#include "petal/FileUtils.h"
#include "petal/GLView.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"
#include "petal/TextureCache.h"
#include "petal/Transition.h"

namespace petal {
namespace test {

namespace {

Director* director() {
    return Director::sharedDirector();
}

GLView* view() {
    return GLView::sharedOpenGLView();
}

// During a transition the running scene is the transition itself, so its two scenes stand in for
// it. The incoming one is listed first, which makes findSprite() and findFirst() prefer it, and
// the outgoing one drops out once the transition is finished. A given root is searched alone,
// without the notification node.
std::vector<Node*> roots(Node* root) {
    if (root)
        return {root};
    std::vector<Node*> found;
    Scene* running = director()->getRunningScene();
    if (auto* transition = dynamic_cast<TransitionScene*>(running)) {
        found.push_back(transition->getInScene());
        if (transition->getOutScene() && !transition->isFinished())
            found.push_back(transition->getOutScene());
    } else if (running) {
        found.push_back(running);
    }
    if (Node* notification = director()->getNotificationNode())
        found.push_back(notification);
    return found;
}

// A parent goes in before its children, so the front of a filtered list is the outermost match of
// its branch.
void collect(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren())
        collect(child, out);
}

// "a/soap.png" matches "soap.png", but "mysoap.png" does not, since the character before the match
// must be a slash. The strict size comparison comes first and keeps both subtractions below from
// wrapping around.
bool endsWithPath(const std::string& text, const std::string& path) {
    if (text == path)
        return true;
    return text.size() > path.size() &&
           text.compare(text.size() - path.size(), path.size(), path) == 0 &&
           text[text.size() - path.size() - 1] == '/';
}

bool matches(const Sprite* sprite, const std::string& path) {
    if (endsWithPath(sprite->getFileName(), path))
        return true;
    return sprite->getTexture() && endsWithPath(sprite->getTexture()->getPath(), path);
}

void sendTouch(void (GLView::*handler)(int, const int[], const float[], const float[]),
               const Node* node, const Point& point, int id) {
    Point world = toWorld(node, point);
    float x = world.x;
    // World y grows upwards and window y downwards: in a frame 1024 high, world y 1000 is sent as
    // 24.
    float y = view()->getFrameSize().height - world.y;
    (view()->*handler)(1, &id, &x, &y);
}

}  // namespace

// Can be called again with another size. The scale factor is the larger of the two ratios, so
// neither side of the design is cut off: 1536 × 2048 gives max(0.5, 0.5) = 0.5, and 768 × 1280
// gives max(0.8, 1) = 1.
void startOffscreen(const Size& frameSize) {
    // The last argument 0 keeps a driver already chosen in the environment. SDL reads the variable
    // when its video starts, so it is set before the view opens.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    GLView* glView = view();
    // A surface keeps the drawable it was made with: a new size gets a new surface.
    if (glView->isOpen() && glView->getFrameSize() != frameSize)
        glView->close();
    glView->setFrameSize(frameSize.width, frameSize.height);
    // The director is given the view once; on later calls it holds it already, and the view is
    // just opened again in case it was closed above.
    if (director()->getOpenGLView() != glView)
        director()->setOpenGLView(glView);
    else
        glView->open();
    // The whole 768 × 1024 design fits the frame, as the game sets it at launch.
    director()->setContentScaleFactor(std::max(1024.f / frameSize.height, 768.f / frameSize.width));
    director()->setDrawEnabled(false);
    FileUtils::sharedFileUtils()->setResourceDirectory(VELORA_IMAGES_DIR);
    resetOffscreen();
}

// The order matters: pending loads are settled before anything is torn down, then the director
// lets go of its scenes, then the pool drops the references it still holds. Textures kept alive by
// those objects count as unused only after that, so their removal comes last.
void resetOffscreen() {
    TextureCache::sharedTextureCache()->settleAsyncLoads();
    view()->resetTouches();
    director()->reset();
    AutoreleasePool::shared().drain();
    TextureCache::sharedTextureCache()->removeUnusedTextures();
}

void run(Scene* scene) {
    if (!scene)
        return;
    if (!director()->getRunningScene()) {
        director()->runWithScene(scene);
        return;
    }
    // The replacement takes effect in the main loop, so a pass of zero seconds swaps the scene
    // without moving the clock.
    director()->replaceScene(scene);
    director()->mainLoop(0);
}

// Each frame first waits for the pictures decoding on worker threads, so what a frame takes from
// them does not depend on how fast the machine is: tests count objects and look at frames.
void frame(float seconds) {
    petal::TextureCache::sharedTextureCache()->waitForAsyncLoads();
    director()->mainLoop(seconds);
}

// 0.02 s is 1.2 frames and runs one; 0.004 s is 0.24 frames, rounds to none and is raised to one,
// so a short positive wait still lets the scene update.
void advance(double seconds) {
    int count = static_cast<int>(std::lround(seconds / kFrameSeconds));
    if (count == 0 && seconds > 0)
        count = 1;
    frames(count);
}

void frames(int count) {
    for (int i = 0; i < count; ++i)
        frame(kFrameSeconds);
}

Point toWorld(const Node* node, const Point& point) {
    return node ? node->convertToWorldSpace(point) : point;
}

void touchDown(const Node* node, const Point& point, int id) {
    sendTouch(&GLView::handleTouchesBegin, node, point, id);
}

void touchMove(const Node* node, const Point& point, int id) {
    sendTouch(&GLView::handleTouchesMove, node, point, id);
}

void touchUp(const Node* node, const Point& point, int id) {
    sendTouch(&GLView::handleTouchesEnd, node, point, id);
}

void touchCancel(const Node* node, const Point& point, int id) {
    sendTouch(&GLView::handleTouchesCancel, node, point, id);
}

void tap(const Node* node, const Point& point, int id) {
    // The world point is fixed first: the handlers may move or remove the node.
    Point world = toWorld(node, point);
    touchDown(nullptr, world, id);
    touchUp(nullptr, world, id);
}

// Needs a real node, unlike tap(), because the point is half of its content size.
void tapCentre(const Node* node, int id) {
    const Size& size = node->getContentSize();
    tap(node, Point(size.width / 2, size.height / 2), id);
}

// Both ends are fixed in world coordinates before the first touch, so a node that follows the
// finger does not bend the path. With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way:
// the finger has already rested one frame at `to` when it lifts. No frame runs after the lift.
void drag(const Node* node, const Point& from, const Point& to, int steps, int id) {
    Point start = toWorld(node, from);
    Point end = toWorld(node, to);
    touchDown(nullptr, start, id);
    // Zero or negative steps become one, so at least one move reaches the end point.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(nullptr, start + (end - start) * t, id);
        frame();
    }
    touchUp(nullptr, end, id);
}

void pressBack() {
    view()->handleKey(KeypadKey::Back);
}

void pressMenu() {
    view()->handleKey(KeypadKey::Menu);
}

std::vector<Node*> allNodes(Node* root) {
    std::vector<Node*> found;
    for (Node* top : roots(root))
        collect(top, found);
    return found;
}

Sprite* findSprite(const std::string& path, Node* root) {
    std::vector<Sprite*> found = findSprites(path, root);
    return found.empty() ? nullptr : found.front();
}

std::vector<Sprite*> findSprites(const std::string& path, Node* root) {
    std::vector<Sprite*> found;
    for (Sprite* sprite : findAll<Sprite>(root)) {
        if (matches(sprite, path))
            found.push_back(sprite);
    }
    return found;
}

// The whole path is tried under each root in turn, and a missing tag moves on to the next root. An
// empty path yields the first root itself.
Node* findByTagPath(std::initializer_list<int> tags, Node* root) {
    std::vector<Node*> tops = roots(root);
    for (Node* node : tops) {
        for (int tag : tags) {
            node = node->getChildByTag(tag);
            if (!node)
                break;
        }
        if (node)
            return node;
    }
    return nullptr;
}

bool isShown(const Node* node) {
    return node && node->isRunning() && node->isVisibleInTree();
}

// Measures the node's own content size from its origin; children reaching beyond it do not enlarge
// the box.
Rect worldBox(const Node* node) {
    return node->nodeToWorldTransform().apply(Rect(Point(), node->getContentSize()));
}

FrameCapture capture() {
    return director()->captureFrame();
}

bool saveFrame(const std::string& path) {
    std::error_code error;
    // A bare file name has no parent folder, so nothing is created. An error while creating
    // folders is not reported here; the result is that of savePNG().
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, error);
    return capture().savePNG(path);
}

bool writePNG(const std::string& path, int width, int height, const Color4B& color) {
    FrameCapture picture;
    picture.width = width;
    picture.height = height;
    // Widening the first factor makes the whole product std::size_t, so large pictures do not
    // overflow int. Each pixel takes 4 bytes.
    picture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        picture.rgba[i] = color.r;
        picture.rgba[i + 1] = color.g;
        picture.rgba[i + 2] = color.b;
        picture.rgba[i + 3] = color.a;
    }
    return picture.savePNG(path);
}

bool writePNG(const std::string& path, int width, int height, Color4B (*pixel)(int x, int y)) {
    FrameCapture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color4B c = pixel(x, y);
            // Rows follow each other without padding: with width 10, pixel (3, 2) starts at byte
            // (2 × 10 + 3) × 4 = 92.
            std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    return picture.savePNG(path);
}

}  // namespace test
}  // namespace petal
