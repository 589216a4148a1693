/*
 * Queues scene loads and carries them out from the frame loop. Load and LoadInBackground only add
 * a Job; AdvanceLoads takes it through Parse, Build and Activate, all at once or one stage a call,
 * and drops it when done. Job and caller share a SceneLoad, whose progress also records the stage
 * reached. LoadNow runs the same stages directly, past the queue.
 */
#include "platform/scene/Scenes.h"

#include "platform/app/Application.h"
#include "platform/reflect/DataFile.h"
#include "platform/reflect/Json.h"
#include "platform/resources/Content.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/World.h"

namespace nextstop::Scenes {
namespace {

// These are stage marks as well as progress: Advance compares against them to choose the next
// stage, so they must rise and lie between 0 and 1.
constexpr float kParsed = 0.3f;
constexpr float kBuilt = 0.9f;

struct Job {
    std::string name;
    Mode mode;
    bool inBackground;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    Value document;
    Ref<Object> built;
    bool wasAllowed = false;  ///< at the end of the frame before
};

struct Loader {
    std::string active;
    int changes = 0;
    std::vector<std::shared_ptr<Job>> jobs;
};

void Parse(Job& job) {
    const auto file = Content::Find("scenes", job.name, ".json");
    if (!file) throw DataError(fmt::format("there is no scene \"{}\"", job.name));
    job.document = ReadJsonFile(*file);
    job.load->progress = kParsed;
}

void Build(Job& job) {
    job.built = ReadScene(job.document, "scenes/" + job.name + ".json");
    job.load->progress = kBuilt;
}

// Setting isDone makes AdvanceLoads skip and erase the job. The progress stays where it was.
void Abandon(Job& job) {
    job.load->isDone = true;
    if (job.built) DestroyNow(*job.built);
}

void Activate(Job& job) {
    Loader& loader = State<Loader>();
    World& world = State<World>();
    job.load->progress = 1;
    job.load->isDone = true;
    if (job.mode == Mode::Replace) {
        // What the old scene was loading must not turn up in the new one.
        for (const auto& other : loader.jobs) {
            // Jobs queued by Load are spared and still get their turn.
            if (other.get() != &job && other->inBackground) Abandon(*other);
        }
        // The old objects go, and the new name and count are set, before the new objects awaken,
        // so code that runs on awakening already sees the new scene as the active one.
        world.DestroyScene();
        world.ReleaseDestroyed();
        loader.active = job.name;
        ++loader.changes;
        Application::Current().AnnounceSceneChange();
    }
    world.AwakenChildren(*job.built);
}

void Complete(Job& job) {
    Parse(job);
    Build(job);
    Activate(job);
}

/// A background load does one stage a frame.
void Advance(Job& job) {
    // Activation needs permission on two calls in a row. With the default, the first call parses,
    // the second builds and the third activates.
    const bool wasAllowed = std::exchange(job.wasAllowed, job.load->allowActivation);
    if (!job.inBackground) {
        Complete(job);
    } else if (job.load->progress < kParsed) {
        Parse(job);
    } else if (job.load->progress < kBuilt) {
        Build(job);
    } else if (wasAllowed && job.load->allowActivation) {
        Activate(job);
    }
}

std::shared_ptr<SceneLoad> Enqueue(const std::string& name, Mode mode, bool inBackground) {
    return State<Loader>().jobs.emplace_back(std::make_shared<Job>(Job{name, mode, inBackground}))->load;
}

}  // namespace

std::vector<std::string> Names() {
    // Listed names keep their order, since the position is the build index. With menu and arena
    // listed, and arena and extra on disk, the result is menu, arena, extra.
    auto names = FromValue<std::vector<std::string>>(Resources::Get<DataFile>("project")->root["scenes"]);
    for (std::string& name : Content::List("scenes", ".json")) {
        if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

std::string NameAt(int buildIndex) {
    const std::vector<std::string> names = Names();
    return buildIndex >= 0 && buildIndex < std::ssize(names) ? names[buildIndex] : "";
}

bool Exists(const std::string& name) {
    return Content::Find("scenes", name, ".json").has_value();
}

const std::string& ActiveName() {
    return State<Loader>().active;
}

int ActiveIndex() {
    const std::vector<std::string> names = Names();
    const auto found = std::ranges::find(names, ActiveName());
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int ChangeCount() {
    return State<Loader>().changes;
}

bool Load(const std::string& name, Mode mode) {
    // A missing scene is queued too; Parse then throws in AdvanceLoads and the job is abandoned.
    Enqueue(name, mode, false);
    return Exists(name);
}

std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, Mode mode) {
    return Enqueue(name, mode, true);
}

void LoadNow(const std::string& name) {
    // Parsing and building finish before Activate touches the current scene, so that scene remains
    // if either throws.
    Job job{name, Mode::Replace, false};
    Complete(job);
}

void AdvanceLoads() {
    std::vector<std::shared_ptr<Job>>& jobs = State<Loader>().jobs;
    // The loop runs over a copy, because awakening code may queue loads and grow the vector. Those
    // wait for the next call.
    for (const std::shared_ptr<Job>& job : std::vector(jobs)) {
        if (!job->load->isDone && !Guarded("Loading a scene", [&] { Advance(*job); })) Abandon(*job);
    }
    std::erase_if(jobs, [](const std::shared_ptr<Job>& job) { return job->load->isDone; });
}

}  // namespace nextstop::Scenes
