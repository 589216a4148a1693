#pragma once

#include <filesystem>

#include "platform/canvas/controls/InputField.h"

namespace nextstop {

/// The read-only folder of sample media that comes with the game.
std::filesystem::path SampleMediaFolder();

/// A test panel that shows the game's folders, and copies sample media into the promotion cache.
class LogApplicationPath : public Component {
public:
    static void Describe(Description<LogApplicationPath>& d);
    /// Never overwrites. Gives the file's path, or an empty text on failure.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::string_view data);

    std::string timeFormat = "{0}";
    Ref<Text> timeText;
    Ref<InputField> infoText;
    /// Plain file names in SampleMediaFolder().
    std::vector<std::string> ItemPaths;

    void LogApplicationPathInfo();
    /// With no panel the line goes to the error log.
    void AsppendInfo(const std::string& info);
    void TryToCacheItem() { StartRoutine(CacheItems(ItemPaths)); }

    void OnFrame() override;

private:
    Routine CacheItems(std::vector<std::string> names);
    Routine CacheItem(std::string name);
};

}  // namespace nextstop
