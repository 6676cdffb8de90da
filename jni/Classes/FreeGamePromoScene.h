#pragma once

#include "BaseScene.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"

// The free-game promotion: this game's title card with a play button over a notice that more
// games are coming. Play records its event and fades through white to the next scene. It never
// carries the icon banner and ignores the back key.
class FreeGamePromoScene : public BaseScene {
public:
    static constexpr const char* kNotice = "Promotion Coming soon....";
    static constexpr float kFadeSeconds = 0.5f;

    // A new engine scene holding the promotion; null if its set-up fails.
    static petal::Scene* scene(petal::Scene* next);
    static FreeGamePromoScene* create(petal::Scene* next);

    bool init() override;
    void moveToNextScene(petal::Ref* sender = nullptr);
    void keyBackClicked() override {}

private:
    void setPromoText();

    petal::RefPtr<petal::Scene> nextScene;
};
