/*
 * Probes write a note whenever one of their callbacks runs, and the tests compare the whole
 * sequence as text, so a missing, extra or misplaced call shows up. Reading the notes also empties
 * them, which lets a test check one stage after another. Around this, the tests create, switch,
 * destroy and pause objects, run routines and delayed calls, and load scenes.
 */
#include "platform/Probe.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Scenes.h"

namespace nextstop {
namespace {

using LifeCycle = ProbeTest;

// The wait and the text are taken by value, because the routine goes on after the caller's
// arguments are gone. The probe is a reference and has to outlive it.
Routine NoteAfter(Probe& probe, Wait wait, std::string what) {
    co_await wait;
    probe.Note(what);
}

TEST_F(LifeCycle, AFrameRunsItsCallbacksInOrder) {
    Probe& probe = Spawn(R"({"name": "A", "Probe": {}})").Require<Probe>();
    probe.notesFrames = true;
    // The two routines are started in the opposite order to their notes: what they wait for
    // decides when they run, not which came first.
    probe.StartRoutine(NoteAfter(probe, Wait::EndOfFrame(), "end"));
    probe.StartRoutine(NoteAfter(probe, Wait::NextFrame(), "routine"));
    // The object still takes part in the whole frame and is disabled and destroyed at its end.
    Destroy(probe.object());
    // This frame is long enough for two fixed steps, hence the two step notes.
    game().StepFrame(0.045);
    EXPECT_EQ(Notes(),
              "A create, A enable, A first, A step, A step, A frame, A routine, A after, A end, A disable, A destroy");
}

TEST_F(LifeCycle, InactiveAndDisabledComponentsWait) {
    Object& root = Spawn(R"({"name": "A", "Probe": {"enabled": false},
                             "children": [{"name": "B", "active": false, "Probe": {}}]})");
    StepFrames();
    // A disabled component still receives messages, but the inactive child has not been created
    // yet and notes nothing.
    EXPECT_TRUE(root.Broadcast("Note", "message"));
    EXPECT_EQ(Notes(), "A create, A message");

    root.Child("B")->SetActive(true);
    root.SetActive(false);
    StepFrames();
    // B was enabled and disabled before a frame ran, so its first-frame call is still owed and
    // comes when the root is active again.
    EXPECT_EQ(Notes(), "B create, B enable, B disable");

    root.SetActive(true);
    StepFrames(2);
    EXPECT_EQ(Notes(), "B enable, B first");
}

TEST_F(LifeCycle, CreationMayDestroyWhatComesAfterItOrThrow) {
    Object& root = Spawn(R"({"name": "A", "active": false, "Probe": {},
                             "children": [{"name": "B", "Probe": {}}, {"name": "C", "Probe": {}}]})");
    const Ref<Probe> doomed = root.Child("B")->Get<Probe>();
    // The object was spawned inactive so that this hook is in place before creation. It destroys
    // B, and using the emptied reference then throws. The error is reported, yet A is still
    // enabled and C still created.
    root.Require<Probe>().whenCreated = [&] {
        DestroyNow(doomed->object());
        doomed->Note("never");
    };
    root.SetActive(true);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(Notes(), "A create, A enable, C create, C enable");
    ExpectError("Probe: a reference to Probe is not set");
}

TEST_F(LifeCycle, RoutinesNestAndEndWithTheirObjectWhileDelayedCallsGoOn) {
    Probe& probe = Spawn(R"({"name": "A", "Probe": {}})").Require<Probe>();
    StepFrames();
    Notes();
    // The probe comes in as a parameter, which the routine keeps for itself; a capture would live
    // in the lambda object instead.
    const auto outer = [](Probe& self) -> Routine {
        co_await NoteAfter(self, Wait::Seconds(1), "inner");
        // Switching its own object off does not cut the routine short at once. It runs on to its
        // next wait and ends there.
        self.object().SetActive(false);
        self.Note("runs on");
        co_await NoteAfter(self, Wait::NextFrame(), "never");
    };
    probe.StartRoutine(outer(probe));
    probe.CallLater("Count", 1.5f, 1);

    Clock::SetScale(0.5f);
    // At half speed, 119 frames of a sixtieth of a second make 119/120 of a game second, just
    // short of the wait.
    StepFrames(119);
    EXPECT_EQ(Notes(), "");
    Step(4);
    EXPECT_EQ(Notes(), "A inner, A disable, A runs on");
    // Almost three game seconds have passed, so the calls at 1.5 and 2.5 were made although the
    // object is inactive; the next was due at 3.5.
    EXPECT_EQ(probe.counter, 2);
    probe.CancelCalls("Count");
    Step(4);
    EXPECT_EQ(probe.counter, 2);
}

TEST_F(LifeCycle, NotificationsReachLivingObserversOnce) {
    Probe& a = Spawn(R"({"name": "A", "Probe": {}})").Require<Probe>();
    Probe& b = Spawn(R"({"name": "B", "Probe": {}})").Require<Probe>();
    for (Probe* observer : {&b, &a, &a}) Notifications::Observe(*observer, "News");
    DestroyNow(b.object());
    StepFrames();
    Notes();
    Notifications::Post(&a, "News");
    // A single note without a comma means that A was told once despite observing twice, and that
    // the destroyed B was skipped.
    EXPECT_EQ(Notes(), "A A");
    EXPECT_THROW(Notifications::Observe(a, "Unknown"), DataError);
}

TEST_F(LifeCycle, APauseBeginsAfterItsFrameAndStopsGameTime) {
    Probe& probe = Spawn(R"({"name": "A", "Probe": {}})").Require<Probe>();
    Application::Current().SetPaused(PauseReason::Device, true);
    probe.CallLater("Count", 0.5f);
    // The first frame still runs in full before the pause begins. The delayed call makes no
    // progress until the game resumes.
    Step(1);
    EXPECT_EQ(probe.counter, 0);
    Application::Current().SetPaused(PauseReason::Device, false);
    Step(0.5);
    EXPECT_EQ(probe.counter, 1);
    EXPECT_EQ(Notes(), "A create, A enable, A first, A pause, A resume");
}

TEST_F(LifeCycle, AHeldLoadComesInAFrameAfterItsReleaseAndSparesKeptObjects) {
    const Ref<Object> kept = Object::Create("Kept"), old = Object::Create("Old");
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadInBackground("Probes");
    load->allowActivation = false;
    Step(1);
    // A load that is held back waits at 0.9 until its activation is allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);

    load->allowActivation = true;
    StepFrames();
    // The old scene outlives the first frame after the release and is replaced in the second.
    EXPECT_TRUE(old);
    StepFrames();
    EXPECT_TRUE(load->isDone && kept && !old);
    EXPECT_EQ(Scenes::ActiveName(), "Probes");
    EXPECT_EQ(The<Probe>().other->object().name, "Second");

    EXPECT_FALSE(Scenes::Load("Nowhere"));
    StepFrames();
    ExpectError("there is no scene \"Nowhere\"");
    // A failed load must leave the current scene as it was.
    EXPECT_TRUE(Find<Probe>());
}

}  // namespace
}  // namespace nextstop
