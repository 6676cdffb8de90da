/*
 * Plays one piece of music and up to sixteen overlapping effects through SDL_mixer, reading each
 * sound file through the service it was given and handing the mixer memory instead of a path.
 * open() must succeed first: until then the calls do nothing and the queries answer false or zero.
 * Effects are decoded once and kept by path, while the music streams from a byte buffer that has
 * to outlive it. A file that fails to load is warned about once.
 */
#include "SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace petal {

namespace {

const int kChannels = 16;

// Maps 0..1 onto the mixer's 0..128, rounding to nearest: 0.7 gives 89.6, plus 0.5 is 90.1, so 90
// where plain truncation would give 89.
int toMixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(const AudioModuleServices& services) : services_(services) {}

SdlAudioDevice::~SdlAudioDevice() {
    close();
}

// Calling it again once open changes nothing. A failure leaves the device closed, so a later call
// tries afresh.
bool SdlAudioDevice::open() {
    if (open_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        services_.warn("Audio is off: no audio device (%s)", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        services_.warn("Audio is off: no audio device (%s)", Mix_GetError());
        // Balances the SDL_InitSubSystem above, since close() returns early while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    return open_ = true;
}

void SdlAudioDevice::close() {
    if (!open_)
        return;
    // Channels and music are silenced and freed before Mix_CloseAudio, because the mixer must
    // still be open when its chunks are released.
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [path, chunk] : effects_)
        Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlAudioDevice::reportOnce(const std::string& path, const std::string& error) {
    // insert() reports true only for a path not yet in the set, so repeated failures log a single
    // line.
    if (unloadable_.insert(path).second)
        services_.warn("Cannot load sound %s: %s", path.c_str(), error.c_str());
}

SDL_RWops* SdlAudioDevice::readSound(const std::string& fullPath,
                                     std::vector<std::uint8_t>& bytes) {
    std::string why;
    const RegularFile::Result read =
        services_.read(fullPath, bytes, why, RegularFile::kDefaultMaxBytes);
    if (read != RegularFile::Result::Read) {
        reportOnce(fullPath, read == RegularFile::Result::Missing ? "missing" : why);
        return nullptr;
    }
    // SDL keeps a pointer into `bytes` and copies nothing, so the vector must stay alive and
    // unresized while the source is read.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// The bytes go last: the music object reads from them until it is freed.
void SdlAudioDevice::freeMusic() {
    Mix_HaltMusic();
    if (music_ != nullptr)
        Mix_FreeMusic(music_);
    music_ = nullptr;
    musicBytes_.clear();
}

// Failures aren't cached, so a missing file is looked for again at the next request.
Mix_Chunk* SdlAudioDevice::effect(const std::string& fullPath) {
    auto found = effects_.find(fullPath);
    if (found != effects_.end())
        return found->second;
    std::vector<std::uint8_t> bytes;
    SDL_RWops* source = readSound(fullPath, bytes);
    if (source == nullptr)
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);  // decoded whole: the bytes may go
    if (chunk == nullptr) {
        reportOnce(fullPath, Mix_GetError());
        return nullptr;
    }
    effects_[fullPath] = chunk;
    return chunk;
}

void SdlAudioDevice::playMusic(const std::string& fullPath, bool loop) {
    if (!open_)
        return;
    // The same path replays the loaded music without reading the file. After a failed load music_
    // is null, so a matching path still reloads.
    if (music_ == nullptr || musicPath_ != fullPath) {
        freeMusic();
        musicPath_ = fullPath;
        SDL_RWops* source = readSound(fullPath, musicBytes_);
        if (source == nullptr)
            return;
        music_ = Mix_LoadMUS_RW(source, 1);
        if (music_ == nullptr) {
            reportOnce(fullPath, Mix_GetError());
            musicBytes_.clear();
            return;
        }
    }
    // Here 1 means play once, whereas Mix_PlayChannel counts extra repeats and takes 0 for that.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudioDevice::stopMusic() {
    if (open_)
        Mix_HaltMusic();
}

void SdlAudioDevice::pauseMusic() {
    if (open_)
        Mix_PauseMusic();
}

void SdlAudioDevice::resumeMusic() {
    if (open_)
        Mix_ResumeMusic();
}

void SdlAudioDevice::rewindMusic() {
    if (open_ && Mix_PlayingMusic())
        Mix_RewindMusic();
}

// Paused music still counts as playing.
bool SdlAudioDevice::isMusicPlaying() const {
    return open_ && Mix_PlayingMusic();
}

bool SdlAudioDevice::isMusicPaused() const {
    return open_ && Mix_PausedMusic();
}

double SdlAudioDevice::musicPosition() const {
    if (!open_ || music_ == nullptr || !Mix_PlayingMusic())
        return 0.0;
    // The mixer answers a negative number when it can't tell the position, which becomes 0.
    double position = Mix_GetMusicPosition(music_);
    return position > 0.0 ? position : 0.0;
}

void SdlAudioDevice::setMusicVolume(float volume) {
    if (open_)
        Mix_VolumeMusic(toMixerVolume(volume));
}

unsigned SdlAudioDevice::playEffect(const std::string& fullPath, bool loop) {
    Mix_Chunk* chunk = open_ ? effect(fullPath) : nullptr;
    if (chunk == nullptr)
        return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Ids are the channel plus one, keeping 0 for failure: channel 0 returns 1, and -1, when no
    // channel is free, returns 0.
    return channel < 0 ? 0 : static_cast<unsigned>(channel) + 1;
}

void SdlAudioDevice::stopEffect(unsigned effectId) {
    if (effectId != 0 && open_)
        Mix_HaltChannel(static_cast<int>(effectId) - 1);
}

void SdlAudioDevice::stopAllEffects() {
    if (open_)
        Mix_HaltChannel(-1);
}

bool SdlAudioDevice::isEffectPlaying(unsigned effectId) const {
    return effectId != 0 && open_ && Mix_Playing(static_cast<int>(effectId) - 1);
}

void SdlAudioDevice::preloadEffect(const std::string& fullPath) {
    if (open_)
        effect(fullPath);
}

void SdlAudioDevice::unloadEffect(const std::string& fullPath) {
    if (!open_)
        return;
    auto found = effects_.find(fullPath);
    if (found == effects_.end())
        return;
    // No channel may still be playing the chunk when it is freed.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_GetChunk(channel) == found->second)
            Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(found->second);
    effects_.erase(found);
}

void SdlAudioDevice::setEffectsVolume(float volume) {
    if (open_)
        Mix_Volume(-1, toMixerVolume(volume));
}

}  // namespace petal
