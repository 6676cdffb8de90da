#pragma once

namespace petal {

// The device keys a game hears: Android's back and menu (Escape / Backspace and F2 on a desktop).
enum class KeypadKey { Back, Menu };

}  // namespace petal
