#pragma once

#include "core/data/Main.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace nextstop {

/// Plays the menus as a player would.
class MenuTest : public GameTest {
protected:
    /// Starts the game in that scene, with that many coins.
    void Open(const std::string& scene, int coins = 300) {
        Player().money = coins;
        Restart(scene);
        Step(1);
    }

    /// Taps, and waits for whatever that moves.
    void Tap(const Value& control) {
        Do("tap", control);
        Step(0.6);
    }

    void PressBack() {
        Do("key", "Escape", true);
        StepFrames();
        Do("key", "Escape", false);
        Step(0.6);
    }

    /// Runs until the scene is in and uncovered. Throws when it does not come.
    void AwaitScene(const std::string& scene) {
        for (int tenths = 0; Scenes::ActiveName() != scene; ++tenths) {
            if (tenths == 100) throw std::runtime_error("still in " + Scenes::ActiveName() + ", not in " + scene);
            Step(0.1);
        }
        Step(1);
    }

    bool Shows(const std::string& text) {
        return std::ranges::count(FromValue<std::vector<std::string>>(Do("texts")), text) > 0;
    }

    static int Balance() { return Player().money; }

    template <class T>
    static std::shared_ptr<T> Stored(const std::string& key) {
        return GameDataExtensions::TryGetCustom<T>(key);
    }
};

}  // namespace nextstop
