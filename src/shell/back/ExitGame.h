#pragma once

#include "services/SDKManager.h"

namespace nextstop {

/// Opens the exit dialog at the back key. Over the full-screen list of games, the back key closes the list instead.
class CheckExitGame : public Component {
public:
    static void Describe(Description<CheckExitGame>& d);

    /// Closes the full-screen list of games when it shows, as its close button would. False when it did not show.
    static bool CloseMoreGamesList();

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
