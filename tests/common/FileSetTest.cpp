/*
 * Describes the fields of a sample object once and uses that description to save, load and copy
 * it. Saved() writes a header line and a line for each property due to be saved. Loaded() feeds
 * such text to LoadSections(), whose factory hands out the object that the global loading points
 * to. Most tests compare the saved text with that of a default object, which shows at once whether
 * a line took effect.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/uFileSet.h"

namespace {

struct TSample : TPersistent {
  enum class Mode { Off, Komma };

  const TFLSet& FileSet() const override;

  int count = 1;
  double real = 0;
  bool flag = false;
  std::string text;
  TFont font;
  Mode mode = Mode::Off;
  int x = 0;
  int y = 0;
  std::array<TColor, 3> colors{};
};

// Set only while Loaded() runs. Otherwise the factory returns null and the section is skipped.
TSample* loading = nullptr;

// Makes a setter out of a member pointer, since the description takes a getter and a setter for
// each property.
template <auto kMember>
constexpr auto kSet = [](TSample& sample, const auto& value) { sample.*kMember = value; };

const TFLSet& TSample::FileSet() const {
  using T = TSample;
  // Built once for all samples. SavedIf() governs the entry before it: real is read at any time
  // but written only while flag is set. In the same way Family() reads c1Color to c3Color but
  // writes only the first count of them.
  static const TFLSet set = Section<T>("KMSAMPLE", []() -> TPersistent* { return loading; })
                                .Integer("count", &T::count, kSet<&T::count>)
                                .Real("real", &T::real, kSet<&T::real>)
                                .SavedIf(&T::flag)
                                .Flag("flag", &T::flag, kSet<&T::flag>)
                                .Text("text", &T::text, kSet<&T::text>)
                                .Font("font", &T::font, kSet<&T::font>)
                                .Choice("mode", {"off", "komma"}, &T::mode, kSet<&T::mode>)
                                .Point("point", &T::x, kSet<&T::x>, &T::y, kSet<&T::y>)
                                .Family({1, 3}, &T::count, [](auto& each) {
                                  // The names count from 1, the array from 0.
                                  each.Colour(
                                      "c{}Color", [](const T& s, int i) { return s.colors[i - 1]; },
                                      [](T& s, int i, TColor color) { s.colors[i - 1] = color; });
                                });
  return set;
}

std::string Saved(const TSample& sample) {
  std::string text;
  sample.FileSet().Save(sample, text);
  return text;
}

TSample Loaded(const std::string& text) {
  TSample sample;
  loading = &sample;
  LoadSections(text, {&sample.FileSet()});
  // sample is a local object, so the pointer must not outlive this call.
  loading = nullptr;
  return sample;
}

// The quotes inside the text are not escaped, so the text reaches to the last quote of its line. A
// count of 2 gives two colour lines.
const std::string kFull = R"(KMSAMPLE
count 2
real -1,5
flag true
text "say "hi" "
font name="DejaVu Sans" size=14 color=$000000FF style=bold,underline
mode komma
point x=-10 y=-5
c1Color $00C0C0C0
c2Color $FF000001
)";

TEST(FileSet, WritesWhatItRead) { EXPECT_EQ(Saved(Loaded(kFull)), kFull); }

// A line counts whole or not at all: "point x=10" must not set x alone.
TEST(FileSet, IgnoresWhatDoesNotConvert) {
  for (const char* line :
       {"count", "count ", "count 2x", "countX 2", " count 2", "flag True", "text hi", "text \"hi",
        "mode unknown", "point x=10", "point x=10 y=", "point x=a y=3", "c1Color red"}) {
    EXPECT_EQ(Saved(Loaded("KMSAMPLE\n" + std::string(line))), Saved({})) << line;
  }
}

TEST(FileSet, ReadsHandWrittenFiles) {
  // Files may start with a byte order mark, end their lines with CR LF, and have more characters
  // after the section name, after true or in another case after mode.
  const TSample sample = Loaded(
      "\xEF\xBB\xBFKMSAMPLEX\r\n\r\nmode Komma\r\nflag trueish\r\ntext \"a\"\r\nreal 2.5\r\n"
      "font name=\"Sans\" size=20\r\nKMOTHER\r\ncount 3\r\n");
  EXPECT_EQ(sample.mode, TSample::Mode::Komma);
  EXPECT_TRUE(sample.flag);
  EXPECT_EQ(sample.text, "a");
  EXPECT_EQ(sample.real, 2.5);
  EXPECT_EQ(sample.font, TFont{.name = "Sans"}) << "a size that ends the line is not read";
  EXPECT_EQ(sample.count, 1) << "the line belongs to an unknown section";
}

TEST(FileSet, SkipsASectionWithoutAnObject) {
  int headers = 0;
  // FileSet() returns a static object, so its address stays valid after the temporary is gone. The
  // headers are reported even though no object takes the lines.
  LoadSections(kFull + kFull, {&TSample().FileSet()}, [&](std::size_t) { ++headers; });
  EXPECT_EQ(headers, 2);
}

TEST(FileSet, KeepsATextOnItsLine) {
  TSample sample;
  // Written as it is, the second line would begin a new section when read. Each line break, CR LF
  // included, becomes one blank.
  sample.text = "one\r\nKMSAMPLE\ntwo";
  EXPECT_EQ(Loaded(Saved(sample)).text, "one KMSAMPLE two");
}

TEST(FileSet, ReadsAndCopiesWhatItDoesNotWrite) {
  const TSample source = Loaded("KMSAMPLE\nreal 7\nc3Color 9\n");
  EXPECT_EQ(Saved(source), Saved({}));
  TSample copy;
  // Copying ignores the conditions for saving, so real arrives with flag off and the third colour
  // with a count of 1.
  copy.FileSet().ValueCopy(copy, source);
  EXPECT_EQ(copy.real, 7);
  EXPECT_EQ(copy.colors[2], 9u);
}

}  // namespace
