// SPDX-License-Identifier: GPL-3.0-or-later
// Naming the first field in which two state lines differ, as kervandal-sim's
// check of a replay reports it.

#include <gtest/gtest.h>

#include <string>

#include "session/StateJson.h"

namespace kv {
namespace {

// Compares one recorded state line with replayed variants of it and checks which field is named as
// the first to differ. The recorded line is the first argument throughout; each case supplies the
// replayed line and the expected name, and the parameterized test runs once per case. Names follow
// the order of the fields in the line, and "the whole line" is the answer when no single field can
// be named.
constexpr const char* kRecorded =
    R"({"ticks":3,"score":-5,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5","playing":true})";

// Without PrintTo, GoogleTest would print a failing case as raw bytes; it finds the friend by
// argument-dependent lookup.
struct DifferenceCase {
  const char* what;
  std::string replayed;
  std::string field;
  friend void PrintTo(const DifferenceCase& c, std::ostream* out) { *out << c.what; }
};

// Some cases differ in two places to pin down the order: in the first both ticks and score change
// and ticks is named, and in the third x goes from 224 to 232 and y from 384 to 400 and x is
// named. The spacing case holds equal values in unequal text, so it still counts as a difference.
const DifferenceCase kCases[] = {
    {"a number",
     R"({"ticks":4,"score":-6,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5","playing":true})",
     "ticks"},
    {"a negative number",
     R"({"ticks":3,"score":5,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5","playing":true})",
     "score"},
    {"an actor's place, by its name",
     R"({"ticks":3,"score":-5,"actors":[[1,2,622,75],[1,0,232,400]],"score_text":"-5","playing":true})",
     "actors[1].x"},
    {"an actor's flag",
     R"({"ticks":3,"score":-5,"actors":[[0,2,622,75],[1,0,224,384]],"score_text":"-5","playing":true})",
     "actors[0].active"},
    {"a missing actor",
     R"({"ticks":3,"score":-5,"actors":[[1,2,622,75]],"score_text":"-5","playing":true})",
     "actors[1]"},
    {"a caption",
     R"({"ticks":3,"score":-5,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5 ","playing":true})",
     "score_text"},
    {"a flag",
     R"({"ticks":3,"score":-5,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5","playing":false})",
     "playing"},
    {"a missing field",
     R"({"ticks":3,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5","playing":true})",
     "score"},
    {"a field the recording lacks",
     R"({"ticks":3,"score":-5,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5","playing":true,"beeps":1})",
     "beeps"},
    {"spacing only",
     R"({"ticks": 3,"score":-5,"actors":[[1,2,622,75],[1,0,224,384]],"score_text":"-5","playing":true})",
     "the whole line"},
    {"not JSON", R"({"ticks":3,"score":)", "the whole line"},
    {"not an object", "[3]", "the whole line"},
};

class FirstDifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(FirstDifferenceTest, NamesTheFirstFieldInTheLinesOrder) {
  EXPECT_EQ(FirstDifference(kRecorded, GetParam().replayed), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstDifferenceTest, ::testing::ValuesIn(kCases),
                         [](const auto& testInfo) {
                           // Test names may hold only letters, digits and underscores, which the
                           // descriptions with their spaces and commas break, so the index is
                           // used: "a number" is case0.
                           return "case" + std::to_string(testInfo.index);
                         });

}  // namespace
}  // namespace kv
