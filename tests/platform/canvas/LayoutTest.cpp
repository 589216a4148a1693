/*
 * Checks where layouts put their children, how text is broken, shrunk and styled, and which texts
 * count as visible. The placement tests build a screen with Show and compare Edges, in whole
 * pixels with y up, with figures worked out by hand. The text tests call LayOutText, ParseRichText
 * and PlainText directly, using the running application's fonts.
 */
#include "platform/canvas/CanvasTest.h"
#include "platform/canvas/graphics/Text.h"

namespace nextstop {
namespace {

using testing::ElementsAre;
using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AScreenShowsItsWholeDesignAtEveryShape) {
    Show(R"({"name": "Design", "size": [1280, 720]}, {"name": "Corner", "anchor": "top-right", "size": 100})");
    const struct {
        int width, height;
        std::array<int, 4> design, corner;
    } cases[] = {
        {640, 480, {0, 60, 640, 420}, {590, 430, 640, 480}},
        {2520, 1080, {300, 0, 2220, 1080}, {2370, 930, 2520, 1080}},
    };
    // The scale is the smaller of the two ratios to 1280x720. At 640x480 that is 0.5, so the
    // design is 360 high with 60 spare above and below. At 2520x1080 it is 1.5, leaving 300 on
    // each side. The corner piece scales alike but keeps to the screen's real corner.
    for (const auto& each : cases) {
        Do("resize", each.width, each.height);
        StepFrames();
        EXPECT_EQ(Edges("Design"), each.design);
        EXPECT_EQ(Edges("Corner"), each.corner);
    }
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndPassesOverHiddenChildren) {
    Show(R"({"anchor": "bottom-left", "size": [500, 100],
             "HorizontalLayout": {"spacing": 10, "padding": {"left": 20, "top": 5}, "childAlignment": "TopLeft"},
             "children": [{"name": "A", "size": 50}, {"size": 50, "active": false},
                          {"size": 50, "LayoutElement": {"ignoreLayout": true}},
                          {"name": "B", "pivot": 0, "LayoutElement": {"flexible": 1, "minHeight": 30}},
                          {"name": "C", "size": 100}]})");
    EXPECT_THAT(Edges("A"), ElementsAre(20, 45, 70, 95));
    // B gets what is left: 500 - 20 padding - 50 for A - 100 for C - two gaps of 10 = 310. The
    // inactive and ignored children take neither room nor a gap. B's pivot of 0 must not shift it.
    EXPECT_THAT(Edges("B"), ElementsAre(80, 65, 390, 95));
    // Children hang from y 95, under the top padding. C is 100 high and runs out below the row
    // instead of being squeezed.
    EXPECT_THAT(Edges("C"), ElementsAre(400, -5, 500, 95));
}

TEST_F(LayoutTest, AGridFillsRowsToItsWidthOrAFixedNumberOfRows) {
    Show(R"({"name": "Grid", "anchor": "bottom-left", "size": [320, 0], "SizeFitter": {"height": true},
             "GridLayout": {"cellSize": [100, 50], "spacing": 10, "childAlignment": "TopLeft"},
             "children": [{}, {}, {}, {"name": "Fourth"}]})");
    // Three cells and two gaps fill the 320 exactly, so the fourth starts a second row, and the
    // height is 2 * 50 + 10 = 110.
    EXPECT_THAT(Edges("Grid"), ElementsAre(0, 0, 320, 110));
    EXPECT_THAT(Edges("Fourth"), ElementsAre(0, 0, 100, 50));

    Do("set", "GridLayout", "rows", 3);
    StepFrames();
    // With the rows fixed at three, cells fill downwards first. The fourth heads the second
    // column, and the grid is now 3 * 50 + 2 * 10 = 170 high.
    EXPECT_THAT(Edges("Fourth"), ElementsAre(110, 120, 210, 170));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextInTheSameFrame) {
    Show(
        R"({"name": "Column", "size": [130, 0], "VerticalLayout": {"stretchChildren": true}, "SizeFitter": {"height": true},
             "children": [{"Text": {"text": "passenger passenger", "fontSize": 20}, "SizeFitter": {"height": true}}]})");
    // Two lines of 24. The width has to be settled before the text can wrap, and the text's height
    // before the column's.
    EXPECT_FLOAT_EQ(Named("Column").transform().Size().y, 48);
}

/// The text's lines, as the layout broke them.
std::vector<std::string> Lines(const TextLayout& layout) {
    // Keyed by the negated pen height, so the topmost line comes first. Glyphs of one line must
    // share exactly the same height. Spaces are left out, so "12 34" reads "1234".
    std::map<float, std::string> byDepth;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.character > ' ') byDepth[-glyph.pen.y] += EncodeUtf8({&glyph.character, 1});
    }
    std::vector<std::string> lines;
    for (const auto& [depth, line] : byDepth) lines.push_back(line);
    return lines;
}

TEST_F(LayoutTest, TextBreaksAtSpacesAndShrinksRatherThanSplitAWord) {
    // A digit is 0.58 em wide, so at this size five fit the box.
    const auto lay = [](const char* text, float leastScale = 1) {
        return LayOutText(text, {.size = 20}, {.size = {60, 100}, .leastScale = leastScale}, State<Fonts>());
    };
    // Five digits take 5 * 0.58 * 20 = 58 of the 60, six would take 69.6.
    EXPECT_THAT(Lines(lay("12 34 567\n8")), ElementsAre("1234", "567", "8"));
    EXPECT_THAT(Lines(lay("1234567")), ElementsAre("12345", "67"));
    // Seven digits need 81.2, so a scale of about 0.74 fits them, above the least of 0.5. A text
    // that already fits, as below, keeps its size.
    EXPECT_THAT(Lines(lay("1234567", 0.5f)), ElementsAre("1234567"));
    EXPECT_EQ(lay("12", 0.5f).glyphs[0].size, 20);
}

TEST_F(LayoutTest, TagsStyleTheTextAndAnythingElseIsShownAsWritten) {
    const auto styled =
        ParseRichText("<color=#ff0000>a<size=40><color=blue>b</color>c</size></color>d", {}, State<Fonts>());
    // One run for each letter. Closing the inner colour brings back the red around it, while c is
    // still inside the size tag. After the last tag d has no colour of its own.
    ASSERT_EQ(styled.size(), 4u);
    EXPECT_EQ(styled[1].color, (Color{0, 0, 1}));
    EXPECT_EQ(styled[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(styled[2].size, 40);
    EXPECT_FALSE(styled[3].color);

    const std::pair<const char*, const char*> cases[] = {
        {"<icon=home> <b>HOME</b>", "HOME"},
        {"1 < 2 <u> </color> <size=x> <", "1 < 2 <u> </color> <size=x> <"},
        {"cut \xe2\x82", "cut \ufffd"},
    };
    // An icon adds nothing to the plain text, not even the space after it. Unknown, unmatched and
    // malformed tags stay as typed, and a cut-off UTF-8 sequence becomes one replacement
    // character.
    for (const auto& [text, plain] : cases) EXPECT_EQ(PlainText(text, {}, State<Fonts>()), plain);
}

TEST_F(LayoutTest, OnlyTextsThatCanBeSeenAreListed) {
    Show(R"({"Text": {"text": "shown"}},
            {"at": [2000, 0], "Text": {"text": "off the screen"}},
            {"scale": 0, "Text": {"text": "shrunk"}},
            {"CanvasGroup": {"alpha": 0}, "children": [{"Text": {"text": "faded"}}]},
            {"size": 50, "Mask": {}, "children": [{"at": [0, 200], "Text": {"text": "scrolled away"}}]})");
    // Each of the other four is hidden in its own way: beyond the screen's edge, scaled to
    // nothing, fully faded by its group, or outside its parent's mask.
    EXPECT_EQ(Do("texts"), Value(Value::List{"shown"}));
}

}  // namespace
}  // namespace nextstop
