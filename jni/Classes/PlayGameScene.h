#pragma once

#include "BaseScene.h"
#include "petal/Array.h"
#include "petal/ObserverPtr.h"
#include "petal/RefPtr.h"
#include "petal/Scene.h"

namespace petal {
class ScrollView;
}  // namespace petal

// The play-game promotion: this game's title card with a play button and, below it, a strip
// scrolling sideways through every listed game that is not installed, each icon over its name.
// An icon's tag is its entry's index in the whole list. Touching an icon records the event and
// opens its market page (behind the parental gate when link-outs are gated); play records its
// event and fades through white to the next scene. When every game is installed only the card
// shows. It never carries the icon banner and ignores the back key.
class PlayGameScene : public BaseScene {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr int kIconMenuZOrder = 2;
    static constexpr int kMinimumSlots = 5;

    // A new engine scene holding the promotion; null if its set-up fails.
    static petal::Scene* scene(petal::Scene* next, petal::Array* list);
    static PlayGameScene* create(petal::Scene* next, petal::Array* list);

    bool init() override;
    void moveToNextScene(petal::Ref* sender = nullptr);
    void gameItemCallBack(petal::Ref* sender);
    void keyBackClicked() override {}

    petal::Array* getList() const { return list; }
    petal::Array* getMenuItems() const { return menuItems; }
    // The strip's scroll view, or null when no icon is shown.
    petal::ScrollView* getScrollView() const { return scrollView; }

private:
    void buildContents();
    void setIconScroll();

    petal::RefPtr<petal::Scene> nextScene;
    petal::RefPtr<petal::Array> list;
    petal::RefPtr<petal::Array> menuItems;
    petal::ObserverPtr<petal::ScrollView> scrollView;  // owned by the scene graph
};
