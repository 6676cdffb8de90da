#pragma once

#include "petal/Layer.h"
#include "petal/Scene.h"
#include "petal/Texture2D.h"

namespace petal {
namespace demo {

// Petal's own demo: a garden by day and by night, petals drifting and spinning, a burst of
// petals wherever it is touched, and the two scenes taking turns through the engine's
// transitions. The back key ends it.
class GardenLayer : public Layer {
public:
    static Scene* scene(bool night);
    static GardenLayer* create(bool night);
    bool init(bool night);

    void touchesBegan(const TouchSet& touches) override;
    void keyBackClicked() override;

private:
    // The base classes' init stays out of reach: only the configured init above is called.
    using Layer::init;
    void addSky();
    void addPetals();
    void addFlower(float x, float height, float delay);
    void burst(const Point& where);
    void showOtherScene(float);

    bool night_ = false;
};

// Soft round and petal-shaped pictures made in memory.
Texture2D* discTexture();
Texture2D* petalTexture();

}  // namespace demo
}  // namespace petal
