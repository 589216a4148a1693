/*
 * Provides a component that notes its callbacks in a diary shared by all probes, and a fixture
 * that registers the component and reads the diary. As the lines of different probes go to one
 * list, a test can check the order of events between objects. Reading empties the list, so a test
 * calls Notes once to drop the notes of the set-up and again after the step it examines.
 */
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Notifications.h"
#include "support/GameTest.h"

namespace nextstop {

/// Writes down everything that happens to it.
class Probe : public Component {
public:
    struct Diary {
        std::vector<std::string> lines;
    };

    int number = 0;
    int counter = 0;
    Ref<Probe> other;
    Event<> onPoke;
    // Runs inside OnCreate, after "create" has been noted. It is not described below, so scene
    // data cannot set it.
    std::function<void()> whenCreated;
    // Off by default, since notes for each frame and physics step would bury the rest.
    bool notesFrames = false;

    // What is given as a Field can be set in scene data and is copied with the object. The counter
    // is State: data that names it is refused, and a copy starts again at 0.
    static void Describe(Description<Probe>& d) {
        d.Field("number", &Probe::number).Field("other", &Probe::other).Field("onPoke", &Probe::onPoke);
        d.State("counter", &Probe::counter);
        d.Method("Note", &Probe::Note).Method("Count", [](Probe& probe) { return ++probe.counter; });
        d.Method("News", [](Probe& probe, const Notification& news) { probe.Note(news.sender->object().name); });
    }

    // A line is the object's name and the event, such as "Renamed poked".
    void Note(const std::string& what) { State<Diary>().lines.push_back(object().name + " " + what); }

    void OnCreate() override {
        Note("create");
        if (whenCreated) whenCreated();
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnPhysicsStep() override {
        if (notesFrames) Note("step");
    }
    void OnFrame() override {
        if (notesFrames) Note("frame");
    }
    void OnAfterFrame() override {
        if (notesFrames) Note("after");
    }
};

class ProbeTest : public GameTest {
protected:
    // Scene data finds components by type name, so Probe has to be registered before a test spawns
    // one.
    ProbeTest() { State<TypeRegistry>().Add<Probe>(); }

    /// What the probes noted since the last call, joined by commas.
    static std::string Notes() {
        return fmt::to_string(fmt::join(std::exchange(State<Probe::Diary>().lines, {}), ", "));
    }
};

}  // namespace nextstop
