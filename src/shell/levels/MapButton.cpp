/*
 * Draws a map's record on its button and makes a tapped map the player's own. Show keeps a share
 * in the record, so IsChosen can later compare its key with the saved one.
 */
#include "shell/levels/MapButton.h"

#include "core/data/Main.h"
#include "platform/scene/Notifications.h"
#include "shell/Menus.h"

namespace nextstop {

void MapButton::Describe(Description<MapButton>& d) {
    d.Base<SDKComponent>()
        .Field("sceneName", &MapButton::sceneName)
        .Field("view", &MapButton::view)
        .Field("lockImage", &MapButton::lockImage)
        .Field("outLine", &MapButton::outLine)
        .State("data", &MapButton::data);
}

bool MapButton::IsChosen() const {
    // False until a record has been loaded.
    return data && data->Key == Player().nowScene.Get();
}

void MapButton::Show(std::shared_ptr<SceneData> map, Color lockedTint) {
    // Set first, as everything below reads from it.
    data = std::move(map);
    view->sprite = LoadIcon(data->viewImage);
    view->color = data->isunlcok ? kWhite : lockedTint;
    sceneName->text = data->sceneShowName;
    lockImage->SetEnabled(!data->isunlcok);
}

void _SceneButton::Describe(Description<_SceneButton>& d) {
    d.Base<MapButton>().Method("LoadData", &_SceneButton::LoadData).Method("OnClick", &_SceneButton::OnClick);
}

void _SceneButton::OnClick() {
    // Stored before posting, because the level grid that the notification refreshes looks up the
    // saved map.
    Player().nowScene = data->Key;
    Notifications::Post(this, "ChooseScene");
}

}  // namespace nextstop
