#pragma once

#include <string>

#include "petal/MenuItemSprite.h"

namespace petal {

// A sprite menu item made from picture paths. A picture that cannot be read gives an empty image
// (logged once by the texture cache); the item is still made, with zero size if the normal one is
// missing. An empty selected or disabled path means none.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = std::string(),
                                 MenuCallback callback = MenuCallback());
    template <class T, class M>
    static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                                 void (M::*selector)(Ref*)) {
        return create(normal, selected, std::string(), menuCallback(target, selector));
    }
    template <class T, class M>
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, T* target,
                                 void (M::*selector)(Ref*)) {
        return create(normal, selected, disabled, menuCallback(target, selector));
    }

    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, MenuCallback callback);
};

}  // namespace petal
