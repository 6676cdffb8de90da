/*
 * Plays one background track and up to 16 overlapping effects through SDL_mixer. Playback calls
 * reach the mixer through device(), which opens it on first use and gives null if that failed, so
 * without audio they do nothing or return false or zero. Device owns the loaded music and a cache
 * of decoded effects keyed by full path, while the volumes live in the engine and outlast end().
 */
#include "petal/SimpleAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "petal/FileUtils.h"
#include "petal/Log.h"
#include "petal/RegularFile.h"

namespace petal {

namespace {

const int kChannels = 16;

// Maps 0..1 to 0..MIX_MAX_VOLUME (128), rounding to nearest: 0.7 gives 89.6 + 0.5 = 90.1, cut to
// 90.
int toMixerVolume(float volume) {
    if (volume < 0.0f)
        volume = 0.0f;
    if (volume > 1.0f)
        volume = 1.0f;
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// The open mixer and what it has loaded; absent (null) until first use.
struct SimpleAudioEngine::Device {
    bool open = false;
    Mix_Music* music = nullptr;
    std::string musicPath;
    std::vector<std::uint8_t> musicBytes;  // the music streams from them while it is loaded
    std::map<std::string, Mix_Chunk*> effects;
    // Full paths already reported, so a sound that keeps failing is logged once per Device. Being
    // listed here does not stop later attempts to load it.
    std::set<std::string> unloadable;

    ~Device() { close(); }

    bool tryOpen() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("Audio is off: no audio device (%s)", SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log("Audio is off: no audio device (%s)", Mix_GetError());
            // Gives back the subsystem reference taken above, since close() does nothing while
            // open is false.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        return open = true;
    }

    // Sounds are halted and freed while the mixer is still open, and the subsystem goes last.
    // Clearing open makes a second call do nothing.
    void close() {
        if (!open)
            return;
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& [path, chunk] : effects)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }

    bool reportOnce(const std::string& path, const std::string& error) {
        if (unloadable.insert(path).second)
            log("Cannot load sound %s: %s", path.c_str(), error.c_str());
        return false;
    }

    // The whole file in memory, read through RegularFile: the mixer never opens a path itself,
    // so a FIFO or device in a sound's place is refused instead of waited on.
    SDL_RWops* readSound(const std::string& fullPath, std::vector<std::uint8_t>& bytes) {
        std::string why;
        const RegularFile::Result read = RegularFile::read(fullPath, bytes, why);
        if (read != RegularFile::Result::Read) {
            reportOnce(fullPath, read == RegularFile::Result::Missing ? "missing" : why);
            return nullptr;
        }
        // The stream reads the bytes in place, so the vector must stay alive and unchanged until
        // the stream is closed.
        return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    }

    // The music is freed before musicBytes is emptied, because the mixer may still be reading from
    // them until then.
    void freeMusic() {
        Mix_HaltMusic();
        if (music != nullptr)
            Mix_FreeMusic(music);
        music = nullptr;
        musicBytes.clear();
    }

    // Gives the decoded effect, loading it on first request, or null if it cannot be read or
    // decoded. The cache keeps ownership: the pointer holds until unloadEffect or close() frees
    // it.
    Mix_Chunk* effect(const std::string& path) {
        std::string fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(path);
        auto found = effects.find(fullPath);
        if (found != effects.end())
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
        effects[fullPath] = chunk;
        return chunk;
    }
};

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    static SimpleAudioEngine* engine = new SimpleAudioEngine();
    return engine;
}

SimpleAudioEngine::SimpleAudioEngine() = default;
SimpleAudioEngine::~SimpleAudioEngine() = default;

// The engine and its volumes stay; the next call that needs the mixer opens a new one.
void SimpleAudioEngine::end() {
    sharedEngine()->device_.reset();
}

// device_ is set even when opening fails, so the failure is remembered and not retried until end()
// resets it. A new mixer starts at its own volumes, hence the stored ones are applied at once.
SimpleAudioEngine::Device* SimpleAudioEngine::device() const {
    if (!device_) {
        device_ = std::make_unique<Device>();
        if (device_->tryOpen()) {
            Mix_VolumeMusic(toMixerVolume(musicVolume_));
            Mix_Volume(-1, toMixerVolume(effectsVolume_));
        }
    }
    return device_->open ? device_.get() : nullptr;
}

bool SimpleAudioEngine::isAudioAvailable() {
    return device() != nullptr;
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    Device* audio = device();
    if (audio == nullptr)
        return;
    std::string fullPath = FileUtils::sharedFileUtils()->fullPathForFilename(path);
    // A track that is already loaded is only started again. musicPath alone does not prove one is
    // loaded: it is set before loading and stays after a failure, and the null music then makes
    // the next call retry.
    if (audio->music == nullptr || audio->musicPath != fullPath) {
        audio->freeMusic();
        audio->musicPath = fullPath;
        SDL_RWops* source = audio->readSound(fullPath, audio->musicBytes);
        if (source == nullptr)
            return;
        audio->music = Mix_LoadMUS_RW(source, 1);
        if (audio->music == nullptr) {
            audio->reportOnce(fullPath, Mix_GetError());
            audio->musicBytes.clear();
            return;
        }
    }
    // For music 1 means one play; for the channel call in playEffect the number counts extra
    // repeats, so there 0 means one play.
    Mix_PlayMusic(audio->music, loop ? -1 : 1);
}

void SimpleAudioEngine::stopBackgroundMusic() {
    if (device() != nullptr)
        Mix_HaltMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    if (device() != nullptr)
        Mix_PauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    if (device() != nullptr)
        Mix_ResumeMusic();
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    if (device() != nullptr && Mix_PlayingMusic())
        Mix_RewindMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    // Mix_PlayingMusic stays nonzero while the music is paused, so the pause is asked about
    // separately.
    return device() != nullptr && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPaused() const {
    return device() != nullptr && Mix_PlayingMusic() && Mix_PausedMusic();
}

double SimpleAudioEngine::getBackgroundMusicPosition() const {
    Device* audio = device();
    if (audio == nullptr || audio->music == nullptr || !Mix_PlayingMusic())
        return 0.0;
    double position = Mix_GetMusicPosition(audio->music);
    // The mixer answers with a negative number when it cannot tell the position; callers get 0
    // instead.
    return position > 0.0 ? position : 0.0;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    // Stored before device() is called, so a mixer opened by this very call already starts at the
    // new volume.
    musicVolume_ = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
    if (device() != nullptr)
        Mix_VolumeMusic(toMixerVolume(musicVolume_));
}

unsigned SimpleAudioEngine::playEffect(const std::string& path, bool loop) {
    Device* audio = device();
    Mix_Chunk* chunk = audio != nullptr ? audio->effect(path) : nullptr;
    if (chunk == nullptr)
        return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Channel 0 becomes id 1 and channel 15 id 16, which leaves 0 to mean that nothing plays, as
    // when no channel is free. The id names the channel, so a later sound on it gets the same id.
    return channel < 0 ? 0 : static_cast<unsigned>(channel) + 1;
}

void SimpleAudioEngine::stopEffect(unsigned effectId) {
    if (effectId != 0 && device() != nullptr)
        Mix_HaltChannel(static_cast<int>(effectId) - 1);
}

void SimpleAudioEngine::stopAllEffects() {
    if (device() != nullptr)
        Mix_HaltChannel(-1);
}

bool SimpleAudioEngine::isEffectPlaying(unsigned effectId) const {
    return effectId != 0 && device() != nullptr && Mix_Playing(static_cast<int>(effectId) - 1);
}

void SimpleAudioEngine::preloadEffect(const std::string& path) {
    if (Device* audio = device())
        audio->effect(path);
}

void SimpleAudioEngine::unloadEffect(const std::string& path) {
    Device* audio = device();
    if (audio == nullptr)
        return;
    auto found = audio->effects.find(FileUtils::sharedFileUtils()->fullPathForFilename(path));
    if (found == audio->effects.end())
        return;
    // Stops the channels that last played this chunk before it is freed. A channel whose sound has
    // already ended may match too, and halting it changes nothing.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_GetChunk(channel) == found->second)
            Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(found->second);
    audio->effects.erase(found);
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
    if (device() != nullptr)
        Mix_Volume(-1, toMixerVolume(effectsVolume_));
}

}  // namespace petal
