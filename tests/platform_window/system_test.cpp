// The program's path and the local time.
#include <ctime>
#include <string>

#include "win_system.h"
#include "window_fixture.h"

namespace window_test {
namespace {

std::string Narrow(const std::u16string& s) {
  return std::string(s.begin(), s.end());
}

TEST(SystemTest, ModuleFileNameIsTheAbsolutePathOfTheTestProgram) {
  std::u16string path(4096, u'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(n);
  ASSERT_GT(n, 0u);
  EXPECT_EQ(path.front(), u'/');
  EXPECT_TRUE(Narrow(path).ends_with("/platform_window_test")) << Narrow(path);

  WCHAR small[5];
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 5), 5u);  // cut: the size is returned
  EXPECT_EQ(std::u16string(small), path.substr(0, 4));
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 0), 0u);
}

TEST(SystemTest, LocalTimeIsTodayInTheLocalZone) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  SYSTEMTIME t{};
  GetLocalTime(&t);
  EXPECT_EQ(t.wYear, local.tm_year + 1900);
  EXPECT_EQ(t.wMonth, local.tm_mon + 1);
  EXPECT_GE(t.wDay, 1);
  EXPECT_LE(t.wDay, 31);
  EXPECT_LT(t.wHour, 24);
  EXPECT_LT(t.wMilliseconds, 1000);
}

}  // namespace
}  // namespace window_test
