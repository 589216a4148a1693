/*
 * Adds the devtools component types to the registry it is given, in groups that follow the folders
 * of the includes: scenes, query, nested, aids, compositor, panels and inspector. It keeps no
 * state of its own and reports nothing back. A further component needs its header included above
 * and its name in one of the Add calls, or this function will not register it.
 */
#include "devtools/Components.h"

#include "devtools/aids/Placement.h"
#include "devtools/aids/RectTransformInfoViewer.h"
#include "devtools/aids/Scratch.h"
#include "devtools/compositor/InGameUsageExample.h"
#include "devtools/compositor/Viewing.h"
#include "devtools/inspector/Inspector.h"
#include "devtools/nested/NestedPrefabNode.h"
#include "devtools/nested/PaintExData.h"
#include "devtools/panels/AdsTestDemo.h"
#include "devtools/panels/DialogDemos.h"
#include "devtools/panels/LogApplicationPath.h"
#include "devtools/panels/MedaiPlayerTestDemo.h"
#include "devtools/panels/OstranaDemo.h"
#include "devtools/panels/SDKBannarTest.h"
#include "devtools/panels/SDKDemoScene.h"
#include "devtools/query/LookConditions.h"
#include "devtools/query/ObjectConditions.h"
#include "devtools/scenes/FieldReadout.h"
#include "devtools/scenes/SceneLoading.h"

namespace nextstop {

void RegisterDevtoolsComponents(TypeRegistry& types) {
    // scenes
    types.Add<SceneLoading>();
    types.Add<SceneLoadingList>();
    types.Add<FieldReadout>();
    // query
    types.Add<GameObjectSelector, SelectorCondition, SelectorEditorFlagCondition, MaterialReplace>();
    // Types are passed as template arguments, several to a call, so a class that is renamed or
    // removed stops the build here instead of going missing at run time.
    types.Add<SelectorComponentCondition, SelectorNameCondition, SelectorTagAndLayerCondition,
              SelectorTransformCondition>();
    types.Add<SelectorImageCondition, SelectorTextCondition, SelectorMeshFilterCondition, SelectorRendererCondition>();
    // nested
    types.Add<NestedPrefabNode, NestedPrefabExData, PaintExData>();
    // aids
    types.Add<RectTransformInfoViewer, SceneObjectPrefabList, SceneObjectPrefabReplace, AnchorLocalPosition>();
    types.Add<GetColorData, DemoScript1, DemoScript2, Ctrl, Dontde>();
    types.Add<TweenSaver, DataFillHelper, TestCreatObjList, MultiplePrefabsManager>();
    // compositor
    types.Add<LayeredSurface, InGameUsageExample, CameraRotation, Wireframe>();
    // panels
    types.Add<SDKDemoScene, AdsTestDemo, SDKBannarTest, OstranaDemo>();
    types.Add<LogApplicationPath, MedaiPlayerTestDemo, MessageBoxDemo, DailyBonusExample>();
    // inspector
    types.Add<Inspector>();
}

}  // namespace nextstop
