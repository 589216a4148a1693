/*
 * A small component hands each GUI pass to a function supplied by the test, which draws its
 * controls and takes their results in the same call. The tests then tap, type and touch as a user
 * would, and check the values that the controls changed, what reaches the canvas beneath, and a
 * pixel of the finished picture.
 */
#include "platform/gui/Gui.h"

#include "platform/canvas/CanvasTest.h"
#include "platform/canvas/controls/Button.h"
#include "platform/device/Device.h"

namespace nextstop {
namespace {

// The body has to be set before the first OnGui, since calling an empty std::function throws.
class Panel : public Component, public GuiClient {
public:
    static void Describe(Description<Panel>&) {}

    std::function<void(Gui&)> body;

    void OnCreate() override { ShowGui(*this); }
    void OnGui(Gui& gui) override { body(gui); }
};

class GuiTest : public CanvasTest {
protected:
    void ShowPanel(std::function<void(Gui&)> body) {
        // Registration happens when the component is created; the body follows before any frame is
        // stepped.
        Object::Create("Panel").Add<Panel>().body = std::move(body);
        StepFrames(2);
    }

    int presses = 0;
    bool wireframe = false;
    std::string address;
};

TEST_F(GuiTest, ControlsArePressedAndTypedIntoWithoutDrawing) {
    Do("resize", 1920, 1080);
    ShowPanel([&](Gui& gui) {
        gui.Box(Rect::At({20, 20}, {400, 300}), [&] {
            // The button's result is added as 0 or 1 in each pass, so a total of 1 shows that one
            // tap counted once.
            presses += gui.Button("Load");
            gui.Toggle("Wireframe", wireframe);
            gui.TextField("Address", address);
        });
        gui.Label(Rect::At({600, 20}, {200, 30}), fmt::format("Presses: {}", presses));
    });
    // The address field is tapped last, so the typed text goes there.
    for (const char* control : {"Load", "Wireframe", "Address"}) Do("tap", control);
    Do("type", "host");
    StepFrames();
    EXPECT_TRUE(wireframe);
    EXPECT_EQ(address, "host");
    EXPECT_EQ(Do("texts"), Value(Value::List{"Load", "Wireframe", "Address", "Presses: 1"}));
}

TEST_F(GuiTest, ABoxKeepsTouchesFromTheCanvasUntilItIsGone) {
    Object& screen = Show(R"({"template": "UI/Button"})");
    The<Button>().onClick.Listen(screen, [&] { ++presses; });
    // The box spans the whole GUI area, so the touch in the middle falls on it instead of the
    // button.
    ShowPanel([](Gui& gui) { gui.Box({Vec2(0), gui.Size()}, [] {}); });
    Touch("down", {640, 360});
    Touch("up", {640, 360});
    EXPECT_EQ(presses, 0);

    Named("Panel").SetActive(false);
    StepFrames();
    Do("tap", "Button");
    EXPECT_EQ(presses, 1);
}

TEST_F(GuiTest, ACoverIsDrawnOverTheCanvasEvenAfterAnotherClientThrows) {
    Show(R"({"anchor": "fill", "Image": {}})");
    ShowPanel([](Gui& gui) { gui.Box(Rect::At({0, 0}, {50, 50}), [] { throw std::runtime_error("broken panel"); }); });
    ShowPanel([](Gui& gui) { gui.Picture({Vec2(0), gui.Size()}, nullptr, kBlack.WithAlpha(0.75f)); });
    // Black at 0.75 over white leaves a quarter of 255, about 64. The last corner pixel shows that
    // the cover reaches the edge.
    EXPECT_NEAR(State<Device>().Capture().At(1279, 719).r, 64, 1);
    ExpectError("broken panel");
}

}  // namespace
}  // namespace nextstop
