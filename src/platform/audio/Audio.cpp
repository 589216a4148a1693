/*
 * Forwards to the one AudioService, which is made when first needed. Single groups and the music
 * are reached through their AudioSource; where there is none, the call does nothing or answers
 * false. The volumes bypass the service: they live in Preferences, and AudioService reads them
 * anew after each frame, which is how a change gets heard.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioService.h"
#include "platform/store/Preferences.h"

namespace nextstop::Audio {
namespace {

constexpr const char* kSoundVolumeKey = "SoundVolume";
constexpr const char* kMusicVolumeKey = "MusicVolume";

AudioService& Service() {
    return AudioService::Instance();
}

}  // namespace

void PlaySound(const std::string& group, float volume) {
    Service().PlaySound(group, volume);
}

void StopSound(const std::string& group) {
    // Group() makes the source of a known group that has not been used yet, so even a stop or a
    // query can create one.
    if (AudioSource* source = Service().Group(group)) source->Stop();
}

void PauseSound(const std::string& group) {
    if (AudioSource* source = Service().Group(group)) source->Pause();
}

void ResumeSound(const std::string& group) {
    if (AudioSource* source = Service().Group(group)) source->Resume();
}

void StopAllSounds() {
    Service().StopAllSounds();
}

bool IsSoundPlaying(const std::string& group) {
    const AudioSource* source = Service().Group(group);
    return source && source->IsPlaying();
}

void StartPlaylist(const std::string& name) {
    Service().StartPlaylist(name);
}

void PauseMusic() {
    if (AudioSource* music = Service().Music()) music->Pause();
}

void ResumeMusic() {
    if (AudioSource* music = Service().Music()) music->Resume();
}

void StopMusic() {
    Service().StopMusic();
}

bool IsMusicPlaying() {
    return Service().IsMusicPlaying();
}

const std::string& Playlist() {
    return Service().Playlist();
}

float SoundVolume() {
    // Clamped when read, not when written: a stored 1.5 counts as 1.
    return Clamp01(Preferences::GetFloat(kSoundVolumeKey, 1));
}

float MusicVolume() {
    return Clamp01(Preferences::GetFloat(kMusicVolumeKey, 1));
}

void SetSoundVolume(float volume) {
    Preferences::SetFloat(kSoundVolumeKey, volume);
}

void SetMusicVolume(float volume) {
    Preferences::SetFloat(kMusicVolumeKey, volume);
}

}  // namespace nextstop::Audio
