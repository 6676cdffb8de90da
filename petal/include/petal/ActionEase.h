#pragma once

#include "petal/ActionInterval.h"
#include "petal/RefPtr.h"

namespace petal {

// Easing curves over progress t in [0, 1]; each gives 0 at 0 and 1 at 1. Back curves overshoot
// (or pull back first), elastic ones oscillate with the given period.
namespace easing {
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceIn(float t);
float bounceOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
}  // namespace easing

// Plays another interval action along a curve: the inner action receives curve(t) for the
// progress t. The inner action is retained and stepped only through this one. Each ease's
// reverse plays the reversed inner action along the mirrored curve, which retraces the same
// motion backwards (in <-> out); null when the inner action has no reverse.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    ActionInterval* getInnerAction() const { return inner_.get(); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void releaseKept(const Ref* object) override;

protected:
    virtual float ease(float t) const = 0;

    RefPtr<ActionInterval> inner_;
};

// Power curves: t^rate and its mirrors.
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 2;
};

class EaseIn : public EaseRateAction {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::powerIn(t, rate_); }
};

class EaseOut : public EaseRateAction {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::powerOut(t, rate_); }
};

class EaseInOut : public EaseRateAction {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::powerInOut(t, rate_); }
};

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    EaseBackIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::backIn(t); }
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    EaseBackOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::backOut(t); }
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::backInOut(t); }
};

class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    EaseBounceIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::bounceIn(t); }
};

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    EaseBounceOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::bounceOut(t); }
};

class EaseElastic : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;
    bool init(ActionInterval* action, float period);
    float getPeriod() const { return period_; }

protected:
    float period_ = kDefaultPeriod;
};

class EaseElasticIn : public EaseElastic {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = kDefaultPeriod);
    EaseElasticIn* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::elasticIn(t, period_); }
};

class EaseElasticOut : public EaseElastic {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    EaseElasticOut* clone() const override;
    ActionInterval* reverse() const override;

protected:
    float ease(float t) const override { return easing::elasticOut(t, period_); }
};

}  // namespace petal
