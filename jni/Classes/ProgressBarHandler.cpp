/*
 * Builds the bar inside its frame and slides the frame in and out of the room. addTo returns the
 * Parts the other methods take; they keep no state of their own and read the fullness from the
 * bar. A stage runs moveIn, then advance until the bar is full, which calls moveOut.
 */
#include "ProgressBarHandler.h"

#include "Lengths.h"
#include "petal/ActionEase.h"
#include "petal/ActionInterval.h"
#include "petal/ProgressTimer.h"
#include "petal/Sprite.h"

ProgressBarHandler::Parts ProgressBarHandler::addTo(petal::Node* layer, const petal::Rect& room,
                                                    int zOrder) {
    petal::Sprite* frame = petal::Sprite::create(kFramePicture);
    const petal::Size size = frame->getContentSize();
    frame->setPosition(room.getMinX() + size.width, at(room.getMinY() + 0.75 * room.size.height));
    layer->addChild(frame, zOrder);

    petal::ProgressTimer* bar = petal::ProgressTimer::create(petal::Sprite::create(kBarPicture));
    bar->setType(petal::ProgressTimerType::Bar);
    bar->setBarChangeRate(petal::Point(0, 1));
    bar->setMidpoint(petal::Point(0, 0));
    bar->setPosition(at(size.width / 1.965), at(size.height * 0.5));
    frame->addChild(bar);
    bar->setPercentage(0);
    return Parts{frame, bar, room};
}

void ProgressBarHandler::moveIn(const Parts& progress) {
    progress.bar->setPercentage(0);
    // The target comes from the room, not from where the frame is, so repeated slides do not
    // drift: with the room at 0 and a frame 100 wide, x is 100 here and -130 in moveOut.
    const petal::Point place(progress.room.getMinX() + progress.frame->getContentSize().width,
                             progress.frame->getPositionY());
    progress.frame->runAction(
        petal::EaseBounceIn::create(petal::MoveTo::create(kSlideSeconds, place)));
}

void ProgressBarHandler::moveOut(const Parts& progress) {
    const petal::Point away(
        at(progress.room.getMinX() - 1.3 * progress.frame->getContentSize().width),
        progress.frame->getPositionY());
    progress.frame->runAction(
        petal::EaseBounceOut::create(petal::MoveTo::create(kSlideSeconds, away)));
}

void ProgressBarHandler::advance(const Parts& progress, double step) {
    const float percentage = progress.bar->getPercentage();
    // A full bar stops here, so moveOut starts once per filling: from 95, a step of 10 starts it,
    // and later steps do nothing until moveIn empties the bar.
    if (percentage >= 100) {
        return;
    }
    progress.bar->setPercentage(at(percentage + step));
    if (progress.bar->getPercentage() >= 100) {
        moveOut(progress);
    }
}
