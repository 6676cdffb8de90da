#pragma once

namespace petal {

// Tells the user something. Always logs "title: message"; with a desktop window it also shows a
// dialog. Off-screen it never blocks.
void messageBox(const char* message, const char* title);

}  // namespace petal
