/*
 * Registers one Ogg Vorbis job for each score and each synthesis recipe, and writes the files. The
 * jobs hold copies of what they need and make the sound only when run, then pass the channels to
 * WriteOgg. Whether a sound loops is read from its path; a loop reaches the file without trimming
 * or fades, which would open a gap at its seam.
 */
#include "bake/sound/SoundJobs.h"

#include <sndfile.h>

#include <algorithm>
#include <memory>

#include "bake/sound/Performance.h"
#include "bake/sound/Recipes.h"

namespace bake {
namespace {

using namespace sound;

constexpr double kMusicPeak = 0.75;

void WriteOgg(const Path& path, std::vector<Wave> channels, double peak) {
    size_t length = 0;
    for (const Wave& channel : channels) length = std::max(length, channel.size());
    // Shorter channels are padded with silence to the longest.
    Wave frames(length * channels.size());
    for (size_t c = 0; c < channels.size(); ++c) {
        for (size_t i = 0; i < channels[c].size(); ++i) frames[i * channels.size() + c] = channels[c][i];
    }
    // Done on all channels together, so that one gain applies and the balance between left and
    // right survives.
    frames = Normalized(std::move(frames), peak);

    SF_INFO format{
        .samplerate = kRate, .channels = static_cast<int>(channels.size()), .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    // High, because the coder's error at the two ends of a loop is what would click.
    double quality = 0.8;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The coder keeps what it is handed on the stack.
    constexpr sf_count_t kBlock = 8192;
    // Counts samples, not frames. libsndfile wants whole frames in a call, which 8192 gives for
    // one or two channels.
    for (sf_count_t at = 0; at < std::ssize(frames); at += kBlock) {
        const sf_count_t count = std::min(kBlock, std::ssize(frames) - at);
        if (sf_write_float(file.get(), &frames[at], count) != count) throw std::runtime_error(sf_strerror(file.get()));
    }
}

void AddRecipe(Bakery& bakery, const Recipe& recipe) {
    bakery.Add({"sounds/" + recipe.name + ".ogg", {bakery.Recipe("sound")}, [recipe](const Path& output) {
                    const Wave wave = recipe.make();
                    WriteOgg(output, {recipe.name.starts_with("loops/") ? wave : Trimmed(wave)}, recipe.peak);
                }});
}

void AddScore(Bakery& bakery, const Path& file) {
    // For example, scores/music/theme.score becomes music/theme.ogg, whose first part marks it as
    // a loop.
    const Path name = file.lexically_relative("scores").replace_extension(".ogg");
    const Path source = bakery.Source(file);
    const bool loop = *name.begin() == "music";
    bakery.Add({"sounds" / name, {source, bakery.Recipe("sound")}, [=](const Path& output) {
                    WriteOgg(output, Perform(Score::Read(source), loop), kMusicPeak);
                }});
}

}  // namespace

void AddSoundJobs(Bakery& bakery) {
    for (const Path& file : bakery.Sources("scores", ".score")) AddScore(bakery, file);
    for (const Recipe& recipe : VehicleRecipes()) AddRecipe(bakery, recipe);
    for (const Recipe& recipe : InterfaceRecipes()) AddRecipe(bakery, recipe);
}

}  // namespace bake
