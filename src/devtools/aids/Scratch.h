#pragma once

#include "platform/scene/Component.h"
#include "ui/tween/UITween.h"

// Components of a few lines for trying things out, and some that only mark an object or hold a note.
namespace nextstop {

/// Spells a colour as four numbers in 0..255, always opaque.
class GetColorData : public Component {
public:
    static void Describe(Description<GetColorData>& d);

    Color nowColor = kClear;
    std::string colordata;

    void GetColor();
};

/// Finds components under it by their type's name.
class DemoScript1 : public Component {
public:
    static void Describe(Description<DemoScript1>& d);

    bool includeInactive = false;
    std::string targetTypeName;
    std::vector<Ref<Component>> list;
    Ref<Component> current;

    void GetComponentList();
    void OnFirstFrame() override { GetComponentList(); }
};

/// Sends its rigid body off along X.
class Ctrl : public Component {
public:
    static void Describe(Description<Ctrl>& d) { d.Field("speed", &Ctrl::speed).Field("target", &Ctrl::target); }

    Vec3 speed{0}, target{0};  ///< not read

    void OnFirstFrame() override;
};

/// Keeps its object across scene loads.
class Dontde : public Component {
public:
    static void Describe(Description<Dontde>& d) { d.Method("sas", &Dontde::sas); }

    /// Destroys every active object named "Tree", at once.
    static void sas();
    void OnFirstFrame() override { object().KeepAcrossScenes(); }
};

class TweenSaver : public Component {
public:
    static void Describe(Description<TweenSaver>& d) { d.Field("tween", &TweenSaver::tween); }

    Ref<UITween> tween;
};

class DataFillHelper : public Component {
public:
    static void Describe(Description<DataFillHelper>& d) {
        d.Field("sourceText", &DataFillHelper::sourceText).Field("resultText", &DataFillHelper::resultText);
    }

    std::string sourceText, resultText;
};

class DemoScript2 : public Component {
public:
    static void Describe(Description<DemoScript2>&) {}
};

class TestCreatObjList : public Component {
public:
    static void Describe(Description<TestCreatObjList>&) {}
};

class MultiplePrefabsManager : public Component {
public:
    static void Describe(Description<MultiplePrefabsManager>&) {}
};

}  // namespace nextstop
