#pragma once

#include "platform/scene/Component.h"

namespace nextstop {

/// Opens the exit dialog at the back key.
class CheckExitGame : public Component {
public:
    static void Describe(Description<CheckExitGame>& d);

    bool showAdaBeforeDialog = true;
    Ref<Object> exitGamePrefab;

    void OnFrame() override;

private:
    Ref<Object> exitGameInstance;
};

/// The exit dialog.
class ExitGame : public Component {
public:
    static void Describe(Description<ExitGame>& d);

    std::string menuAnalyticsName = "exit page";

    void Yes();
    void No();
    static void QuitGame();
};

}  // namespace nextstop
