#pragma once

#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/controls/Toggle.h"
#include "promotion/video/PromotVideoPlayer.h"

namespace nextstop {

/// A test panel that lists a folder's videos on buttons, and plays one through the promotion video player.
class MedaiPlayerTestDemo : public Component {
public:
    static void Describe(Description<MedaiPlayerTestDemo>& d);

    Ref<InputField> folderInputField;
    /// Extensions, in lower case.
    std::vector<std::string> videoFormats{"mp4"};
    std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
    /// The names found in the folder, sorted.
    std::vector<std::string> videoFiles;
    Ref<Text> infoText;
    Ref<Toggle> videoSoundMute;
    std::vector<Ref<Button>> buttons;
    float currentSpeed = 1;
    std::vector<float> speedList{0.5f, 1, 2, 4};
    Ref<InputField> videoFileInputField;
    std::string currentVideoName = "video.mp4";
    Ref<Ostrana::PromotVideoPlayer> videoPlayer;
    /// The player that the controls act on.
    Ref<VideoPlayer> scrMedia;
    Ref<Text> stateInfoText;

    void ScanVideoFile(std::string folder);
    void OnPlayVideoButtonClick(Button* evt);
    void LoadVideo(std::string videoName);
    void LoadVideo();
    void FoldEndEditor(std::string text) { videoFolder = std::move(text); }
    void FileEndEditor(std::string text) { currentVideoName = std::move(text); }

    /// A paused video starts over.
    void Play();
    void NextSpeed();
    void SetSpeed(float speed) { scrMedia->playbackSpeed = currentSpeed = speed; }
    void ChangeMuteState(bool flag);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::string StateText() const;
    void ShowMute();
};

}  // namespace nextstop
