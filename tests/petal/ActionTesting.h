#pragma once

// Shared by the action tests: a node with an opacity, and a running scene holding one.

#include <gtest/gtest.h>

#include <cstdint>

#include "OffscreenTest.h"
#include "petal/Color.h"
#include "petal/Director.h"
#include "petal/Node.h"
#include "petal/RGBAProtocol.h"
#include "petal/Scene.h"

namespace petal::test {

// A node with an opacity and a colour, like a sprite without a picture; counts live instances.
class TintedNode : public Node, public RGBAProtocol {
public:
    static inline int alive = 0;

    static TintedNode* create() { return createAutoreleased<TintedNode>(); }
    TintedNode() { ++alive; }
    ~TintedNode() override { --alive; }

    void setOpacity(std::uint8_t opacity) override { opacity_ = opacity; }
    std::uint8_t getOpacity() const override { return opacity_; }
    void setColor(const Color3B& color) override { color_ = color; }
    const Color3B& getColor() const override { return color_; }

private:
    std::uint8_t opacity_ = 255;
    Color3B color_;
};

// `node` sits in the running scene; `test::frame(dt)` advances the director's clock by dt.
class ActionTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        scene = Scene::create();
        run(scene);
        node = TintedNode::create();
        scene->addChild(node);
    }

    static double now() { return Director::sharedDirector()->getTotalTime(); }

    Scene* scene = nullptr;
    TintedNode* node = nullptr;
};

}  // namespace petal::test
