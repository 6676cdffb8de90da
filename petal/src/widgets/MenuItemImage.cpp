/*
 * Builds a menu item from image paths by turning them into sprites and handing the nodes to
 * initWithNormalSprite, which does the remaining setup.
 */
#include "petal/MenuItemImage.h"

#include "petal/Sprite.h"

namespace petal {

namespace {

// An empty path gives null, leaving that state without a node of its own. The normal path skips
// this check and reaches Sprite::create even when empty.
Node* spriteOrNone(const std::string& path) {
    return path.empty() ? nullptr : Sprite::create(path);
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
    auto* item = new MenuItemImage();
    if (item->initWithNormalImage(normal, selected, disabled, std::move(callback))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, MenuCallback callback) {
    return initWithNormalSprite(Sprite::create(normal), spriteOrNone(selected),
                                spriteOrNone(disabled), std::move(callback));
}

}  // namespace petal
