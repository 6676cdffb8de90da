/*
 * Connects a particle emitter to the scene: it loads definitions and textures, drives the emitter
 * once per frame and draws the result as one batch of triangles. Parsed lists are shared through a
 * process-wide cache. While the node is on stage, update refreshes the emitter's origin and then
 * advances it; draw later compares that origin with the one stored in each particle. The position
 * type decides which space the origins are measured in, so currentOrigin and draw must agree on
 * it.
 */
#include "petal/ParticleSystem.h"

#include <cmath>
#include <map>
#include <set>

#include "petal/FileUtils.h"
#include "petal/Log.h"
#include "petal/PropertyList.h"
#include "petal/TextureCache.h"

namespace petal {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;

// AffineTransform::apply, inlined for the particle loop.
inline Point transformed(const AffineTransform& t, float x, float y) {
    return Point(t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty);
}

// Rounds to the nearest byte and saturates: 0.5 gives 128, and 1.3 gives 255. The range check is
// needed because converting an out-of-range float to an integer is undefined.
inline std::uint8_t toByte(float component) {
    const float scaled = component * 255.f + 0.5f;
    return scaled <= 0 ? 0 : scaled >= 255 ? 255 : static_cast<std::uint8_t>(scaled);
}

// Parsed lists by path: systems made from one list again and again (a shower per drag) read it
// once. Lists that could not be used are remembered so they are reported only once.
struct DefinitionCache {
    std::map<std::string, ParticleDefinition> loaded;
    std::set<std::string> failed;
};

// Allocated once and never deleted, so the cache outlives static destruction at exit.
DefinitionCache& definitionCache() {
    static DefinitionCache* cache = new DefinitionCache();
    return *cache;
}

// The returned pointer stays valid as further lists are added, because std::map does not move its
// entries. Null means the list could not be used; that path is not tried again, even if the file
// appears later.
const ParticleDefinition* definitionForFile(const std::string& path) {
    DefinitionCache& cache = definitionCache();
    auto found = cache.loaded.find(path);
    if (found != cache.loaded.end()) {
        return &found->second;
    }
    if (cache.failed.count(path) != 0) {
        return nullptr;
    }
    FileUtils* files = FileUtils::sharedFileUtils();
    PropertyList list;
    // Only the missing file is logged here, since loadFromFile logs its own failures.
    if (!files->isFileExist(path)) {
        logWarn("ParticleSystem: %s: no such file", path.c_str());
    } else if (list.loadFromFile(path)) {
        return &cache.loaded.emplace(path, ParticleDefinition::fromPropertyList(list))
                    .first->second;
    }
    cache.failed.insert(path);
    return nullptr;
}

// Keeps the slash: "fx/rain.plist" with "drop.png" gives "fx/drop.png". A list path without a
// slash returns the file name unchanged.
std::string besideList(const std::string& plistPath, const std::string& file) {
    const std::size_t slash = plistPath.find_last_of('/');
    return slash == std::string::npos ? file : plistPath.substr(0, slash + 1) + file;
}

// The result of initWithFile is not checked, so a list that cannot be used still yields a system,
// built from the default definition.
template <class T>
T* createFromFile(const std::string& plistPath) {
    auto* system = new T();
    system->initWithFile(plistPath);
    system->autorelease();
    return system;
}

template <class T>
T* createFromDefinition(const ParticleDefinition& definition) {
    auto* system = new T();
    system->initWithDefinition(definition);
    system->autorelease();
    return system;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistPath) {
    return createFromFile<ParticleSystem>(plistPath);
}

ParticleSystem* ParticleSystem::createWithDefinition(const ParticleDefinition& definition) {
    return createFromDefinition<ParticleSystem>(definition);
}

bool ParticleSystem::init() {
    return initWithDefinition(ParticleDefinition());
}

bool ParticleSystem::initWithDefinition(const ParticleDefinition& definition) {
    if (!Node::init()) {
        return false;
    }
    emitter_.setDefinition(definition);
    // Clears particles and elapsed time, so initialising again does not carry over the previous
    // definition's state.
    emitter_.resetSystem();
    blend_ = definition.blendFunc();
    return true;
}

bool ParticleSystem::initWithFile(const std::string& plistPath) {
    const ParticleDefinition* definition = definitionForFile(plistPath);
    if (definition == nullptr) {
        return initWithDefinition(ParticleDefinition());
    }
    initWithDefinition(*definition);
    setPosition(definition->sourcePosition);
    const std::string& textureName = definition->textureFileName;
    if (!textureName.empty() && !FileUtils::isResourceName(textureName)) {
        logWarn("ParticleSystem: %s: refusing the texture \"%s\" outside the list's folder",
                plistPath.c_str(), textureName.c_str());
    } else if (!textureName.empty()) {
        std::string texturePath = besideList(plistPath, textureName);
        TextureCache* textures = TextureCache::sharedTextureCache();
        // The texture beside the list is preferred. The bare name is used only when the first is
        // absent and the second exists; when neither does, the path beside the list is still
        // passed on.
        if (!FileUtils::sharedFileUtils()->isFileExist(texturePath) &&
            FileUtils::sharedFileUtils()->isFileExist(textureName)) {
            texturePath = textureName;
        }
        setTexture(textures->addImage(texturePath));
    }
    return true;
}

void ParticleSystem::setBlendAdditive(bool additive) {
    blend_ = additive ? BlendFunc::additive() : BlendFunc::normal();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // draw reads the emitter's origin too, so it has to be right even before the first update.
    emitter_.setOrigin(currentOrigin());
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// Free origins are in world space and Relative ones in the parent's space. Grouped particles
// ignore the origin, so a zero point will do.
Point ParticleSystem::currentOrigin() const {
    switch (emitter_.getPositionType()) {
        case PositionType::Free:
            return convertToWorldSpace(Point());
        case PositionType::Relative:
            return getPosition();
        case PositionType::Grouped:
            break;
    }
    return Point();
}

void ParticleSystem::update(float dt) {
    // Must precede the emitter's update, because particles born there are stamped with this
    // origin.
    emitter_.setOrigin(currentOrigin());
    emitter_.update(dt);
    // Kept as the last step: leaving the parent may destroy this object, so no member may be
    // touched afterwards.
    if (autoRemoveOnFinish_ && emitter_.isFinished() && getParent() != nullptr) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistPath) {
    return createFromFile<ParticleSystemQuad>(plistPath);
}

ParticleSystemQuad* ParticleSystemQuad::createWithDefinition(const ParticleDefinition& definition) {
    return createFromDefinition<ParticleSystemQuad>(definition);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& worldTransform) {
    Texture2D* texture = getTexture();
    const auto& particles = getEmitter().getParticles();
    if (texture == nullptr || particles.empty()) {
        return;
    }
    // Sized for the case where every particle is visible and trimmed after the loop. The buffers
    // are members, so their memory is reused between frames.
    vertices_.resize(particles.size() * 4);
    indices_.resize(particles.size() * 6);
    const ParticleEmitter& emitter = getEmitter();
    const bool shifted = emitter.getPositionType() != PositionType::Grouped;
    // Brings a shift from the space of the origins into the node's own space. The Grouped case
    // also lands on the second branch, but the result goes unused there.
    const AffineTransform toNode = emitter.getPositionType() == PositionType::Free
                                       ? worldToNodeTransform()
                                       : parentToNodeTransform();
    const Point origin = emitter.getOrigin();
    const AffineTransform& t = worldTransform;
    static const Point texCoords[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    std::size_t used = 0;
    for (const ParticleEmitter::Particle& p : particles) {
        if (p.size <= 0 || p.color.a <= 0) {
            continue;
        }
        Point centre = p.position;
        if (shifted && p.bornAtOrigin != origin) {
            const Point shift = p.bornAtOrigin - origin;
            // Only the linear part of the transform is applied, since a shift is a direction and
            // must not pick up the translation.
            centre += Point(toNode.a * shift.x + toNode.c * shift.y,
                            toNode.b * shift.x + toNode.d * shift.y);
        }
        // Half the square's sides along its own x and y axes (clockwise rotation), in the world.
        float across = p.size / 2, up = 0;
        if (p.rotation != 0) {
            const float radians = p.rotation * kRadiansPerDegree;
            // Computed before across is overwritten, as both need the unrotated half size. For
            // size 10 turned by 90 degrees, up is -5 and across about 0, so the square's x axis
            // points down.
            up = -across * std::sin(radians);
            across *= std::cos(radians);
        }
        const Point side(t.a * across + t.c * up, t.b * across + t.d * up);
        // The square's y axis is its x axis (across, up) turned a quarter, which is (-up, across)
        // before the world transform.
        const Point rise(t.a * -up + t.c * across, t.b * -up + t.d * across);
        const Point middle = transformed(t, centre.x, centre.y);
        const Color4B color(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                            toByte(p.color.a));
        Renderer::Vertex* quad = &vertices_[used * 4];
        // Corners run bottom left, bottom right, top right, top left, in step with texCoords,
        // where 1 is the bottom of the picture.
        quad[0].position = middle - side - rise;
        quad[1].position = middle + side - rise;
        quad[2].position = middle + side + rise;
        quad[3].position = middle - side + rise;
        for (int corner = 0; corner < 4; ++corner) {
            quad[corner].texCoord = texCoords[corner];
            quad[corner].color = color;
        }
        int* index = &indices_[used * 6];
        // Counts drawn squares, not particles, so skipped ones leave no gaps. The two triangles
        // share the diagonal from corner 0 to corner 2.
        const int first = static_cast<int>(used * 4);
        index[0] = first;
        index[1] = first + 1;
        index[2] = first + 2;
        index[3] = first;
        index[4] = first + 2;
        index[5] = first + 3;
        ++used;
    }
    vertices_.resize(used * 4);
    indices_.resize(used * 6);
    if (used > 0) {
        renderer.drawTriangles(texture, vertices_, indices_, getBlendFunc());
    }
}

}  // namespace petal
