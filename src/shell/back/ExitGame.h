#pragma once

#include "services/SDKManager.h"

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
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void Yes();
    void No();
    void ShowMoreGame();
    static void QuitGame();
    void LogButtonClickEvent(const std::string& buttonType) const;

    void OnFirstFrame() override;
};

}  // namespace nextstop
