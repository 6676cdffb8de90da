#pragma once

#include <string>

namespace petal {

// The platform's audio output, which SimpleAudioEngine drives: one music track at a time and
// effects on channels. Paths are full paths; volumes are 0 to 1. A sound that cannot be loaded
// is logged once per path and not played. Every call before a successful open is a no-op.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Opens the device; false (logged) when there is none.
    virtual bool open() = 0;

    // Starts `fullPath` from its beginning, loading it unless it is the current track.
    virtual void playMusic(const std::string& fullPath, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;           // only while a track plays
    virtual bool isMusicPlaying() const = 0;  // started and not finished, paused or not
    virtual bool isMusicPaused() const = 0;
    virtual double musicPosition() const = 0;  // seconds, 0 without a track
    virtual void setMusicVolume(float volume) = 0;

    // Plays an effect (loaded on first use) once or looping; its id, 0 if not played.
    virtual unsigned playEffect(const std::string& fullPath, bool loop) = 0;
    virtual void stopEffect(unsigned effectId) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(unsigned effectId) const = 0;
    virtual void preloadEffect(const std::string& fullPath) = 0;
    // Stops it wherever it plays and frees it.
    virtual void unloadEffect(const std::string& fullPath) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace petal
