/*
 * Shows the folders the game works with and copies sample files into the promotion cache,
 * reporting each step as a line in infoText. TryToCacheItem starts CacheItems, which awaits
 * CacheItem for one name at a time; that fetches the sample by a file URL and hands its bytes to
 * SaveFileToCachesDir. Everything reported goes through AsppendInfo, which adds the time.
 */
#include "devtools/panels/LogApplicationPath.h"

#include "platform/app/Application.h"
#include "platform/device/Host.h"
#include "platform/net/Http.h"
#include "platform/reflect/Text.h"
#include "platform/resources/Content.h"
#include "platform/scene/Scenes.h"
#include "promotion/cache/PromotCache.h"

namespace nextstop {

namespace PromotCache = Ostrana::PromotCache;

std::filesystem::path SampleMediaFolder() {
    return Content::Folder() / "samples";
}

void LogApplicationPath::Describe(Description<LogApplicationPath>& d) {
    using Self = LogApplicationPath;
    d.Field("timeFormat", &Self::timeFormat)
        .Field("timeText", &Self::timeText)
        .Field("infoText", &Self::infoText)
        .Field("ItemPaths", &Self::ItemPaths)
        .ReadOnly("CachesDir", &PromotCache::CachesDir);
    d.Method("SaveFileToCachesDir", &Self::SaveFileToCachesDir)
        .Method("LogApplicationPathInfo", &Self::LogApplicationPathInfo)
        .Method("AsppendInfo", &Self::AsppendInfo)
        .Method("TryToCacheItem", &Self::TryToCacheItem)
        .Method("OpenCacheFolder", [](Self&) { Host::OpenOwnUrl(FileUrl(PromotCache::CachesDir())); })
        .Method("Reload", [](Self&) { Scenes::Load(Scenes::ActiveName()); })
        .Method("Quit", [](Self&) {
            // Quitting is skipped in the editor, so the button has no effect there.
            if (!Application::Current().IsInEditor()) Application::Current().Quit();
        });
}

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName, std::string_view data) {
    return PromotCache::SaveFileToCachesDir(fileName, data, false);
}

void LogApplicationPath::OnFrame() {
    // The format is filled in anew on each frame. A timeFormat without {0} is shown as it stands,
    // with no time in it.
    if (timeText) timeText->text = ReplaceAll(timeFormat, "{0}", RealTimeText());
}

void LogApplicationPath::LogApplicationPathInfo() {
    const std::pair<const char*, std::filesystem::path> folders[] = {
        {"Caculate CachesDir:", PromotCache::CachesDir()},
        {"Content folder:", Content::Folder()},
        {"Temporary cache folder:", Host::CacheFolder()},
        {"Saved data folder:", Application::Current().GetOptions().dataDir},
        {"Sample media folder:", SampleMediaFolder()}};
    // Clearing first keeps repeated presses from piling up lists. AsppendInfo puts a line break
    // before its line, so the list begins with an empty line.
    if (infoText) infoText->SetText("");
    // Labels are padded to 32 characters to line the paths up: "Content folder:" has 15, so 17
    // spaces follow it.
    for (const auto& [label, folder] : folders) AsppendInfo(fmt::format(" {:32}{}", label, folder.string()));
}

void LogApplicationPath::AsppendInfo(const std::string& info) {
    const std::string line = info + " ->Time  " + RealTimeText();
    infoText ? infoText->SetText(infoText->GetText() + "\n" + line) : Log::Error("{}", line);
}

// The names are taken by value because the routine outlives the call that starts it: its own copy
// stays whole if ItemPaths is edited while a file is being fetched.
Routine LogApplicationPath::CacheItems(std::vector<std::string> names) {
    AsppendInfo(fmt::format("Start ToCache Item Count:{}", names.size()));
    for (const std::string& name : names) {
        co_await CacheItem(name);
        // Giving up the rest of the frame after each file spreads a long list over several frames
        // and lets the new lines appear as it goes.
        co_await Wait::EndOfFrame();
    }
    // This counts the names asked for, including those that failed or were skipped.
    AsppendInfo(fmt::format("End ToCache Item Count:{}", names.size()));
    co_await Wait::EndOfFrame();
}

Routine LogApplicationPath::CacheItem(std::string name) {
    AsppendInfo("WriteItemToCache:  " + name);
    // Checked before the name becomes part of a path. Joining an absolute name with the / operator
    // would drop the sample folder altogether, and the same name is used for the file in the
    // cache.
    if (!PromotCache::IsPlainFileName(name)) {
        AsppendInfo("Write ToCache File Error:not a plain file name");
        co_return;
    }
    HttpRequest request;
    request.url = FileUrl(SampleMediaFolder() / name);
    request.allowFile = true;
    AsppendInfo("WriteItemToCache:  " + request.url);
    HttpTransfer reply;
    co_await Http::Fetch(request, reply);

    // A failed fetch is told first, since its body must not be saved. The copy is then skipped if
    // the cache path contains the sample folder's path, as source and target would lie in the same
    // place.
    if (!reply.error.empty()) {
        AsppendInfo("www.error:     " + reply.error);
    } else if (Contains(PromotCache::CachesDir(), SampleMediaFolder().string())) {
        AsppendInfo("Skipped: the cache is in the same folder");
    } else {
        const std::string saved = SaveFileToCachesDir(name, reply.body);
        AsppendInfo(saved.empty() ? "Write ToCache File Error:cannot write " + name : "Write ToCache File :" + saved);
    }
}

}  // namespace nextstop
