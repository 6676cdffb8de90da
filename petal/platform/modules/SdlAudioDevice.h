#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AudioModule.h"
#include "petal/AudioDevice.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;
struct SDL_RWops;

namespace petal {

// The audio device over SDL_mixer: 16 effect channels, 44.1 kHz stereo. Sounds are read whole
// through the checked read it is handed: the mixer never opens a path itself, so a FIFO or device
// in a sound's place is refused instead of waited on.
class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(const AudioModuleServices& services);
    ~SdlAudioDevice() override;

    bool open() override;
    void playMusic(const std::string& fullPath, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override;
    bool isMusicPaused() const override;
    double musicPosition() const override;
    void setMusicVolume(float volume) override;
    unsigned playEffect(const std::string& fullPath, bool loop) override;
    void stopEffect(unsigned effectId) override;
    void stopAllEffects() override;
    bool isEffectPlaying(unsigned effectId) const override;
    void preloadEffect(const std::string& fullPath) override;
    void unloadEffect(const std::string& fullPath) override;
    void setEffectsVolume(float volume) override;

private:
    void close();
    void reportOnce(const std::string& path, const std::string& error);
    // The whole file in memory, as a source the mixer reads; null (logged) when it cannot be read.
    SDL_RWops* readSound(const std::string& fullPath, std::vector<std::uint8_t>& bytes);
    void freeMusic();
    Mix_Chunk* effect(const std::string& fullPath);

    AudioModuleServices services_;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::vector<std::uint8_t> musicBytes_;  // the music streams from them while it is loaded
    std::map<std::string, Mix_Chunk*> effects_;
    std::set<std::string> unloadable_;
};

}  // namespace petal
