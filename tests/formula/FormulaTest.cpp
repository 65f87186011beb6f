/*
 * Pins down the formula language through probe inputs that are compiled, fed with frames and then
 * asked what they received. Most tests are tables of sources and expected texts, so a result is
 * compared as it would be printed. Beyond single results they cover memory between calculations,
 * binding modes, compiling while connected, and functions that other bindings offer.
 */
#include "support/uEngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Formula : public TEngineTest {
 protected:
  // The results for the given values of channel 1, separated by blanks; or "error".
  std::string Results(const std::string& source, std::vector<double> values = {0}) {
    TProbeInput input(source, TBindingMode::Number);
    CompileAndInit({&input});
    if (!input.CompiledOk()) return "error";
    std::string results;
    for (const double value : values) {
      // Each value travels as a frame, and 4 becomes #1F4; for instance. The last result received
      // after the recalculation is the one that counts for this value.
      terminal.Receive("#1F" + FloatToStrSettings(value) + ";", nullptr, false);
      terminal.Recalculate(input);
      results += (results.empty() ? "" : " ") + input.Received().back();
    }
    return results;
  }
};

// The table fixes some unusual rules. Powers group from the left, so 2^3^2 is 8^2 = 64, and a
// leading minus binds tighter than a power, so -2^2 is 4. Only numbers above zero count as true. A
// comma is a decimal sign, which makes max(1,5) the maximum of 1.5 alone. Halves round upwards, so
// -2.5 gives -2. Narrow integers wrap: uint8(300) is 300 - 256 = 44.
TEST_F(Formula, Evaluates) {
  const std::pair<const char*, const char*> kCases[] = {
      {"1+2*3", "7"},
      {"(1+2)*3", "9"},
      {"8-3-2", "3"},
      {"2^3^2", "64"},
      {"1+2*3^2*2", "37"},
      {"-2^2", "4"},
      {"2*(-3)", "-6"},
      {"-(1+2)", "-3"},
      {"1/0", "NaN"},
      {"1) 2 'x'", "1"},
      {"0b101 + 0x1F\t+ 1,5", "37.5"},
      {"0xFFFFFFFF", "-1"},
      {"1<2 == 1", "1"},
      {"2/=2", "0"},
      {"2>=2", "1"},
      {"0.5 and 2", "1"},
      {"-1 or 0", "0"},
      {"1 xor 1", "0"},
      {"not(-1)", "1"},
      {"6 bitand 3 bitor 8 bitxor 1", "11"},
      {"-7 mod 3", "-1"},
      {"5 mod 0.5", "NaN"},
      {"(0-2^63) mod (-1)", "0"},
      {"2^63 mod 2", "NaN"},
      {"(1/0) bitand 1", "NaN"},
      {"min(3; 1/0; 2)", "2"},
      {"min(3; 1/0)", "NaN"},
      {"max(1,5)", "1.5"},
      {"null(1;2)", "0"},
      {"if(0.5; 1; 2)", "1"},
      {"if(0; 1)", "0"},
      {"if(-1; 1; 2)", "2"},
      {"deg(ARCSIN(1))", "90"},
      {"cos(rad(180))", "-1"},
      {"arccos(2)", "NaN"},
      {"sqrt(-1)", "NaN"},
      {"nroot(3; 8)", "2"},
      {"ln(eule())", "1"},
      {"log(0)", "NaN"},
      {"pi()", "3.14159265358979"},
      {"round(2.5)", "3"},
      {"round(-2.5)", "-2"},
      {"round(-2.7)", "-3"},
      {"round(1.26; 1)", "1.3"},
      {"round(1234; -2)", "1200"},
      {"round(10^30)", "NaN"},
      {"bitnot(5; 4)", "10"},
      {"bitnot(0; 0)", "1"},
      {"uint8(300)", "44"},
      {"int8(200)", "-56"},
      {"uint32(-1)", "4294967295"},
      {"int16(10^30)", "NaN"},
      {"datetime() > 2*10^13 and date() > 2*10^7 and time() < 240000", "1"},
  };
  for (const auto& [source, result] : kCases) EXPECT_EQ(Results(source), result) << source;
}

// Several of these are near misses of sources that Evaluates accepts: 2*-3 lacks the parentheses
// of 2*(-3), 0X1F has a capital X, and AND is not the operator, although function names may be
// written in capitals.
TEST_F(Formula, RefusesErrors) {
  for (const char* source :
       {"",        "#",          "#x",      "#1000",     "#99999999999", "1 2",   "1+",
        "(1",      "2*-3",       "#1 = 5",  "1.2.3",     "1e5",          "0X1F",  "2147483648",
        "'a'",     "1) 'a/'",    "pi",      "pix()",     "max()",        "if(1)", "sin(1;2)",
        "max(1;)", "max(#1, 2)", "1 AND 1", "unknown(1)"}) {
    EXPECT_EQ(Results(source), "error") << source;
  }
}

// Each place in a source where a function stands has a memory of its own: with a shared one,
// count()*10+count() would start with 12 instead of 11. The averaging window starts out full of
// zeros, so floatavg(#1; 2) gives (0+4)/2 = 2 and then (4+8)/2 = 6. A new length empties it, as
// 8/4, 8/8, 8/2 and 8/6 show.
TEST_F(Formula, RemembersPerOccurrence) {
  const std::pair<const char*, const char*> kCases[] = {
      {"last(#1)", "0 4 8 2"},
      {"z(z(#1))", "0 0 4 8"},
      {"seqmin(#1)", "4 4 2 2"},
      {"seqmax(#1)", "4 8 8 8"},
      {"count()*10+count()", "11 22 33 44"},
      {"ans()+#1", "4 12 14 20"},
      {"floatavg(#1; 2)", "2 6 5 4"},
      {"floatavg(#1; 1)", "4 8 2 6"},
      {"floatavg(8; #1)", "2 1 4 1.33333333333333"},
      {"floatavg(#1; 0)", "0 0 0 0"},
      {"floatavg(#1; 1000001)", "NaN NaN NaN NaN"},
  };
  for (const auto& [source, results] : kCases) {
    EXPECT_EQ(Results(source, {4, 8, 2, 6}), results) << source;
  }
}

// The root turns -1 into NaN and 1e300 into 1e150. A running sum would keep the NaN, or lose the
// small values beside the huge one, even after the wild value has left the window of three. The
// blank in the expected ending rules out numbers that merely end in 2.
TEST_F(Formula, TheAverageRecoversFromAWildValue) {
  for (const double wild : {-1.0, 1e300}) {
    EXPECT_THAT(Results("floatavg(sqrt(#1); 3)", {4, wild, 4, 4, 4, 4, 4}),
                testing::EndsWith(" 2"));
  }
}

// Without the reset the second result would be 5, the value before 6.
TEST_F(Formula, MemoryCanBeReset) {
  TProbeInput& input = Input("last(#1)");
  Receive("#1F5;");
  input.ResetMemory();
  Receive("#1F6;");
  EXPECT_THAT(input.Received(), ElementsAre("0", "0"));
}

// Every case gets a number and then a text on channel 3. A source that names the channel twice
// still gives one result for one frame, and #3*4 drops the text because it can only calculate with
// numbers.
TEST_F(Formula, TheBindingModeDecidesWhatCompilesAndArrives) {
  using enum TBindingMode;
  const struct {
    TBindingMode mode;
    const char* source;
    bool compiles;
    std::vector<std::string> received;
  } kCases[] = {
      {Number, "#3+#3", true, {"2"}},
      {Number, "#3", true, {"1"}},
      {Text, "#3", true, {"hi"}},
      {Text, "#3+1", false, {}},
      {Output, "#3", true, {}},
      {Output, "3", false, {}},
      {NumberOrText, "#3", true, {"1", "hi"}},
      {NumberOrText, "#3*4", true, {"4"}},
  };
  for (const auto& c : kCases) {
    const TProbeInput& input = Input(c.source, c.mode);
    Receive("#3F1;");
    Receive("#3Shi;");
    EXPECT_EQ(input.CompiledOk(), c.compiles) << c.source;
    EXPECT_EQ(input.Received(), c.received) << c.source;
  }
  // Of the two Output cases only the one that compiled is registered with the channel.
  EXPECT_EQ(terminal.Channel(3).outputs.size(), 1u);
  EXPECT_TRUE(Input(" \t").SourceEmpty());
}

// While connected, the second compilation leaves the input on channel 1 despite its new source.
// The inner block destroys both probes before the channel's lists are checked.
TEST_F(Formula, CompilingWaitsForTheDisconnectAndDestructionUnsubscribes) {
  {
    TProbeInput input("#1"), output("#1", TBindingMode::Output);
    CompileAndInit({&input, &output});
    terminal.Connect();
    input.SetSource("#2");
    CompileAndInit({&input, &output});
    EXPECT_THAT(input.InputChannels(), ElementsAre(1));
    terminal.Disconnect();
  }
  EXPECT_THAT(terminal.Channel(1).inputs, IsEmpty());
  EXPECT_THAT(terminal.Channel(1).outputs, IsEmpty());
}

// Offers a function that adds `offset`.
struct TTable : TBinding {
  TTable(std::string tableName, double tableOffset)
      : TBinding(TBindingMode::None), name(std::move(tableName)), offset(tableOffset) {}
  std::optional<TFunctionDefins> PrepareFunction() override {
    // The function holds a copy of the offset, so it does not depend on the table staying alive.
    return TFunctionDefins{name, 1, 1, [add = offset](const TArguments& a) { return a[0] + add; }};
  }
  std::string name;
  double offset;
};

// The tables stand behind the formulas that use them, so the order in the list must not matter.
// Names are compared without regard to case but in full: TEMP finds temp and not Temp2, giving
// (1+10) * (1+20) = 231, while lut and LUT clash.
TEST_F(Formula, TableNamesClashOnlyWhenEqual) {
  TTable temp2("Temp2", 20), temp("temp", 10), first("lut", 0), second("LUT", 0), unnamed("", 0);
  TProbeInput good("TEMP(1) * temp2(1)"), clashing("lut(1)"), garbage("?");
  CompileAndInit({&good, &clashing, &garbage, &temp2, &temp, &first, &second, &unnamed});
  terminal.Recalculate(good);
  EXPECT_THAT(good.Received(), ElementsAre("231"));
  EXPECT_FALSE(clashing.CompiledOk());
  EXPECT_FALSE(second.CompiledOk());
  EXPECT_FALSE(garbage.CompiledOk());
}

}  // namespace
