#pragma once

#include "platform/canvas/Pointer.h"
#include "services/SDKManager.h"

namespace nextstop {

// Buttons that lead out of the game. They act on a whole tap, so a touch that is cancelled or slides away opens
// nothing.

class TwitterButton : public Component, public PointerHandler {
public:
    static void Describe(Description<TwitterButton>& d) { d.Method("OpenTwitter", &OpenTwitter); }
    static void OpenTwitter() { Services().OpenTwitter(); }
    void OnPointerClick(const Pointer&) override { OpenTwitter(); }
};

class FaceBookButton : public Component, public PointerHandler {
public:
    static void Describe(Description<FaceBookButton>& d) { d.Method("OpenFacebook", &OpenFacebook); }
    static void OpenFacebook() { Services().OpenFacebook(); }
    void OnPointerClick(const Pointer&) override { OpenFacebook(); }
};

class RatemeButton : public Component, public PointerHandler {
public:
    static void Describe(Description<RatemeButton>& d) { d.Method("ShowGameRatePage", &ShowGameRatePage); }
    static void ShowGameRatePage() { Services().ShowGameRatePage(); }
    void OnPointerClick(const Pointer&) override { ShowGameRatePage(); }
};

/// Opens the publisher's other games, and has one look while they can be shown and another while they cannot.
class MoreGameButton : public Component, public PointerHandler {
public:
    static void Describe(Description<MoreGameButton>& d);
    static void OpenMoreGames(bool showPublisherPage, MoreGameDialogType dialogType,
                              const std::string& analyticsKeyWord);

    Ref<Object> promotStateObject, unPromotStateObject;
    std::string analyticsKeyWord;
    bool showPublisherPage = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;
    bool currentPromotFlag = false;

    void OnFirstFrame() override { OnFrame(); }
    void OnFrame() override;
    void OnPointerClick(const Pointer&) override { OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord); }
};

/// Makes the Button beside it open a store address in the store's own app.
class OpenApp : public Component {
public:
    static void Describe(Description<OpenApp>& d);

    std::string url;

    void OpenApplication();
    void OnFirstFrame() override;
};

}  // namespace nextstop
