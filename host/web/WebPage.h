#pragma once

#include <chrono>
#include <string>

// What the web host asks of the page it runs in (JavaScript through emscripten). Calls that
// wait hand the browser its event loop meanwhile (they need an asyncified build).
namespace webpage {

// The page's query string, with its leading '?'; "" when it has none.
std::string queryString();
// The viewport in device pixels (CSS pixels times the device's pixel ratio).
void viewportSize(int& width, int& height);
// Mounts the browser's persistent storage (IndexedDB) at `folder` and waits until what an
// earlier visit stored is there. From then on every file written under it is stored within a
// frame (see waitForNextFrame).
void mountPersistentFolder(const std::string& folder);
// Fetches `url` from the page's origin into the file `path`; false when it cannot.
bool fetchToFile(const std::string& url, const std::string& path);
// Sizes the canvas to the game's frame (in device pixels) and fits it into the viewport.
void fitCanvas(int width, int height);
// Stores what changed under the persistent folder, then waits for the browser's next
// animation frame (a tenth of a second at most, so that a hidden page still runs), or when not
// `paced` only lets the browser run what it has queued.
void waitForNextFrame(bool paced);
// Hands the browser its event loop until every HTTP request sent has completed, or `bound`
// passes; true when none is left.
bool waitForTransfers(std::chrono::milliseconds bound);
// Tells the page (and a test driving it) that the host has finished with `status`.
void reportExit(int status);

}  // namespace webpage
