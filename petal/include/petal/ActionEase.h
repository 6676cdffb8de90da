#pragma once

#include "petal/ActionInterval.h"
#include "petal/RefPtr.h"

namespace petal {

// Easing curves over progress t in [0, 1]; each gives 0 at 0 and 1 at 1. Back curves overshoot
// (or pull back first), elastic ones oscillate with the given period. rateOut, t^(1/rate), is
// the soft stop of the scene transitions.
namespace easing {
float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);
float rateOut(float t, float rate);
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
    // The reversed inner action eased by `Ease` (made with `parameters`); null when the inner
    // action has no reverse.
    template <class Ease, class... Parameters>
    ActionInterval* easedReverse(Parameters... parameters) const {
        ActionInterval* backwards = inner_->reverse();
        return backwards ? Ease::create(backwards, parameters...) : nullptr;
    }

    RefPtr<ActionInterval> inner_;
};

// The curves eases play, each naming its mirror: the curve of its reverse.
namespace curves {
struct BackIn;
struct BackOut;
struct BackInOut;
struct BounceIn;
struct BounceOut;
struct PowerIn;
struct PowerOut;
struct PowerInOut;
struct ElasticIn;
struct ElasticOut;

// Power curves take a rate (t^rate and its mirrors), elastic ones a period (a period that is not
// positive gives the default).
struct PowerCurve {
    static constexpr float kDefault = 2;
    static float accept(float rate) { return rate; }
};
struct ElasticCurve {
    static constexpr float kDefault = 0.3f;
    static float accept(float period) { return period > 0 ? period : kDefault; }
};

struct BackIn {
    using Mirror = BackOut;
    static float at(float t) { return easing::backIn(t); }
};
struct BackOut {
    using Mirror = BackIn;
    static float at(float t) { return easing::backOut(t); }
};
struct BackInOut {
    using Mirror = BackInOut;
    static float at(float t) { return easing::backInOut(t); }
};
struct BounceIn {
    using Mirror = BounceOut;
    static float at(float t) { return easing::bounceIn(t); }
};
struct BounceOut {
    using Mirror = BounceIn;
    static float at(float t) { return easing::bounceOut(t); }
};
struct PowerIn : PowerCurve {
    using Mirror = PowerOut;
    static float at(float t, float rate) { return easing::powerIn(t, rate); }
};
struct PowerOut : PowerCurve {
    using Mirror = PowerIn;
    static float at(float t, float rate) { return easing::powerOut(t, rate); }
};
struct PowerInOut : PowerCurve {
    using Mirror = PowerInOut;
    static float at(float t, float rate) { return easing::powerInOut(t, rate); }
};
struct ElasticIn : ElasticCurve {
    using Mirror = ElasticOut;
    static float at(float t, float period) { return easing::elasticIn(t, period); }
};
struct ElasticOut : ElasticCurve {
    using Mirror = ElasticIn;
    static float at(float t, float period) { return easing::elasticOut(t, period); }
};
}  // namespace curves

// An ease along a fixed curve.
template <class Curve>
class EaseAlong final : public ActionEase {
public:
    static EaseAlong* create(ActionInterval* action) {
        return createAutoreleased<EaseAlong>(action);
    }
    EaseAlong* clone() const override { return create(inner_->clone()); }
    ActionInterval* reverse() const override {
        return easedReverse<EaseAlong<typename Curve::Mirror>>();
    }

protected:
    float ease(float t) const override { return Curve::at(t); }
};

// An ease along a curve with one parameter: a power curve's rate, an elastic curve's period.
template <class Curve>
class EaseAlongWith final : public ActionEase {
public:
    static EaseAlongWith* create(ActionInterval* action, float parameter = Curve::kDefault) {
        return createAutoreleased<EaseAlongWith>(action, parameter);
    }
    bool init(ActionInterval* action, float parameter) {
        parameter_ = Curve::accept(parameter);
        return ActionEase::init(action);
    }
    float getParameter() const { return parameter_; }
    EaseAlongWith* clone() const override { return create(inner_->clone(), parameter_); }
    ActionInterval* reverse() const override {
        return easedReverse<EaseAlongWith<typename Curve::Mirror>>(parameter_);
    }

protected:
    float ease(float t) const override { return Curve::at(t, parameter_); }

private:
    float parameter_ = Curve::kDefault;
};

using EaseIn = EaseAlongWith<curves::PowerIn>;
using EaseOut = EaseAlongWith<curves::PowerOut>;
using EaseInOut = EaseAlongWith<curves::PowerInOut>;
using EaseBackIn = EaseAlong<curves::BackIn>;
using EaseBackOut = EaseAlong<curves::BackOut>;
using EaseBackInOut = EaseAlong<curves::BackInOut>;
using EaseBounceIn = EaseAlong<curves::BounceIn>;
using EaseBounceOut = EaseAlong<curves::BounceOut>;
using EaseElasticIn = EaseAlongWith<curves::ElasticIn>;
using EaseElasticOut = EaseAlongWith<curves::ElasticOut>;

}  // namespace petal
