#pragma once

#include <string>

/// The audio service: the sound groups and playlists of content/data/audio.json, by name. An unknown name is reported
/// in the log. Sounds and music run on real time and play on through a scene change, except for looping sounds.
namespace nextstop::Audio {

void PlaySound(const std::string& group, float volume = 1);
void StopSound(const std::string& group);
void PauseSound(const std::string& group);
void ResumeSound(const std::string& group);
void StopAllSounds();
bool IsSoundPlaying(const std::string& group);

/// Starts the playlist from its beginning, and fades the one before it out.
void StartPlaylist(const std::string& name);
void PauseMusic();
void ResumeMusic();
void StopMusic();
/// False while paused.
bool IsMusicPlaying();
/// The playlist last started; empty once it has been stopped.
const std::string& Playlist();

// Saved, in 0..1, and 1 until first set. A change is heard at once.
float SoundVolume();
float MusicVolume();
void SetSoundVolume(float volume);
void SetMusicVolume(float volume);

}  // namespace nextstop::Audio
