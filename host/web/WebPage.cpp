/*
 * Connects the web host to the browser: small JavaScript functions do the work and the webpage
 * functions wrap them for C++. Mounting the persistent folder wraps the file system's calls so
 * that changes set a dirty flag, and the wait for the next frame reads that flag and starts the
 * store. Mounting therefore comes before the writes that are to be kept, and storing depends on
 * frames continuing to be waited for. The asynchronous functions suspend the C++ caller while the
 * browser runs.
 */
#include "WebPage.h"

#include <emscripten.h>

#include <cstdlib>

#include "petal/HttpClient.h"

namespace {

// The text is copied to the C heap, sized in UTF-8 bytes plus the terminator, and the caller has
// to free it.
EM_JS(char*, velora_query_string, (), {
    var text = window.location.search || "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(int, velora_viewport_width, (),
      { return Math.round(window.innerWidth * (window.devicePixelRatio || 1)); });

EM_JS(int, velora_viewport_height, (),
      { return Math.round(window.innerHeight * (window.devicePixelRatio || 1)); });

// Every file written, renamed or removed under the folder marks it changed; the next frame
// stores it.
EM_ASYNC_JS(void, velora_mount_persistent, (const char* folderText), {
    var folder = UTF8ToString(folderText);
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    await new Promise(function(resolve) {
        // True means loading from IndexedDB into memory. It is awaited before the wrappers below
        // are installed, so loading does not mark the folder changed. An error is logged and the
        // wait still ends, so the game starts without the stored files.
        FS.syncfs(
            true, function(error) {
                if (error)
                    console.log("velora: cannot read the stored files: " + error);
                resolve();
            });
    });
    var inside = function(path) {
        // The added slash keeps a sibling such as "/persist2" from counting as inside "/persist".
        return path && path.indexOf(folder + "/") == 0;
    };
    var changed = function(path) {
        if (inside(path))
            Module.veloraStorage.dirty = true;
    };
    Module.veloraStorage = {folder : folder, dirty : false, syncing : false, syncs : 0};
    // Wrapped rather than watched: the file system reports writes only in its debug build.
    var close = FS.close;
    FS.close = function(stream) {
        // The low two bits of the flags are the access mode, 0 being read-only, so closing a file
        // that was only read marks nothing.
        var path = stream.path, written = (stream.flags & 3) != 0;
        var result = close.apply(this, arguments);
        if (written) {
            changed(path);
            if (Module.onVeloraFileWritten && inside(path))
                Module.onVeloraFileWritten(path);
        }
        return result;
    };
    var rename = FS.rename;
    FS.rename = function(from, to) {
        // Runs first, so a rename that throws marks nothing. Both ends are then checked, since a
        // file may move into or out of the folder.
        var result = rename.apply(this, arguments);
        changed(from);
        changed(to);
        if (Module.onVeloraFileWritten && inside(to))
            Module.onVeloraFileWritten(to);
        return result;
    };
    [ "unlink", "rmdir", "mkdir" ].forEach(function(name) {
        var original = FS[name];
        FS[name] = function(path) {
            var result = original.apply(this, arguments);
            changed(path);
            return result;
        };
    });
});

// Gives 0 for an HTTP error status as well as for a failed request or write, which arrive as
// exceptions. The whole body is held in memory before it is written.
EM_ASYNC_JS(int, velora_fetch_to_file, (const char* urlText, const char* pathText), {
    try {
        var response = await fetch(UTF8ToString(urlText));
        if (!response.ok)
            return 0;
        var bytes = new Uint8Array(await response.arrayBuffer());
        FS.writeFile(UTF8ToString(pathText), bytes);
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, velora_fit_canvas, (int width, int height), {
    if (Module.veloraFitCanvas)
        Module.veloraFitCanvas(width, height);
});

EM_ASYNC_JS(void, velora_next_frame, (int paced), {
    var storage = Module.veloraStorage;
    if (storage && storage.dirty && !storage.syncing) {
        // Cleared before the store starts, so a write made meanwhile sets it again and a later
        // frame stores it. The syncing flag keeps two stores from overlapping, and the frame does
        // not wait for the store to finish.
        storage.dirty = false;
        storage.syncing = true;
        FS.syncfs(
            false, function(error) {
                storage.syncing = false;
                // Counts finished attempts, failed ones included.
                storage.syncs++;
                if (error)
                    console.log("velora: cannot store the files: " + error);
            });
    }
    if (!paced) {
        // The browser's event loop only: the game plays as fast as the page can draw.
        await new Promise(function(resolve) { setTimeout(resolve, 0); });
        return;
    }
    // A hidden page gets no animation frames: a slow timer keeps the game hearing its events.
    await new Promise(function(resolve) {
        // The animation frame and the timer race; the first ends the wait and the other then does
        // nothing.
        var done = false;
        var once = function() {
            if (!done) {
                done = true;
                resolve();
            }
        };
        requestAnimationFrame(once);
        setTimeout(once, 100);
    });
});

// The page's handler is optional; without one the status is dropped here.
EM_JS(void, velora_report_exit, (int status), {
    if (Module.onVeloraExit)
        Module.onVeloraExit(status);
});

}  // namespace

namespace webpage {

std::string queryString() {
    char* text = velora_query_string();
    // Copied into the string before the heap buffer is released.
    std::string query = text;
    std::free(text);
    return query;
}

void viewportSize(int& width, int& height) {
    width = velora_viewport_width();
    height = velora_viewport_height();
}

void mountPersistentFolder(const std::string& folder) {
    velora_mount_persistent(folder.c_str());
}

bool fetchToFile(const std::string& url, const std::string& path) {
    return velora_fetch_to_file(url.c_str(), path.c_str()) != 0;
}

void fitCanvas(int width, int height) {
    velora_fit_canvas(width, height);
}

void waitForNextFrame(bool paced) {
    velora_next_frame(paced ? 1 : 0);
}

bool waitForTransfers(std::chrono::milliseconds bound) {
    // A steady clock keeps changes to the system time from stretching or cutting the bound.
    const auto deadline = std::chrono::steady_clock::now() + bound;
    petal::HttpClient* client = petal::HttpClient::getInstance();
    // The counts are compared before the deadline, so even a zero bound gives true when nothing is
    // outstanding.
    while (client->getCompletedCount() < client->getPendingCount()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // Yields to the browser, which can deliver responses only while this code is not running;
        // a plain busy loop would hold them back until the bound passed.
        emscripten_sleep(1);
    }
    return true;
}

void reportExit(int status) {
    velora_report_exit(status);
}

}  // namespace webpage
