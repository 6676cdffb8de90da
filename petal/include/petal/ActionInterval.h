#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "petal/Action.h"
#include "petal/Geometry.h"
#include "petal/RefPtr.h"

namespace petal {

// An action spread over its duration. Each step adds dt to the elapsed time (the first step
// included, so a one-second action run before a frame of 1 s ends on that frame) and applies
// the progress elapsed / duration, capped at 1. A zero duration finishes on the first step.
// Times within kTimeTolerance of an end count as reaching it, so frames whose float lengths add
// up to a hair less still finish. "To" actions read the node's state when they start; "By"
// actions add to it.
class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double kTimeTolerance = 1e-5;

    bool initWithDuration(float duration);
    double getElapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    double elapsed_ = 0;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool init(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    Point delta_;
    Point start_;
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Point& position);
    bool init(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Point end_;
    Point start_;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

private:
    float endX_ = 1, endY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the scale; the reverse divides it (none for a zero factor).
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    float factorX_ = 1, factorY_ = 1;
    float startX_ = 1, startY_ = 1;
};

// Turns to an angle (degrees, clockwise) the shorter way round. It starts from the angle that
// looks like the node's current one within half a turn of the target, and ends exactly on the
// target.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    bool init(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float end_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    bool init(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float angle_ = 0;
    float start_ = 0;
};

// Opacity changes act on nodes implementing RGBAProtocol; on other nodes they change nothing
// but still take their time. Opacities are rounded to the nearest step and kept in 0-255.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

private:
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

// From 0 to 255, whatever the opacity was.
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
};

// From 255 to 0, whatever the opacity was.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float t) override;
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
};

// Hides and shows the node `times` times (each blink starts hidden), then restores the
// visibility it had when the blink started; stopping it early restores it too.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned times);
    bool init(float duration, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    unsigned times_ = 1;
    bool originalVisible_ = true;
};

// Moves by `delta` while hopping `jumps` times with parabolic arcs of `height`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned jumps);
    bool init(float duration, const Point& delta, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Point delta_;
    Point start_;
    float height_ = 0;
    unsigned jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned jumps);
    bool init(float duration, const Point& position, float height, unsigned jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpBy* reverse() const override { return nullptr; }

private:
    Point end_;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// Runs its actions one after the other. Each starts when the previous one has finished, from
// the node's state at that moment. One step may cover several of them: each one passed is
// finished in order, so instant actions (callbacks) inside run in order on the frame their
// time is reached. The same action object may appear more than once.
class Sequence : public ActionInterval {
public:
    // Actions in order; null entries are skipped (as by every variadic create), so
    // `create(a, b, nullptr)` also works. Null when no action is left.
    template <class... Actions, class = std::enable_if_t<(
                                    std::is_convertible<Actions, FiniteTimeAction*>::value && ...)>>
    static Sequence* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void releaseKept(const Ref* object) override;
    Sequence* clone() const override;
    // The reversed actions in reverse order; null if one of them has no reverse.
    Sequence* reverse() const override;

private:
    void finishCurrent();

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions together; it lasts as long as the longest. Shorter ones end on their own
// time and stay ended. `create` takes a list like Sequence's, skipping nulls.
class Spawn : public ActionInterval {
public:
    template <class... Actions, class = std::enable_if_t<(
                                    std::is_convertible<Actions, FiniteTimeAction*>::value && ...)>>
    static Spawn* create(Actions... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void releaseKept(const Ref* object) override;
    Spawn* clone() const override;
    // Each action reversed, the shorter ones delayed so that all end together.
    Spawn* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row, restarting it from the node's state each time; a
// step that spans several runs finishes each of them in order.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    void releaseKept(const Ref* object) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;
};

// Runs an action again and again and never finishes; time left over at the end of a run goes
// into the next.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    void releaseKept(const Ref* object) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    void restartInner();

    RefPtr<ActionInterval> inner_;
};

}  // namespace petal
