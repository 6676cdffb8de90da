/*
 * Puts a sum or a subtraction between a touch and an action. runGuarded runs the action at once or
 * adds a gate to the running scene. init builds the panel, then the keypad, then the question, and
 * that order matters because the later parts are children of the panel. Number keys edit the
 * answer label, whose text is the typed answer itself, and Done compares it with the correct one.
 * Done, Cancel and the back key all lead to removeFromParentWithAnimation. The gates share one
 * switch, one random generator and one pointer to the waiting gate.
 */
#include "KiwoParentalGateX.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "Lengths.h"
#include "VeloraSettings.h"
#include "petal/ActionEase.h"
#include "petal/ActionInstant.h"
#include "petal/ActionInterval.h"
#include "petal/Director.h"
#include "petal/LabelTTF.h"
#include "petal/MenuItemImage.h"
#include "petal/Scene.h"
#include "petal/Sprite.h"

namespace {

// Periods of the elastic swing on arrival and on leaving; the length of the moves is set by
// kDropSeconds and kLeaveSeconds.
constexpr float kDropPeriod = 0.5f;
constexpr float kLeavePeriod = 1.5f;
// The share of its height the gate drops by: it comes to rest that much below the window's top.
constexpr float kDropShare = 0.95f;
constexpr unsigned kResultBlinks = 3;
// Enough for the largest possible answer, 99 + 50 = 149.
constexpr int kMaxDigits = 3;
constexpr int kMenuZOrder = 1;

const petal::Color3B kRed(255, 0, 0);
// The result's red and green, dark enough to read on the pale panel (contrast above 4.5:1).
const petal::Color3B kFailedRed(198, 40, 40);
const petal::Color3B kPassedGreen(30, 120, 55);
const petal::Color3B kBlack(0, 0, 0);

// Starts from the build's setting. A change through setLinkOutsGated counts for later runGuarded
// calls; a gate already up stays.
bool linkOutsGated = VeloraSettings::kGateLinkOuts;
// The gate runGuarded put up that is still waiting for an answer, if any.
KiwoParentalGateX* waitingGate = nullptr;

std::mt19937& questionGenerator() {
    // Seeded from the random device on first use. seedQuestions reseeds this same generator, which
    // makes the questions that follow repeatable.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::string decimal(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}  // namespace

// ---- putting a gate in front of an action

KiwoParentalGateX* KiwoParentalGateX::runGuarded(Callback action) {
    // A null result has two meanings: with gating off the action has already run, while without a
    // running scene it is dropped and does not run.
    if (!linkOutsGated) {
        if (action) {
            action();
        }
        return nullptr;
    }
    petal::Scene* scene = petal::Director::sharedDirector()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    // A new request replaces a gate still waiting for an answer, and the earlier action is dropped
    // with it. A gate already answered is no longer in waitingGate and is left to finish its exit.
    if (KiwoParentalGateX* earlier = waitingGate) {
        waitingGate = nullptr;
        earlier->removeFromParent();
    }
    KiwoParentalGateX* gate = create(std::move(action), Callback());
    if (gate == nullptr) {
        return nullptr;
    }
    scene->addChild(gate, kZOrder);
    // This pointer does not own the gate. It is cleared on an answer, in onExit and in the
    // destructor, so it cannot outlive the gate it points to.
    waitingGate = gate;
    return gate;
}

void KiwoParentalGateX::setLinkOutsGated(bool gated) {
    linkOutsGated = gated;
}

bool KiwoParentalGateX::areLinkOutsGated() {
    return linkOutsGated;
}

void KiwoParentalGateX::seedQuestions(std::uint32_t seed) {
    questionGenerator().seed(seed);
}

// ---- building the gate

KiwoParentalGateX* KiwoParentalGateX::create(Callback done, Callback cancel) {
    return petal::createAutoreleased<KiwoParentalGateX>(std::move(done), std::move(cancel));
}

bool KiwoParentalGateX::init(Callback done, Callback cancel) {
    if (!petal::Layer::init()) {
        return false;
    }
    doneCallback = std::move(done);
    cancelCallback = std::move(cancel);
    digitCount = 0;
    window = petal::Director::sharedDirector()->getWinSize();
    setBackground();
    setKeypad();
    setCase();
    setTouchMode(petal::TouchMode::OneByOne);
    // Touches and keys the gate takes are swallowed, so the scene behind it does not react to them
    // as well.
    setSwallowsTouches(true);
    setTouchPriority(kModalTouchPriority);
    setTouchEnabled(true);
    setSwallowsKeys(true);
    setKeypadEnabled(true);
    return true;
}

float KiwoParentalGateX::scaled(float size) const {
    // Font sizes are divided by the content scale factor to keep step with the pictures: 50 at a
    // factor of 2 becomes 25.
    return size / petal::Director::sharedDirector()->getContentScaleFactor();
}

void KiwoParentalGateX::setBackground() {
    background = petal::Sprite::create(kPanelPicture);
    background->setPosition(at(0.5 * window.width), at(0.5 * window.height));
    addChild(background);
    const petal::Size panel = background->getContentSize();
    petal::Sprite* icon = petal::Sprite::create(kIconPicture);
    icon->setPosition(at(0.6 * icon->getContentSize().width), at(0.9 * panel.height));
    icon->setScale(0.65f);
    background->addChild(icon);
}

// The label is a child of the key and moves with it. The caller still has to place the key and,
// for a digit, set its tag.
petal::MenuItemImage* KiwoParentalGateX::makeKey(const char* text, float fontSize,
                                                 void (KiwoParentalGateX::*press)(petal::Ref*)) {
    petal::MenuItemImage* key =
        petal::MenuItemImage::create(kKeyPicture, kKeyPressedPicture, this, press);
    petal::LabelTTF* label = petal::LabelTTF::create(text, kFont, scaled(fontSize));
    const petal::Size size = key->getContentSize();
    label->setPosition(at(0.5 * size.width), at(0.5 * size.height));
    key->addChild(label);
    return key;
}

// Keys 1–9 in three rows (1 2 3 at the top), 0 centred beneath them; Cancel and Done at the
// base's lower corners.
void KiwoParentalGateX::setKeypad() {
    const petal::Size panel = background->getContentSize();
    keypad = petal::Sprite::create(kKeypadPicture);
    const petal::Size base = keypad->getContentSize();
    // Half its own height up, so the keypad's lower edge lies on the panel's.
    keypad->setPosition(at(0.5 * panel.width), at(0.5 * base.height));
    background->addChild(keypad);

    keys = petal::Array::createWithCapacity(10);
    petal::MenuItemImage* zero = makeKey("0", 35, &KiwoParentalGateX::numericBtnCallback);
    const petal::Size key = zero->getContentSize();
    zero->setTag(0);
    zero->setPosition(at(0.5 * base.width), at(0.8 * key.height));
    // Zero goes in first so that a key's index in the array equals its digit; getKey relies on
    // this.
    keys->addObject(zero);
    int column = 0;
    // Rows count upwards from the bottom, so 1 2 3 start in row 3. Digit 5 falls in column 1, row
    // 2: with keys 40 by 20 its centre is x = 36 + 49 = 85, y = 15 + 52 = 67.
    int row = 3;
    for (int digit = 1; digit <= 9; ++digit) {
        petal::MenuItemImage* item =
            makeKey(decimal(digit).c_str(), 35, &KiwoParentalGateX::numericBtnCallback);
        // The tag carries the digit to numericBtnCallback, which does not read the label.
        item->setTag(digit);
        item->setPosition(at(0.9 * key.width + 1.225 * key.width * column),
                          at(0.75 * key.height + 1.3 * key.height * row));
        keys->addObject(item);
        if (digit % 3 != 0) {
            ++column;
        } else {
            column = 0;
            --row;
        }
    }
    keyMenu = petal::Menu::createWithArray(keys.get());
    keyMenu->setPosition(0, 0);
    keyMenu->setTouchPriority(kTouchPriority);
    keypad->addChild(keyMenu, kMenuZOrder);

    cancelKey = makeKey("Cancel", 18, &KiwoParentalGateX::removeFromParentWithAnimation);
    const petal::Size cancel = cancelKey->getContentSize();
    cancelKey->setPosition(at(0.9 * cancel.width), at(0.8 * cancel.height));
    doneKey = makeKey("Done", 25, &KiwoParentalGateX::doneBtnCallback);
    // Placed by the size of Cancel to mirror it: on a base 400 wide with keys 50 wide, Cancel is
    // at 45 and Done at 354.5.
    doneKey->setPosition(at(base.width - 0.91 * cancel.width), at(0.8 * cancel.height));
    actionMenu = petal::Menu::create(cancelKey, doneKey, nullptr);
    actionMenu->setPosition(0, 0);
    actionMenu->setTouchPriority(kTouchPriority);
    keypad->addChild(actionMenu, kMenuZOrder);
}

petal::MenuItemImage* KiwoParentalGateX::getKey(int digit) const {
    if (digit < 0 || digit > 9) {
        return nullptr;
    }
    return static_cast<petal::MenuItemImage*>(keys->objectAtIndex(static_cast<std::size_t>(digit)));
}

// ---- the question

void KiwoParentalGateX::setCase() {
    std::mt19937& generator = questionGenerator();
    // Drawn in separate statements because C++ leaves the order in which arguments are evaluated
    // open; drawn inside the call, one seed could give different questions.
    const std::uint32_t first = generator();
    const std::uint32_t second = generator();
    const std::uint32_t third = generator();
    setCase(first, second, third);
}

void KiwoParentalGateX::setCase(std::uint32_t operationValue, std::uint32_t firstValue,
                                std::uint32_t secondValue) {
    // The low bit picks the sum (0) or the difference (1); the operands come out as 1 to 99 and 1
    // to 50. The values 0, 41 and 7 give 42 + 8 = 50.
    operation = static_cast<int>(operationValue & 1u);
    int a = static_cast<int>(firstValue % 99) + 1;
    int b = static_cast<int>(secondValue % 50) + 1;
    char question[32];
    if (operation == 0) {
        correctAnswer = a + b;
        std::snprintf(question, sizeof question, "%d + %d =", a, b);
    } else {
        // The larger number goes first because the keypad has no minus sign: 12 and 30 become 30 -
        // 12 = 18. Equal numbers give 0, which the untouched label already shows.
        if (a < b) {
            std::swap(a, b);
        }
        correctAnswer = a - b;
        std::snprintf(question, sizeof question, "%d - %d =", a, b);
    }

    const petal::Size panel = background->getContentSize();
    // The labels and the box are made on the first call; a later call changes the texts and clears
    // what was typed.
    if (questionLabel == nullptr) {
        questionLabel = petal::LabelTTF::create(question, kFont, scaled(50));
        questionLabel->setColor(kRed);
        questionLabel->setPosition(at(0.3 * panel.width), at(0.62 * panel.height));
        background->addChild(questionLabel);
    } else {
        questionLabel->setString(question);
    }
    if (editBox == nullptr) {
        editBox = petal::Sprite::create(kEditBoxPicture);
        editBox->setPosition(at(0.7 * panel.width), at(0.62 * panel.height));
        background->addChild(editBox);
        answerLabel = petal::LabelTTF::create("0", kFont, scaled(35));
        answerLabel->setColor(kBlack);
        const petal::Size box = editBox->getContentSize();
        answerLabel->setPosition(at(0.5 * box.width), at(0.5 * box.height));
        editBox->addChild(answerLabel);
    }
    answerLabel->setString("0");
    digitCount = 0;
}

// ---- answering

void KiwoParentalGateX::numericBtnCallback(petal::Ref* sender) {
    auto* key = dynamic_cast<petal::Node*>(sender);
    if (key == nullptr || digitCount >= kMaxDigits) {
        return;
    }
    const int digit = key->getTag();
    // A lone "0" stands for nothing typed yet. Zeros pressed then are not counted, and the first
    // other digit replaces it: 0, 4, 2 gives "42" with digitCount 2.
    if (answerLabel->getString() == "0") {
        if (digit == 0) {
            return;
        }
        answerLabel->setString(decimal(digit));
    } else {
        answerLabel->setString(answerLabel->getString() + decimal(digit));
    }
    ++digitCount;
}

void KiwoParentalGateX::doneBtnCallback(petal::Ref*) {
    // Answering is closed and the result is put up before the action runs, since the action may
    // remove the gate.
    stopAnswering();
    // Comparing as text works because neither side has leading zeros.
    const bool passed = answerLabel->getString() == decimal(correctAnswer);
    showResult(passed);
    // A copy: the guarded action may remove the gate and with it the callback.
    if (Callback done = passed ? doneCallback : Callback()) {
        done();
    }
}

void KiwoParentalGateX::showResult(bool passed) {
    const petal::Size panel = background->getContentSize();
    petal::LabelTTF* result =
        petal::LabelTTF::create(passed ? kPassedText : kFailedText, kFont, scaled(35));
    result->setColor(passed ? kPassedGreen : kFailedRed);
    result->setPosition(at(0.5 * panel.width), at(0.74 * panel.height));
    background->addChild(result);
    // Right or wrong, the gate leaves by itself once the result has blinked.
    result->runAction(petal::Sequence::create(
        petal::Blink::create(kResultSeconds, kResultBlinks),
        petal::CallFunc::create([this] { removeFromParentWithAnimation(nullptr); }, this),
        nullptr));
}

// The gate answers once: a second Done would run the guarded action again, a second Cancel
// would report the closing twice.
void KiwoParentalGateX::stopAnswering() {
    // May run more than once for a gate: after Done it runs again when the gate leaves, and
    // changes nothing then.
    keyMenu->setEnabled(false);
    actionMenu->setEnabled(false);
    forgetIfWaiting();
}

// ---- coming and going

void KiwoParentalGateX::onEnter() {
    petal::Layer::onEnter();
    // The drop is relative, so the start must be set first. With window and layer both 1000 high,
    // the gate starts at 1000 and rests at 50.
    setPosition(0, window.height);
    runAction(petal::EaseElasticOut::create(
        petal::MoveBy::create(kDropSeconds, petal::Point(0, -kDropShare * getContentSize().height)),
        kDropPeriod));
}

bool KiwoParentalGateX::touchBegan(petal::Touch*) {
    return true;
}

void KiwoParentalGateX::keyBackClicked() {
    // The back key acts as Cancel while the question is open. The menu's enabled flag doubles as
    // the sign that no answer has been given, so the key does nothing during the result or the
    // exit.
    if (actionMenu->isEnabled()) {
        removeFromParentWithAnimation(nullptr);
    }
}

void KiwoParentalGateX::onExit() {
    // Covers a gate that goes without an answer, such as when its scene is replaced.
    forgetIfWaiting();
    petal::Layer::onExit();
}

KiwoParentalGateX::~KiwoParentalGateX() {
    forgetIfWaiting();
}

void KiwoParentalGateX::forgetIfWaiting() {
    // An older gate on its way out must not clear the pointer to a newer one.
    if (waitingGate == this) {
        waitingGate = nullptr;
    }
}

// 1.5 panel heights, or more where that would leave the panel's lower edge in a tall window.
void KiwoParentalGateX::removeFromParentWithAnimation(petal::Ref*) {
    stopAnswering();
    const float panelHeight = background->getContentSize().height;
    const float restY = window.height - kDropShare * getContentSize().height;
    const float lowerEdgeAtRest = restY + background->getPositionY() - 0.5f * panelHeight;
    // With window and layer 1000 high and a centred panel 400 high, the lower edge rests at 50 +
    // 500 - 200 = 350. The rise is then the larger of 600 and 650, so 650.
    const float rise = std::max(1.5f * panelHeight, window.height - lowerEdgeAtRest);
    runAction(petal::Sequence::create(
        petal::EaseElasticOut::create(petal::MoveBy::create(kLeaveSeconds, petal::Point(0, rise)),
                                      kLeavePeriod),
        petal::CallFunc::create([this] { removeFromParent(); }, this), nullptr));
    // Called as the exit starts, not when it is over, and after a right or wrong answer as well as
    // after Cancel. The copy keeps the callback alive if it removes the gate.
    if (Callback cancel = cancelCallback) {
        cancel();
    }
}
