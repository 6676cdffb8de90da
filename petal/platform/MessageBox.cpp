/*
 * Logs a message and, when the shared view is open on a real display, also shows it in a dialog
 * that blocks until dismissed.
 */
#include "petal/MessageBox.h"

#include <SDL.h>

#include "petal/GLView.h"
#include "petal/Log.h"

namespace petal {

void messageBox(const char* message, const char* title) {
    message = message ? message : "";
    title = title ? title : "";
    log("%s: %s", title, message);
    GLView* view = GLView::sharedOpenGLView();
    if (view->isOpen() && !view->isOffscreen())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, message, nullptr);
}

}  // namespace petal
