/*
 * Holds the sound and music switches as audio volumes and carries them over to the sources listed
 * in one shared Registry. Sources enter through the Addition functions; SetMixerMuted and
 * SetMusicMuted set a volume and pass the new state to the lists through ToggleMute. On the
 * instance side, OnFirstFrame joins soundSettingList and runs Init, and OnFrame polls for a change
 * of freeze state or scene. The freeze list answers to both the sound switch and the time freeze,
 * so SetMixerMuted and OnFrame each check the other condition before unmuting it.
 */
#include "core/sound/SoundSetting.h"

#include "core/time/TimeManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioService.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/reflect/Text.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Singleton.h"

namespace nextstop {
namespace {

using Sources = SoundSetting::Sources;

struct Registry {
    std::vector<Ref<SoundSetting>> soundSettingList;
    Sources additionSoundList;
    Sources additionSoundMuteInTimeFreezeList;
    Sources additionMusicList;
    /// The freeze state last applied to the freeze list.
    bool preNotMuteTimeFreeze = false;
    /// Keeps the freeze list up to date in scenes that have no switches.
    Ref<SoundSetting> TimeFreezeChecker;
};

template <auto Member>
auto& Shared() {
    return State<Registry>().*Member;
}

// The checker is a plain SoundSetting on an object kept across scenes. Its toggles are null, so
// FreshState does nothing there and its OnFrame does the work.
void EnsureChecker() {
    Ref<SoundSetting>& checker = State<Registry>().TimeFreezeChecker;
    if (!checker) checker = CreateKeptObject("SoundsTimeFreezeChecker").Add<SoundSetting>();
}

// Both AdditionSoundAudio overloads come through here, so adding a sound is enough to have the
// checker running.
Sources& SoundList(bool muteInTimeFreeze) {
    EnsureChecker();
    Registry& registry = State<Registry>();
    return muteInTimeFreeze ? registry.additionSoundMuteInTimeFreezeList : registry.additionSoundList;
}

/// False when the source is missing or already listed.
bool AddTo(Sources& list, AudioSource* audio) {
    std::erase(list, nullptr);
    if (!audio || std::ranges::count(list, audio, &Ref<AudioSource>::Get) > 0) return false;
    list.emplace_back(audio);
    return true;
}

void AddAllTo(Sources& list, const Sources& audios, bool mute) {
    for (AudioSource* audio : audios) AddTo(list, audio);
    // Works on the sources passed in, including those AddTo turned down as already listed;
    // ToggleMute skips null ones.
    SoundSetting::ToggleMute(audios, mute);
}

}  // namespace

void SoundSetting::Describe(Description<SoundSetting>& d) {
    using Self = SoundSetting;
    d.Field("debugLog", &Self::debugLog)
        .Field("addChangeEventListener", &Self::addChangeEventListener)
        .Field("music", &Self::music)
        .Field("sound", &Self::sound)
        .State("soundSettingList", &Shared<&Registry::soundSettingList>)
        .State("additionSoundList", &Shared<&Registry::additionSoundList>)
        .State("additionSoundMuteInTimeFreezeList", &Shared<&Registry::additionSoundMuteInTimeFreezeList>)
        .State("additionMusicList", &Shared<&Registry::additionMusicList>)
        .State("preNotMuteTimeFreeze", &Shared<&Registry::preNotMuteTimeFreeze>)
        .State("TimeFreezeChecker", &Shared<&Registry::TimeFreezeChecker>)
        .State("audioService", &Self::audioService)
        .State("viewAdditionSoundList", &Self::viewAdditionSoundList)
        .State("viewAdditionSoundMuteInTimeFreezeList", &Self::viewAdditionSoundMuteInTimeFreezeList)
        .State("viewAdditionMusicList", &Self::viewAdditionMusicList)
        .State("hasInit", &Self::hasInit)
        .State("nowScene", &Self::nowScene)
        .State("MixerMuted", &Self::MixerMuted, &Self::SetMixerMuted)
        .State("MusicMuted", &Self::MusicMuted, &Self::SetMusicMuted)
        .ReadOnly("IsTimeFreeze", &Self::IsTimeFreeze);
    d.Method("Init", &Self::Init)
        .Method("OnSound", &Self::OnSound)
        .Method("OnMusic", &Self::OnMusic)
        .Method("OnSoundToggle", &Self::OnSoundToggle)
        .Method("OnMusicToggle", &Self::OnMusicToggle)
        .Method("FreshState", &Self::FreshState)
        .Method("ForceAllFreshState", &Self::ForceAllFreshState)
        .Method("AdditionSoundAudio", static_cast<void (*)(Ref<AudioSource>, bool)>(&Self::AdditionSoundAudio))
        .Method("AdditionMusicAudio", static_cast<void (*)(Ref<AudioSource>)>(&Self::AdditionMusicAudio))
        .Method("ToggleMute", &Self::ToggleMute)
        .Method("PauseMusic", &Self::PauseMusic)
        .Method("ResumeMusic", &Self::ResumeMusic)
        .Method("StopMusic", &Self::StopMusic);
}

bool SoundSetting::MixerMuted() {
    // Any volume but 0 counts as on: 0.4 reads as not muted, while the setter stores just 0 or 1.
    return Audio::SoundVolume() == 0;
}

void SoundSetting::SetMixerMuted(bool muted) {
    Audio::SetSoundVolume(muted ? 0 : 1);
    ToggleMute(State<Registry>().additionSoundList, muted);
    // Muting reaches the freeze list at any time, but unmuting waits while time stands still. If
    // the switch is turned on during a freeze, additionSoundList resumes at once, and the freeze
    // list follows when OnFrame sees the freeze end.
    if (muted || !IsTimeFreeze()) ToggleMute(State<Registry>().additionSoundMuteInTimeFreezeList, muted);
}

bool SoundSetting::MusicMuted() {
    return Audio::MusicVolume() == 0;
}

void SoundSetting::SetMusicMuted(bool muted) {
    Audio::SetMusicVolume(muted ? 0 : 1);
    ToggleMute(State<Registry>().additionMusicList, muted);
    muted ? PauseMusic() : ResumeMusic();
}

bool SoundSetting::IsTimeFreeze() {
    // TimeManager answers through GetInstance, so merely asking makes a manager when there is
    // none.
    return TimeManager::IsTimeFreeze();
}

void SoundSetting::AdditionSoundAudio(Ref<AudioSource> audio, bool muteInTimeFreeze) {
    if (AddTo(SoundList(muteInTimeFreeze), audio)) audio->mute = MixerMuted();
}

void SoundSetting::AdditionSoundAudio(const Sources& audios, bool muteInTimeFreeze) {
    AddAllTo(SoundList(muteInTimeFreeze), audios, MixerMuted());
}

void SoundSetting::AdditionMusicAudio(Ref<AudioSource> audio) {
    if (AddTo(State<Registry>().additionMusicList, audio)) audio->mute = MusicMuted();
}

void SoundSetting::AdditionMusicAudio(const Sources& audios) {
    AddAllTo(State<Registry>().additionMusicList, audios, MusicMuted());
}

void SoundSetting::ToggleMute(const Sources& list, bool mute) {
    for (AudioSource* source : list) {
        // exchange stores the new flag and returns the old one. A source already in the wanted
        // state is passed over, so a repeated call does not pause or resume it again.
        if (!source || std::exchange(source->mute, mute) == mute) continue;
        mute ? source->Pause() : source->Resume();
    }
}

void SoundSetting::PauseMusic() {
    Audio::PauseMusic();
}

void SoundSetting::ResumeMusic() {
    Audio::ResumeMusic();
}

void SoundSetting::StopMusic() {
    Audio::StopMusic();
}

void SoundSetting::ForceAllFreshState() {
    std::vector<Ref<SoundSetting>>& settings = State<Registry>().soundSettingList;
    std::erase(settings, nullptr);
    // Walks a copy, so the loop stays valid if a FreshState call leads to a change of the shared
    // list. Null entries are dropped first because each setting is dereferenced.
    for (const Ref<SoundSetting>& setting : std::vector(settings)) setting->FreshState();
}

void SoundSetting::OnSound(bool ison) {
    if (debugLog) Log::Error("OnSound {}", ToText(ison));
    SetMixerMuted(!ison);
}

void SoundSetting::OnMusic(bool ison) {
    if (debugLog) Log::Error("OnMusic {}", ToText(ison));
    SetMusicMuted(!ison);
}

void SoundSetting::OnSoundToggle() {
    // The present muted state serves as the wanted `ison`: when muted, this is OnSound(true),
    // which calls SetMixerMuted(false). The toggles are refreshed afterwards because they read the
    // new volume.
    OnSound(MixerMuted());
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    OnMusic(MusicMuted());
    ForceAllFreshState();
}

void SoundSetting::FreshState() {
    if (sound) sound->SetOn(!MixerMuted());
    if (music) music->SetOn(!MusicMuted());
}

void SoundSetting::Init() {
    // Init is also callable by name, so it may have run before OnFirstFrame. Without this guard
    // the listeners would be bound a second time.
    if (std::exchange(hasInit, true)) return;
    EnsureChecker();
    if (addChangeEventListener && sound) sound->onValueChanged.Bind(*this, "OnSound");
    if (addChangeEventListener && music) music->onValueChanged.Bind(*this, "OnMusic");
    FreshState();
    const Registry& registry = State<Registry>();
    viewAdditionSoundList = registry.additionSoundList;
    viewAdditionSoundMuteInTimeFreezeList = registry.additionSoundMuteInTimeFreezeList;
    viewAdditionMusicList = registry.additionMusicList;
}

void SoundSetting::OnFirstFrame() {
    std::erase(State<Registry>().soundSettingList, nullptr);
    State<Registry>().soundSettingList.emplace_back(this);
    Init();
}

void SoundSetting::OnFrame() {
    Registry& registry = State<Registry>();
    // A change is recorded only while sound is on. If a freeze begins while muted,
    // preNotMuteTimeFreeze stays false, and a freeze that still holds is picked up on the first
    // frame after unmuting. The value is shared, so the first instance to notice a change applies
    // it for the others.
    if (registry.preNotMuteTimeFreeze != IsTimeFreeze() && !MixerMuted()) {
        registry.preNotMuteTimeFreeze = IsTimeFreeze();
        ToggleMute(registry.additionSoundMuteInTimeFreezeList, IsTimeFreeze());
    }
    if (nowScene == Scenes::ActiveName()) return;
    nowScene = Scenes::ActiveName();
    // Once a service is held, later scene changes end here. If Instance() gives null, the next
    // change of scene tries again.
    if (audioService) return;
    audioService = AudioService::Instance();
    // Writing the present state back sets the volumes to exactly 0 or 1 and brings the listed
    // sources in line with them.
    SetMusicMuted(MusicMuted());
    SetMixerMuted(MixerMuted());
}

}  // namespace nextstop
