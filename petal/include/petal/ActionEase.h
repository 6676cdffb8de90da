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

// How the eases with a parameter take it: power curves a rate (t^rate and its mirrors),
// elastic ones a period (one that is not positive gives the default).
struct EaseRate {
    static constexpr float kDefault = 2;
    static float accept(float rate) { return rate; }
};
struct EasePeriod {
    static constexpr float kDefault = 0.3f;
    static float accept(float period) { return period > 0 ? period : kDefault; }
};

// An ease along a fixed curve; its reverse plays along `Mirror`.
template <float (*Curve)(float), float (*Mirror)(float)>
class EaseAlong final : public ActionEase {
public:
    static EaseAlong* create(ActionInterval* action) {
        return createAutoreleased<EaseAlong>(action);
    }
    EaseAlong* clone() const override { return create(inner_->clone()); }
    ActionInterval* reverse() const override { return easedReverse<EaseAlong<Mirror, Curve>>(); }

protected:
    float ease(float t) const override { return Curve(t); }
};

// An ease along a curve with one parameter, taken as `Parameter` says; its reverse plays along
// `Mirror` with the same parameter.
template <float (*Curve)(float, float), float (*Mirror)(float, float), class Parameter>
class EaseAlongWith final : public ActionEase {
public:
    static EaseAlongWith* create(ActionInterval* action, float parameter = Parameter::kDefault) {
        return createAutoreleased<EaseAlongWith>(action, parameter);
    }
    bool init(ActionInterval* action, float parameter) {
        parameter_ = Parameter::accept(parameter);
        return ActionEase::init(action);
    }
    float getParameter() const { return parameter_; }
    EaseAlongWith* clone() const override { return create(inner_->clone(), parameter_); }
    ActionInterval* reverse() const override {
        return easedReverse<EaseAlongWith<Mirror, Curve, Parameter>>(parameter_);
    }

protected:
    float ease(float t) const override { return Curve(t, parameter_); }

private:
    float parameter_ = Parameter::kDefault;
};

using EaseIn = EaseAlongWith<easing::powerIn, easing::powerOut, EaseRate>;
using EaseOut = EaseAlongWith<easing::powerOut, easing::powerIn, EaseRate>;
using EaseInOut = EaseAlongWith<easing::powerInOut, easing::powerInOut, EaseRate>;
using EaseBackIn = EaseAlong<easing::backIn, easing::backOut>;
using EaseBackOut = EaseAlong<easing::backOut, easing::backIn>;
using EaseBackInOut = EaseAlong<easing::backInOut, easing::backInOut>;
using EaseBounceIn = EaseAlong<easing::bounceIn, easing::bounceOut>;
using EaseBounceOut = EaseAlong<easing::bounceOut, easing::bounceIn>;
using EaseElasticIn = EaseAlongWith<easing::elasticIn, easing::elasticOut, EasePeriod>;
using EaseElasticOut = EaseAlongWith<easing::elasticOut, easing::elasticIn, EasePeriod>;

}  // namespace petal
