/*
 * Passes music and effect calls to an AudioDevice that is opened in the background on first use.
 * Public calls take mutex_ and ask device(), which starts the opening if needed and gives null
 * until the device is open. While it opens, the wanted music and the preloads collect in pending_,
 * and adopt() replays them once the device is there. The opening thread needs mutex_ to finish, so
 * it must not be joined with the lock held.
 */
#include "petal/SimpleAudioEngine.h"

#include <algorithm>

#include "petal/AudioDevice.h"
#include "petal/FileUtils.h"
#include "petal/Platform.h"
#include "petal/ThreadState.h"

namespace petal {

namespace {

std::string fullPathOf(const std::string& path) {
    return FileUtils::sharedFileUtils()->fullPathForFilename(path);
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine() {
    static SimpleAudioEngine* engine = new SimpleAudioEngine();
    return engine;
}

// Defined here, where AudioDevice is a complete type, as deleting it through the unique_ptr
// requires.
SimpleAudioEngine::SimpleAudioEngine() = default;
SimpleAudioEngine::~SimpleAudioEngine() = default;

// Joins the opening thread before taking the lock; the other way round, that thread would wait for
// mutex_ in vain and the join would never return. Closed lets a later call open a device again.
void SimpleAudioEngine::end() {
    SimpleAudioEngine* engine = sharedEngine();
    engine->waitForDevice();
    std::lock_guard<std::mutex> lock(engine->mutex_);
    engine->device_.reset();
    engine->state_ = State::Closed;
}

// Loading the platform's audio (its libraries, the sound server's connection) takes long enough
// to delay a first frame: it runs on a thread of its own, and the first call only starts it. A
// WebAssembly build without threads opens it at once.
void SimpleAudioEngine::startOpening() const {
    // Also returns after Failed, so a failed opening is not tried again until end() sets the state
    // back to Closed.
    if (state_ != State::Closed)
        return;
    state_ = State::Opening;
    // Cleared before the caller adds its request: a first playBackgroundMusic() gets null from
    // device(), finds Opening, and then fills in pending_.
    pending_ = Pending();
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    std::unique_ptr<AudioDevice> device = createAudioDevice();
    const bool opened = device && device->open();
    adopt(std::move(device), opened);
#else
    // The previous thread must have been joined by now, since assigning to a joinable std::thread
    // terminates the program. The caller holds mutex_, so the new thread cannot adopt its device
    // until that call has released it.
    opener_ = std::thread([this] {
        std::unique_ptr<AudioDevice> device = createAudioDevice();
        const bool opened = device && device->open();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            adopt(std::move(device), opened);
        }
        releaseThreadState();  // what the platform kept for this thread
    });
#endif
}

// Runs with mutex_ held and ends the Opening state. The volumes go first, so that replayed music
// starts at the level set meanwhile, and the pause comes after playMusic because it needs music to
// act on.
void SimpleAudioEngine::adopt(std::unique_ptr<AudioDevice> device, bool opened) const {
    device_ = std::move(device);
    state_ = opened ? State::Open : State::Failed;
    if (!opened)
        return;
    device_->setMusicVolume(musicVolume_);
    device_->setEffectsVolume(effectsVolume_);
    for (const std::string& effect : pending_.preloads)
        device_->preloadEffect(effect);
    if (pending_.musicWanted) {
        device_->playMusic(pending_.musicPath, pending_.musicLoops);
        if (pending_.musicPaused)
            device_->pauseMusic();
    }
    pending_ = Pending();
}

void SimpleAudioEngine::waitForDevice() const {
    if (opener_.joinable())
        opener_.join();
}

// Needs mutex_ held by the caller. Null covers both an opening still under way and a failed one;
// callers that queue work check for Opening to tell them apart.
AudioDevice* SimpleAudioEngine::device() const {
    startOpening();
    return state_ == State::Open ? device_.get() : nullptr;
}

// Blocks until the opening has succeeded or failed. The lock is dropped before the join so that
// the opening thread can take it, then taken again to read the outcome.
bool SimpleAudioEngine::isAudioAvailable() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        startOpening();
    }
    waitForDevice();
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Open;
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device()) {
        audio->playMusic(fullPathOf(path), loop);
    } else if (state_ == State::Opening) {
        // A later request replaces an earlier one, so just the last music asked for is started,
        // and unpaused.
        pending_.musicWanted = true;
        pending_.musicPath = fullPathOf(path);
        pending_.musicLoops = loop;
        pending_.musicPaused = false;
    }
}

void SimpleAudioEngine::stopBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->stopMusic();
    pending_.musicWanted = false;
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->pauseMusic();
    // Pausing counts only if music is already waiting; otherwise a pause made too early would hold
    // back nothing.
    pending_.musicPaused = pending_.musicWanted;
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->resumeMusic();
    pending_.musicPaused = false;
}

void SimpleAudioEngine::rewindBackgroundMusic() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->rewindMusic();
}

// While the device opens, music that is queued and not paused already counts as playing, so
// callers see the state they asked for.
bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        return audio->isMusicPlaying() && !audio->isMusicPaused();
    return state_ == State::Opening && pending_.musicWanted && !pending_.musicPaused;
}

bool SimpleAudioEngine::isBackgroundMusicPaused() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        return audio->isMusicPlaying() && audio->isMusicPaused();
    return state_ == State::Opening && pending_.musicWanted && pending_.musicPaused;
}

double SimpleAudioEngine::getBackgroundMusicPosition() const {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioDevice* audio = device();
    return audio != nullptr ? audio->musicPosition() : 0.0;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept even without a device, because adopt() hands it over later. A volume of 1.5 is stored
    // as 1 and -0.2 as 0.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* audio = device())
        audio->setMusicVolume(musicVolume_);
}

// Effects are not queued: one requested before the device is open is skipped and gives 0.
unsigned SimpleAudioEngine::playEffect(const std::string& path, bool loop) {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioDevice* audio = device();
    return audio != nullptr ? audio->playEffect(fullPathOf(path), loop) : 0;
}

void SimpleAudioEngine::stopEffect(unsigned effectId) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->stopEffect(effectId);
}

void SimpleAudioEngine::stopAllEffects() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->stopAllEffects();
}

bool SimpleAudioEngine::isEffectPlaying(unsigned effectId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    AudioDevice* audio = device();
    return audio != nullptr && audio->isEffectPlaying(effectId);
}

void SimpleAudioEngine::preloadEffect(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->preloadEffect(fullPathOf(path));
    else if (state_ == State::Opening)
        pending_.preloads.push_back(fullPathOf(path));
}

void SimpleAudioEngine::unloadEffect(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (AudioDevice* audio = device())
        audio->unloadEffect(fullPathOf(path));
    // Also taken out of the waiting preloads, or adopt() would load it after all. Full paths are
    // compared because those are what preloadEffect() queues.
    const std::string full = fullPathOf(path);
    pending_.preloads.erase(std::remove(pending_.preloads.begin(), pending_.preloads.end(), full),
                            pending_.preloads.end());
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioDevice* audio = device())
        audio->setEffectsVolume(effectsVolume_);
}

}  // namespace petal
