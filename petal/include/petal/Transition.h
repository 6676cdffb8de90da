#pragma once

#include "petal/Color.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"

namespace petal {

class LayerColor;

// A scene that shows the switch from the running scene to a new one over a duration.
// The director hands it the outgoing scene when it starts. The incoming scene enters (and so its
// actions and schedules run) from the start; the outgoing one exits at the end, when the director
// puts the incoming scene in the transition's place. Touches and keys are off meanwhile.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    bool initWithDuration(float duration, Scene* incoming);

    Scene* getInScene() const { return inScene_.get(); }
    Scene* getOutScene() const { return outScene_.get(); }
    float getDuration() const { return duration_; }
    // 0 at the start, 1 at the end.
    float getProgress() const;
    bool isFinished() const { return finished_; }

    // Called by the director before the transition enters.
    void setOutScene(Scene* outgoing);
    // Jumps to the end (the director does this when another scene replaces an unfinished one).
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;
    void update(float dt) override;

protected:
    // The look at `progress` (0…1); the default shows the incoming scene only.
    virtual void layout(float progress) {}
    virtual void drawScenes(Renderer& renderer, const AffineTransform& parentTransform);

private:
    // Declared in this order so that the incoming scene is let go of first.
    RefPtr<Scene> outScene_;
    RefPtr<Scene> inScene_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    bool outExited_ = false;
};

// The incoming scene slides in from the left (or the right) over the outgoing one, easing out.
class TransitionMoveInL : public TransitionScene {
public:
    static TransitionMoveInL* create(float duration, Scene* scene);

protected:
    void layout(float progress) override;
    virtual float startX() const;
};

class TransitionMoveInR : public TransitionMoveInL {
public:
    static TransitionMoveInR* create(float duration, Scene* scene);

protected:
    float startX() const override;
};

// The outgoing scene fades into a colour over the first half, the incoming one out of it over
// the second.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    static TransitionFade* create(float duration, Scene* scene) {
        return create(duration, scene, Color3B::black());
    }
    bool initWithDuration(float duration, Scene* incoming, const Color3B& color);
    ~TransitionFade() override;

protected:
    void layout(float progress) override;
    void drawScenes(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    RefPtr<LayerColor> curtain_;
    bool showingIncoming_ = false;
};

}  // namespace petal
