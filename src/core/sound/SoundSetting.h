#pragma once

#include "platform/audio/AudioSource.h"

namespace nextstop {

class AudioService;
class Toggle;

/// The player's sound and music switches. An instance stands behind a pair of toggles; the static side keeps the audio
/// sources that play outside the audio service, and silences them with the switches.
class SoundSetting : public Component {
public:
    using Sources = std::vector<Ref<AudioSource>>;

    static void Describe(Description<SoundSetting>& d);

    // The switches live only in the audio service's saved volumes.
    static bool MixerMuted();
    static void SetMixerMuted(bool muted);
    static bool MusicMuted();
    static void SetMusicMuted(bool muted);
    static bool IsTimeFreeze();

    /// Makes a source follow the sound switch and, with `muteInTimeFreeze`, fall silent while game time stands still.
    static void AdditionSoundAudio(Ref<AudioSource> audio, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const Sources& audios, bool muteInTimeFreeze);
    static void AdditionMusicAudio(Ref<AudioSource> audio);
    static void AdditionMusicAudio(const Sources& audios);
    /// Muting also pauses, so that a sound goes on from where it was.
    static void ToggleMute(const Sources& list, bool mute);

    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();
    static void ForceAllFreshState();

    bool debugLog = false;
    bool addChangeEventListener = true;
    Ref<Toggle> music;
    Ref<Toggle> sound;

    void OnSound(bool ison);
    void OnMusic(bool ison);
    /// For plain buttons.
    void OnSoundToggle();
    void OnMusicToggle();
    /// Shows the switches on the toggles.
    void FreshState();
    void Init();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<AudioService> audioService;
    /// The static lists as they were at Init, for the inspector.
    Sources viewAdditionSoundList;
    Sources viewAdditionSoundMuteInTimeFreezeList;
    Sources viewAdditionMusicList;
    bool hasInit = false;
    std::string nowScene;
};

}  // namespace nextstop
