// SPDX-License-Identifier: GPL-3.0-or-later
// A class's names as the grown-up writes them: each name kept as written, and each name that
// cannot be one child's button and folder left out with one line saying why.
#include "settings/class_list.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassList, KeepsEachUsableNameAndTellsWhyAnyOtherIsLeftOut) {
  struct Case {
    std::string text;
    std::vector<std::string> names, problems;
  };
  std::string thirtyOne;
  for (int k = 1; k <= 31; ++k) thirtyOne += (k > 1 ? "," : "") + std::string("Kid") + std::to_string(k);
  std::vector<std::string> thirty;
  for (int k = 1; k <= 30; ++k) thirty.push_back("Kid" + std::to_string(k));
  const Case cases[] = {
      {" Ana ,Ben,, Chloé\t", {"Ana", "Ben", "Chloé"}, {}},
      {"Ana, ana, ANA",
       {"Ana"},
       {"children: \"ana\" is there twice; the second is left out",
        "children: \"ANA\" is there twice; the second is left out"}},
      {"../up, a/b, .hidden, Ben",
       {"Ben"},
       {"children: \"../up\" cannot name a folder of pictures; it is left out",
        "children: \"a/b\" cannot name a folder of pictures; it is left out",
        "children: \".hidden\" cannot name a folder of pictures; it is left out"}},
      // 22 characters fill a name button at the smaller size; one more would run over its edge.
      {"Anna-Katharina Luisa B, Anna-Katharina Luisa Be",
       {"Anna-Katharina Luisa B"},
       {"children: \"Anna-Katharina Luisa Be\" is longer than 22 characters; it is left out"}},
      {thirtyOne, thirty, {"children: a class has at most 30 names; left out: Kid31"}},
      {"Ana, 李", {"Ana", "李"}, {"children: the screen cannot draw every letter of \"李\""}},
  };
  for (const Case& c : cases) {
    const ClassList read = readClass(c.text);
    EXPECT_EQ(read.names, c.names) << c.text;
    EXPECT_EQ(read.problems, c.problems) << c.text;
  }
}

}  // namespace
