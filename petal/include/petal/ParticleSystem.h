#pragma once

#include <string>
#include <vector>

#include "petal/BlendFunc.h"
#include "petal/Node.h"
#include "petal/ParticleEmitter.h"
#include "petal/RefPtr.h"
#include "petal/Renderer.h"
#include "petal/Texture2D.h"

namespace petal {

// A node that runs a ParticleEmitter while it is in the running scene.
//
// From a property list (see ParticleDefinition for the keys): the list's source position becomes
// the node's position and its textureFileName is loaded from beside the list; the caller may
// replace the texture. A list that is missing or unreadable gives an empty system (nothing
// emitted), logged once per path. Particles are emitted around the node's origin; the position
// type (free by default) decides whether they stay where they were born when the node moves.
// With auto-removal on, the node removes itself (with clean-up) once its duration is over and
// its last particle has died. Each particle is drawn as a textured square (its size across,
// rotated, tinted by its colour), all in one batch of triangles; without a texture nothing is
// drawn.
class ParticleSystem : public Node {
public:
    static ParticleSystem* create(const std::string& plistPath);
    static ParticleSystem* createWithDefinition(const ParticleDefinition& definition);

    bool init() override;
    bool initWithFile(const std::string& plistPath);
    bool initWithDefinition(const ParticleDefinition& definition);

    ParticleEmitter& getEmitter() { return emitter_; }
    const ParticleEmitter& getEmitter() const { return emitter_; }
    const ParticleDefinition& getDefinition() const { return emitter_.getDefinition(); }

    virtual void setTexture(Texture2D* texture) { texture_ = texture; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendAdditive(bool additive);
    bool isBlendAdditive() const { return blend_ == BlendFunc::additive(); }

    void setDuration(float seconds) { emitter_.setDuration(seconds); }
    float getDuration() const { return emitter_.getDefinition().duration; }
    void setEmissionRate(float perSecond) { emitter_.setEmissionRate(perSecond); }
    float getEmissionRate() const { return emitter_.getEmissionRate(); }
    void setPositionType(PositionType type) { emitter_.setPositionType(type); }
    PositionType getPositionType() const { return emitter_.getPositionType(); }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }

    void stopSystem() { emitter_.stopSystem(); }
    void resetSystem() { emitter_.resetSystem(); }
    bool isActive() const { return emitter_.isActive(); }
    std::size_t getParticleCount() const { return emitter_.getParticleCount(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& worldTransform) override;

protected:
    // The emitter's origin in the space its position type keeps particles in.
    Point currentOrigin() const;

private:
    ParticleEmitter emitter_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
    bool autoRemoveOnFinish_ = false;
    std::vector<Renderer::Vertex> vertices_;
    std::vector<int> indices_;
};

// The usual name of a particle system drawn as quads; the same as ParticleSystem.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plistPath);
    static ParticleSystemQuad* createWithDefinition(const ParticleDefinition& definition);
};

}  // namespace petal
