#include <gtest/gtest.h>
#include <sys/stat.h>

#include "graphics.hpp"
#include "temp_dir.hpp"

namespace klackerlo {
namespace {

using testing::spit;
using testing::TempDir;

TEST(RenderNode, OnlyAnOpenableRenderNodeCounts) {
  TempDir dir;
  EXPECT_FALSE(hasRenderNode(dir / "missing"));
  EXPECT_FALSE(hasRenderNode(dir.path()));
  // A display node alone, as a machine with a display controller but no renderer has.
  spit(dir / "card0", "");
  EXPECT_FALSE(hasRenderNode(dir.path()));
  spit(dir / "renderD128", "");
  EXPECT_TRUE(hasRenderNode(dir.path()));
}

TEST(RenderNode, ANodeThisUserMayNotOpenDoesNotCount) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "root may open every file";
  TempDir dir;
  spit(dir / "renderD128", "");
  ASSERT_EQ(::chmod((dir / "renderD128").c_str(), 0400), 0);
  EXPECT_FALSE(hasRenderNode(dir.path()));
}

}  // namespace
}  // namespace klackerlo
