/*
 * Lists the videos of a folder on a row of buttons and plays the chosen one. ScanVideoFile fills
 * videoFiles and the labels by the same index, and OnPlayVideoButtonClick turns a pressed button
 * back into that index and a full path for LoadVideo. Loading goes through videoPlayer, while
 * play, pause, speed and looping act on scrMedia. The two input fields just store their text: a
 * typed folder takes effect with the next scan, a typed file name with the next LoadVideo.
 */
#include "devtools/panels/MedaiPlayerTestDemo.h"

#include "devtools/panels/LogApplicationPath.h"
#include "platform/reflect/Text.h"
#include "promotion/cache/PromotCache.h"

namespace nextstop {
namespace {

using Ostrana::PromotVideoPlayer;

/// None for a folder that is missing or cannot be read.
std::vector<std::string> FilesOfFormats(const std::string& folder, const std::vector<std::string>& formats) {
    std::vector<std::string> names;
    std::error_code unreadable;
    // With the error code given, a folder that cannot be opened yields an empty range instead of
    // an exception, so the scan ends with no names.
    for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
        const std::string name = entry.path().filename();
        const size_t dot = name.rfind('.');
        // A name without a dot has no extension to compare. Folders are passed over too, even one
        // named like a video.
        if (dot == name.npos || !entry.is_regular_file(unreadable)) continue;
        // The part after the last dot is compared in lower case: "trip.day1.MP4" gives "mp4" and
        // matches. An upper-case entry in formats would never match.
        if (std::ranges::count(formats, ToLower(name.substr(dot + 1))) > 0) names.push_back(name);
    }
    // Directory order is unspecified; sorting gives a file the same button on each scan while the
    // folder is unchanged.
    std::ranges::sort(names);
    return names;
}

}  // namespace

void MedaiPlayerTestDemo::Describe(Description<MedaiPlayerTestDemo>& d) {
    using Self = MedaiPlayerTestDemo;
    // Stop and UnLoad share this action, so UnLoad does no more than stop the player.
    const auto stop = [](Self& self) { self.scrMedia->Stop(); };
    d.Field("folderInputField", &Self::folderInputField)
        .Field("videoFormats", &Self::videoFormats)
        .Field("videoFolder", &Self::videoFolder)
        .Field("videoFiles", &Self::videoFiles)
        .Field("infoText", &Self::infoText)
        .Field("videoSoundMute", &Self::videoSoundMute)
        .Field("buttons", &Self::buttons)
        .Field("currentSpeed", &Self::currentSpeed)
        .Field("speedList", &Self::speedList)
        .Field("videoFileInputField", &Self::videoFileInputField)
        .Field("currentVideoName", &Self::currentVideoName)
        .Field("videoPlayer", &Self::videoPlayer)
        .Field("scrMedia", &Self::scrMedia)
        .Field("stateInfoText", &Self::stateInfoText);
    // ScanVideoFile and LoadVideo are each registered twice: one form takes the folder or file as
    // an argument, the other uses the one stored in the panel.
    d.Method("ScanVideoFile", &Self::ScanVideoFile)
        .Method("ScanVideoFile", [](Self& self) { self.ScanVideoFile(self.videoFolder); })
        .Method("ChangeToStreamFolder", [](Self& self) { self.ScanVideoFile(SampleMediaFolder()); })
        .Method("ChangeToCacheDir", [](Self& self) { self.ScanVideoFile(Ostrana::PromotCache::CachesDir()); })
        .Method("OnPlayVideoButtonClick", &Self::OnPlayVideoButtonClick)
        .Method("LoadVideo", Overload<std::string>(&Self::LoadVideo))
        .Method("LoadVideo", Overload<>(&Self::LoadVideo))
        .Method("FoldEndEditor", &Self::FoldEndEditor)
        .Method("FileEndEditor", &Self::FileEndEditor)
        .Method("Play", &Self::Play)
        .Method("Pause", [](Self& self) { self.scrMedia->Pause(); })
        .Method("Stop", stop)
        .Method("UnLoad", stop)
        .Method("ToggleInverseLoop", [](Self& self) { self.scrMedia->isLooping = !self.scrMedia->isLooping; })
        .Method("NextSpeed", &Self::NextSpeed)
        .Method("SetSpeed", &Self::SetSpeed)
        .Method("NormalSpeed", [](Self& self) { self.SetSpeed(1); })
        .Method("ChangeMuteState", &Self::ChangeMuteState);
}

// Wires the controls after the fields have been filled. The methods are given by the names under
// which Describe registers them, so a rename has to change both places.
void MedaiPlayerTestDemo::OnFirstFrame() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i];
        if (!button) continue;
        // The button passes itself as the argument, which is how the one shared handler can tell
        // which button was pressed.
        button->onClick.bindings.push_back({*this, "OnPlayVideoButtonClick", Value::List{Value(button)}});
        // The number is a first label; the scan below replaces it with a file name or "Null".
        if (Text* label = button->object().GetInChildren<Text>()) label->text = std::to_string(i);
    }
    ScanVideoFile(Ostrana::PromotCache::CachesDir());
    // The end of a clip asks nothing of the panel: looping is the player's own, and the read-out shows the rest.
    if (scrMedia) scrMedia->onClipEnd.Listen(*this, [] {});
    if (folderInputField) folderInputField->onEndEdit.Bind(*this, "FoldEndEditor");
    if (videoFileInputField) {
        videoFileInputField->SetText(currentVideoName);
        videoFileInputField->onEndEdit.Bind(*this, "FileEndEditor");
    }
    if (videoSoundMute) {
        // The toggle takes the player's present state before ChangeMuteState is bound, so setting
        // it here does not come back as a change by the user.
        if (scrMedia) videoSoundMute->SetOn(PromotVideoPlayer::GetMute(scrMedia));
        videoSoundMute->onValueChanged.Bind(*this, "ChangeMuteState");
    }
}

void MedaiPlayerTestDemo::OnFrame() {
    if (stateInfoText && scrMedia) stateInfoText->text = StateText();
    ShowMute();
}

std::string MedaiPlayerTestDemo::StateText() const {
    // The player is used without a check, so callers must make sure that scrMedia is set, as
    // OnFrame does.
    const VideoPlayer& player = *scrMedia;
    // Before there is a texture the size reads as 0 by 0 and the texture part as null. A texture
    // of 1280 by 720 reads "(1280 , 720)" and then "1280.720". The Duration pair holds the current
    // frame and the frame count, not seconds.
    const Pixels size = player.GetTexture() ? player.GetTexture()->Size() : Pixels(0);
    return fmt::format(
        " ->loop {} ->Szie :({} , {}) -> texture size {} ->Speed :{} ->Duration :({} / {})"
        " \n->State :-> isPlaying {}-> isPaused {}-> isPrepared {}",
        ToText(player.isLooping), size.x, size.y, player.GetTexture() ? fmt::format("{}.{}", size.x, size.y) : " null",
        ToText(player.playbackSpeed), player.Frame(), player.FrameCount(), ToText(player.IsPlaying()),
        ToText(player.IsPaused()), ToText(player.IsPrepared()));
}

void MedaiPlayerTestDemo::ShowMute() {
    if (infoText) infoText->text = " -> mute :" + ToText(PromotVideoPlayer::GetMute(scrMedia));
}

// The folder is taken by value, so a caller can pass videoFolder itself, as one of the registered
// forms does.
void MedaiPlayerTestDemo::ScanVideoFile(std::string folder) {
    videoFolder = std::move(folder);
    // OnPlayVideoButtonClick puts its own slash between folder and name; "/clips/" is kept as
    // "/clips" so that the path has just one there.
    if (videoFolder.ends_with('/')) videoFolder.pop_back();
    videoFiles = FilesOfFormats(videoFolder, videoFormats);
    Log::Error("ScanVideoFile: {} in Folder{}->{}", videoFiles.size(), videoFolder, RealTimeText());
    for (size_t i = 0; i < buttons.size(); ++i) {
        Text* label = buttons[i] ? buttons[i]->object().GetInChildren<Text>() : nullptr;
        // With 3 files and 5 buttons the last two read "Null". Files beyond the last button stay
        // in videoFiles but have no button to start them.
        if (label) label->text = i < videoFiles.size() ? videoFiles[i] : "Null";
    }
    if (folderInputField) folderInputField->SetText(videoFolder);
}

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(Button* evt) {
    const auto slot = std::ranges::find(buttons, evt, &Ref<Button>::Get);
    const auto index = slot - buttons.begin();
    // An unknown button and one labelled "Null" are both ignored: with 3 files, index 2 loads the
    // last and index 3 does nothing.
    if (slot != buttons.end() && index < std::ssize(videoFiles)) LoadVideo(videoFolder + "/" + videoFiles[index]);
}

void MedaiPlayerTestDemo::LoadVideo(std::string videoName) {
    currentVideoName = std::move(videoName);
    if (videoFileInputField) videoFileInputField->SetText(currentVideoName);
    LoadVideo();
}

void MedaiPlayerTestDemo::LoadVideo() {
    Log::Info("LoadVideo:{} -> {}", currentVideoName, RealTimeText());
    videoPlayer->SetVideoFilePath(currentVideoName);
}

void MedaiPlayerTestDemo::Play() {
    // Stopping first makes a paused video start from the beginning instead of going on from where
    // it was paused.
    if (scrMedia->IsPaused()) scrMedia->Stop();
    scrMedia->Play();
}

void MedaiPlayerTestDemo::NextSpeed() {
    // The wrap to the first entry below needs a list with at least one.
    if (speedList.empty()) return;
    // For {0.5, 1, 2, 4}, speed 1 is at index 1 and leads to index 2, speed 2. Speed 4 leads to
    // index 4, past the end, and wraps to 0.5. A speed not in the list, such as 3, is found at the
    // end and also goes to 0.5.
    const size_t next = std::ranges::find(speedList, currentSpeed) - speedList.begin() + 1;
    SetSpeed(speedList[next < speedList.size() ? next : 0]);
}

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
    Log::Error("ChangeMuteState{} -> {}", ToText(flag), RealTimeText());
    PromotVideoPlayer::SetMute(scrMedia, flag);
    ShowMute();
}

}  // namespace nextstop
