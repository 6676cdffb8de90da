#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "GameImplementationReader.h"
#include "petal/Array.h"

namespace petal {
class HttpClient;
class HttpResponse;
}  // namespace petal

// The configuration service client's worker: sends the game-implementation request, reads the
// answer as GameImplementationReader does (or the cache when offline or when the answer is
// unusable), downloads the promoted games' icons into the writable folder and tells the
// delegate. Every request ends, for each part it asked for, in exactly one delivery. The
// writable folder (the cache file, the icons) changes only for an accepted answer: a 2xx one
// whose two parts were both read, or the cache itself. The sign-in token is sent only over https
// and never logged. Rendering thread only.
class KiwoHTTPServiceX : public GameImplementationReader {
public:
    static KiwoHTTPServiceX* create();
    bool init() override;

    void setDevMode(bool devMode) { devMode_ = devMode; }
    bool isDevMode() const { return devMode_; }
    // The address set at run time if any, else the development or the production address.
    std::string getURL() const;
    // Replaces both build-time addresses for the rest of the run; empty goes back to them.
    void setServiceUrl(const std::string& url);

    // Sends the request when the network is reachable, else reads the whole cache.
    void makeGameImplementationCall(const std::string& key, const std::string& email,
                                    const std::string& token);
    // Signed in (a token and an https address): "<url>/rest/game/impl" with the header lines
    // "Authorization:<token>" and "GIK:<key>". Otherwise "<url>/rest/game/impl/<key>" without
    // header lines.
    void getGameImplementationDetails(const std::string& key, const std::string& email,
                                      const std::string& token);
    void onHttpResponseGameImplementation(petal::HttpClient* client, petal::HttpResponse* response);
    // Saves the icon at `url` as "<writable folder><gameName>.png" through IconStore (scaled
    // down, RGB, written off the rendering thread); a name that is not a plain file name
    // downloads nothing. At most `kIconDownloadsAtOnce` icons are fetched at a
    // time, the others queued in the order asked for.
    static constexpr std::size_t kIconDownloadsAtOnce = 4;
    void downLoadImageWithParams(const std::string& url, const std::string& gameName);
    void onImageDownLoaded(petal::HttpClient* client, petal::HttpResponse* response);
    // Starts the icon download of every record of `list`.
    void downloadIcons(petal::Array* list) override;

    // Off: no icon is downloaded.
    void setDownloadsIcons(bool downloads) { downloadsIcons_ = downloads; }

private:
    struct QueuedIcon {
        std::string url;
        std::string gameName;
    };
    void startQueuedIcons();
    void iconDownloadEnded();
    // Hands a downloaded icon to IconStore; false when there is nothing to save.
    bool startSavingIcon(petal::HttpResponse* response);
    // `text` with the token of the request in flight replaced, for anything logged.
    std::string scrubbed(const std::string& text) const;

    bool devMode_ = false;
    std::string serviceUrl_;
    std::string token_;
    bool revalidating_ = false;  // the request in flight asks whether the cache changed
    bool downloadsIcons_ = true;
    std::deque<QueuedIcon> queuedIcons_;
    std::size_t iconsInFlight_ = 0;
};
