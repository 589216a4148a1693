#pragma once

#include "platform/audio/AudioSource.h"

namespace nextstop {

/// The kept object behind the functions of Audio.h: a source for each sound group, and one for the music.
class AudioService : public Component {
public:
    static void Describe(Description<AudioService>& d);
    /// Made on first use.
    static AudioService& Instance();

    void PlaySound(const std::string& group, float volume);
    void StopAllSounds();
    std::vector<std::string> PlayingSounds() const;
    /// Null, and reported, for an unknown name.
    AudioSource* Group(const std::string& name);

    void StartPlaylist(const std::string& name);
    void StopMusic();
    bool IsMusicPlaying() const { return music_.source && music_.source->IsPlaying(); }
    AudioSource* Music() const { return music_.source; }
    const std::string& Playlist() const { return playlist_; }

    void OnAfterFrame() override;

private:
    struct Channel {
        Ref<AudioSource> source;
        /// Its place in the mix, under the player's volume.
        float level = 1;
    };

    /// A source set up from an entry of audio.json; none when there is no such entry.
    Channel MakeChannel(const char* section, const std::string& name);
    void StopLoopsOfLastScene();

    std::map<std::string, Channel> groups_;
    Channel music_;
    std::vector<Channel> fading_;
    std::string playlist_;
    int scene_ = 0;
};

}  // namespace nextstop
