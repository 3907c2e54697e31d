// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery as the program feeds it: a picture coloured since it appeared is kept, once, as
// the child last saw it, when it is left by any way there is; an untouched one is not.
#include "platform/gallery_machine.h"
#include "tests/support/scenario_fixture.h"

namespace {

class Recorder : public PictureKeeper {
 public:
  explicit Recorder(const HeadlessBackend& clock) : clock_(clock) {}
  void keep(const GalleryPicture& picture) override {
    kept.push_back(picture);
    moments.push_back(clock_.now());
  }
  std::vector<GalleryPicture> kept;
  std::vector<double> moments;  // virtual time of each keeping

 private:
  const HeadlessBackend& clock_;
};

// How the child moves on: keys a second apart, or a click on the panel.
struct Route {
  const char* name;
  std::vector<std::string> keys;
  int x = -1, y = -1;
};
void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

}  // namespace

class GalleryScenario : public ScenarioTest {
 protected:
  static constexpr double Done = 13 + 2.5 * 20;  // A's last dot is joined, its picture shows

  void SetUp() override {
    ScenarioTest::SetUp();
    headless.useGallery(&recorder);
    Key(TitleKey, "x");
    Click(12, 560, 180);  // crayon 11
    ClickDots(13, 'A', 1, 20);
  }
  // The picture as the child sees it at that moment.
  void SeeAt(double moment) {
    At(moment, [this] { seen = galleryPicture(shownScreen(), 'A'); });
  }

  Recorder recorder{headless};
  GalleryPicture seen;
};

class GalleryRoutes : public GalleryScenario, public ::testing::WithParamInterface<Route> {};

TEST_P(GalleryRoutes, AColouredPictureIsKeptOnceWhenItIsLeft) {
  Click(Done + 1, 60, 290);  // a fill on A's picture
  SeeAt(Done + 1.9);
  const Route& route = GetParam();
  for (size_t i = 0; i < route.keys.size(); ++i) Key(Done + 2 + i, route.keys[i]);
  if (route.x >= 0) Click(Done + 2, route.x, route.y);
  Run(Done + 5);
  ASSERT_EQ(recorder.kept.size(), 1u);
  // Kept as it was left, not only when the program ended.
  const bool byTheEnd = route.keys.empty() && route.x < 0;
  EXPECT_NEAR(recorder.moments[0] - Start, byTheEnd ? Done + 5 : Done + 2, 0.2);
  EXPECT_EQ(recorder.kept[0].letter, 'A');
  EXPECT_TRUE(recorder.kept[0].pixels == seen.pixels) << "not the picture as the child last saw it";
  EXPECT_EQ(recorder.kept[0].palette, seen.palette);
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryRoutes,
                         ::testing::Values(Route{"LetterKey", {"b"}}, Route{"ArrowKey", {"right"}},
                                           Route{"PanelArrow", {}, 500, 285}, Route{"LetterDisplay", {}, 548, 285},
                                           Route{"Clear", {}, 565, 125}, Route{"EscAndTheAboutBox", {"esc", "x"}},
                                           Route{"TheProgramsEnd", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryScenario, AnUntouchedPictureOrPuzzleIsNotKept) {
  // The last dot's click filled the joined puzzle; the picture that came after is untouched.
  Key(Done + 2, "b");
  Key(Done + 3, "c");  // an untouched puzzle
  Run(Done + 4);
  EXPECT_EQ(recorder.kept.size(), 0u);
}

TEST_F(GalleryScenario, APictureLeftFromUnderTheHelpBoxIsKeptWithoutTheBox) {
  Click(Done + 1, 60, 290);
  SeeAt(Done + 1.9);
  Key(Done + 2, "f1");
  Key(Done + 3, "right");  // draws B's puzzle over the box
  Key(Done + 4, "x");      // closes the box
  Run(Done + 5);
  ASSERT_EQ(recorder.kept.size(), 1u);
  EXPECT_TRUE(recorder.kept[0].pixels == seen.pixels);
}

TEST_F(GalleryScenario, UndoIsSeenAndEachColouredPictureIsKeptWithItsLetter) {
  Click(Done + 1, 60, 290);
  Click(Done + 2, 500, 125);  // undo: the picture as it appeared
  SeeAt(Done + 2.9);
  Key(Done + 3, "a");  // A again: the puzzle, then its picture once more
  ClickDots(Done + 4, 'A', 1, 20);
  Click(Done + 4 + 2.5 * 20, 60, 290);
  Key(Done + 5 + 2.5 * 20, "z");
  Run(Done + 6 + 2.5 * 20);
  ASSERT_EQ(recorder.kept.size(), 2u);
  EXPECT_TRUE(recorder.kept[0].pixels == seen.pixels) << "the undo was not seen";
  EXPECT_FALSE(recorder.kept[1].pixels == seen.pixels) << "the second picture's fill is missing";
  EXPECT_EQ(recorder.kept[1].letter, 'A');
}

// With smooth-pencil a stroke's lines are part of it: undo takes the whole stroke back, and the
// gallery keeps it whole.
TEST_F(GalleryScenario, ASmoothStrokeIsUndoneWholeAndKeptWhole) {
  Options smooth;
  smooth.smoothPencil = true;
  setOptions(smooth);
  std::vector<uint8_t> before, stroked;
  At(Done + 0.9, [&before] { before = areaPixels(); });
  Click(Done + 1, Middle(PencilZone));
  Click(Done + 1.5, 140, 290);
  for (int i = 1; i <= 8; ++i) At(Done + 1.5 + 0.05 * i, [i] { pointerMoved(140 + 20 * i, 290); });
  Click(Done + 2, 300, 290);
  SeeAt(Done + 2.4);
  At(Done + 2.4, [&stroked] { stroked = areaPixels(); });
  Key(Done + 2.5, "b");  // the gallery keeps it
  Key(Done + 3.5, "a");
  ClickDots(Done + 4, 'A', 1, 20);
  const double again = Done + 4 + 2.5 * 20;
  Click(again, 140, 290);  // the pencil is still on
  for (int i = 1; i <= 8; ++i) At(again + 0.05 * i, [i] { pointerMoved(140 + 20 * i, 290); });
  Click(again + 0.5, 300, 290);
  Click(again + 1, Middle(UndoZone));
  std::vector<uint8_t> undone;
  At(again + 1.5, [&undone] { undone = areaPixels(); });
  Run(again + 2);
  ASSERT_FALSE(recorder.kept.empty());
  EXPECT_TRUE(recorder.kept[0].pixels == seen.pixels) << "the stroke was not kept as drawn";
  int line = 0;
  for (int x = 139; x <= 300; ++x)
    line += stroked[size_t(290 - AreaTop) * (AreaRight - AreaLeft + 1) + x - AreaLeft] == 0;
  EXPECT_EQ(line, 162) << "the stroke is one line";
  EXPECT_TRUE(undone == before) << "undo left part of the stroke";
}
