// Writes a decathlon meet of N athletes as CSV, in US marks as officials type them:
// meet_generator ATHLETES > meet.csv
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::uint64_t state = 88172645463325252ull;

// A number in [low, high), from a fixed sequence so that every run writes the same meet.
int Uniform(int low, int high) {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return low + static_cast<int>(state % static_cast<std::uint64_t>(high - low));
}

void Time(std::string& row, int hundredths) {
  char text[16];
  if (hundredths >= 6000) {
    std::snprintf(text, sizeof text, ",%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                  hundredths % 100);
  } else {
    std::snprintf(text, sizeof text, ",%d.%02d", hundredths / 100, hundredths % 100);
  }
  row += text;
}

// Feet and inches, quoted as CSV quotes the inch mark: "23'5""".
void Distance(std::string& row, int quarterInches) {
  char text[24];
  const int inches = quarterInches / 4;
  const int quarter = quarterInches % 4;
  if (quarter == 0) {
    std::snprintf(text, sizeof text, ",\"%d'%d\"\"\"", inches / 12, inches % 12);
  } else {
    std::snprintf(text, sizeof text, ",\"%d'%d.%02d\"\"\"", inches / 12, inches % 12, quarter * 25);
  }
  row += text;
}

}  // namespace

int main(int argc, char** argv) {
  const long athletes = argc > 1 ? std::atol(argv[1]) : 1000;
  std::string row = "Name,Club,100m,LJ,SP,HJ,400m,110mH,DT,PV,JT,1500m\r\n";
  std::fputs(row.c_str(), stdout);
  for (long i = 0; i < athletes; ++i) {
    row = "Athlete " + std::to_string(i + 1) + ",Club " + std::to_string(i % 97);
    Time(row, Uniform(1040, 1200));
    Distance(row, Uniform(4 * 240, 4 * 290));
    Distance(row, Uniform(4 * 400, 4 * 600));
    Distance(row, Uniform(4 * 70, 4 * 84));
    Time(row, Uniform(4700, 5400));
    Time(row, Uniform(1380, 1650));
    Distance(row, Uniform(4 * 1200, 4 * 1800));
    Distance(row, Uniform(4 * 150, 4 * 200));
    Distance(row, Uniform(4 * 1700, 4 * 2400));
    Time(row, Uniform(25500, 30000));
    row += "\r\n";
    std::fwrite(row.data(), 1, row.size(), stdout);
  }
  return 0;
}
