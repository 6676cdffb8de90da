#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace petal {

// Background music (one track at a time, optionally looping) and sound effects over the
// platform's audio device (see AudioDevice). The first use starts opening the device on a thread
// of its own and returns at once: music, pauses, volumes and preloads asked for meanwhile are
// applied when it is open (and answered from meanwhile), effects played meanwhile are not played
// (0, as without a device). Without a device every operation is a silent no-op and the absence
// is logged once. Relative paths go through FileUtils; a sound that cannot be loaded is logged
// once per path and not played. Rendering thread only.
class AudioDevice;

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* sharedEngine();
    // Stops every sound, frees them and closes the device; the next use opens it again.
    static void end();

    // Starts `path` from its beginning, replacing any current track.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic();
    // Pause keeps the position; resume continues from it.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;  // started, not paused, not finished
    bool isBackgroundMusicPaused() const;
    double getBackgroundMusicPosition() const;    // seconds into the track, 0 without one
    void setBackgroundMusicVolume(float volume);  // 0 to 1
    float getBackgroundMusicVolume() const { return musicVolume_; }

    // Plays an effect once (or until stopped when looping); returns its id, 0 if not played.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned effectId);
    void stopAllEffects();
    bool isEffectPlaying(unsigned effectId) const;
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void setEffectsVolume(float volume);  // 0 to 1
    float getEffectsVolume() const { return effectsVolume_; }

    // Whether a device is open (opening it if not tried yet, and waiting for the opening).
    bool isAudioAvailable();

private:
    enum class State { Closed, Opening, Open, Failed };
    // What was asked for while the device opened.
    struct Pending {
        bool musicWanted = false;
        std::string musicPath;
        bool musicLoops = false;
        bool musicPaused = false;
        std::vector<std::string> preloads;
    };

    SimpleAudioEngine();
    ~SimpleAudioEngine();
    // With mutex_ held: starts opening the device unless it is open, opening or failed.
    void startOpening() const;
    // With mutex_ held: takes the device the opening gave, applying what was asked for meanwhile.
    void adopt(std::unique_ptr<AudioDevice> device, bool opened) const;
    void waitForDevice() const;
    // With mutex_ held: the open device, null while it opens or without one.
    AudioDevice* device() const;

    mutable std::mutex mutex_;
    mutable std::thread opener_;
    mutable State state_ = State::Closed;
    mutable Pending pending_;
    mutable std::unique_ptr<AudioDevice> device_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace petal
