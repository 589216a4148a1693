/*
 * Holds one source for each sound group, made when its name is first asked for, and a new one for
 * each playlist started. Music that is stopped or replaced moves from music_ to fading_, and its
 * object is destroyed once it has faded out. OnAfterFrame sets the volume of all these sources
 * from the channel's level and the player's setting, so a volume set on them directly does not
 * last.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/Audio.h"
#include "platform/reflect/DataFile.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Singleton.h"

namespace nextstop {
namespace {

constexpr float kMusicFadePerSecond = 1.5f;

}  // namespace

void AudioService::Describe(Description<AudioService>& d) {
    d.ReadOnly("playlist", &AudioService::Playlist)
        .ReadOnly("isMusicPlaying", &AudioService::IsMusicPlaying)
        .ReadOnly("playingSounds", &AudioService::PlayingSounds)
        .State("soundVolume", &Audio::SoundVolume, &Audio::SetSoundVolume)
        .State("musicVolume", &Audio::MusicVolume, &Audio::SetMusicVolume)
        .Method("PlaySound", &AudioService::PlaySound)
        .Method("StopAllSounds", &AudioService::StopAllSounds)
        .Method("StartPlaylist", &AudioService::StartPlaylist)
        .Method("StopMusic", &AudioService::StopMusic);
}

AudioService& AudioService::Instance() {
    Ref<AudioService>& instance = InstanceSlot<AudioService>();
    if (!instance) instance = CreateKeptObject("AudioService").Add<AudioService>();
    return *instance;
}

void AudioService::PlaySound(const std::string& group, float volume) {
    // Must come before the start: otherwise OnAfterFrame would take a loop begun in the new scene
    // for one of the old scene's and stop it.
    StopLoopsOfLastScene();
    AudioSource* source = Group(group);
    if (!source) return;
    // One-shots may overlap. A loop that is already playing just goes on.
    if (!source->loop) {
        source->PlayOneShot(source->clip, volume);
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

void AudioService::StopAllSounds() {
    for (const auto& [name, group] : groups_) group.source->Stop();
}

std::vector<std::string> AudioService::PlayingSounds() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : groups_) {
        if (group.source->IsPlaying()) names.push_back(name);
    }
    return names;
}

AudioSource* AudioService::Group(const std::string& name) {
    if (const auto known = groups_.find(name); known != groups_.end()) return known->second.source;
    const Channel group = MakeChannel("groups", name);
    // An unknown name is not kept, so it is looked up and reported again on each call.
    if (group.source) groups_[name] = group;
    return group.source;
}

void AudioService::StartPlaylist(const std::string& name) {
    // Made before the old music is stopped, so that an unknown name leaves the current playlist
    // playing.
    const Channel next = MakeChannel("playlists", name);
    if (!next.source) return;
    // Clears playlist_ and empties music_, so both are set only after it.
    StopMusic();
    music_ = next;
    playlist_ = name;
    music_.source->loop = true;
    music_.source->Play();
}

void AudioService::StopMusic() {
    // With music_ empty, IsMusicPlaying() is false at once, though the tune is still heard fading.
    if (music_.source) fading_.push_back(std::exchange(music_, {}));
    playlist_.clear();
}

void AudioService::OnAfterFrame() {
    StopLoopsOfLastScene();
    const float soundVolume = Audio::SoundVolume();
    const float musicVolume = Audio::MusicVolume();
    // AfterFrame comes before Sound in a frame, so a sound started earlier in the frame is first
    // heard at the right volume.
    for (const auto& [name, group] : groups_) group.source->volume = group.level * soundVolume;
    if (music_.source) music_.source->volume = music_.level * musicVolume;

    // Drops the channels whose source has been destroyed since the last call.
    std::erase_if(fading_, [](const Channel& old) { return !old.source; });
    for (Channel& old : fading_) {
        // Real time, so the fade ignores the time scale. A level of 0.6 is gone after 0.4 s; the
        // last step may go below 0, which AudioOutput clamps.
        old.level -= kMusicFadePerSecond * Clock::RealDelta();
        old.source->volume = old.level * musicVolume;
        if (old.level <= 0) Destroy(old.source->object());
    }
}

AudioService::Channel AudioService::MakeChannel(const char* section, const std::string& name) {
    const Value* entry = Resources::Get<DataFile>("audio")->root[section].Find(name);
    if (!entry) {
        Log::Error("data/audio.json has no \"{}\" among its {}", name, section);
        return {};
    }
    AudioSource& source = Object::Create(name, &object()).Add<AudioSource>();
    ReadingAt(fmt::format("data/audio.json: {}", name), [&] {
        for (const auto& [field, value] : entry->AsTable()) SetField(source, field, value);
    });
    // The entry's volume is kept as the level, because the source's own volume gets overwritten
    // every frame.
    return {source, source.volume};
}

void AudioService::StopLoopsOfLastScene() {
    // The exchange stores the new count and yields the old one, so only the first call after a
    // scene change goes on to the loops.
    if (std::exchange(scene_, Scenes::ChangeCount()) == Scenes::ChangeCount()) return;
    for (const auto& [name, group] : groups_) {
        if (group.source->loop) group.source->Stop();
    }
}

}  // namespace nextstop
