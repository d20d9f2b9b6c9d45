// Measures whole runs of the built program against the least work each job
// needs, as ratios, in one run:
//
// - a ten-year day search (-dY 10) and a ten-year ephemeris (-EY 10) of
//   1 January 2024 at 0E 51N, each against a bare loop that asks the library
//   for the 17 bodies of a default chart (with speeds) once a day over the
//   same ten years;
// - one chart against the same chart from swetest, both started as processes;
// - the wheel at 2730 pixels as a Windows BMP and as an X11 bitmap, each
//   against the one-chart run.
//
// Each job and its limit run in turn, again and again; the least time of each
// is kept. The program runs in a scratch folder with its output sent to
// /dev/null; each graphics file is a new file. Not a test: the figures depend
// on the machine.
//
// usage: limits_benchmark [ROUNDS [PROGRAM]]
//   ROUNDS: rounds of the short jobs (default 200; the long ones run a
//   twentieth as often); PROGRAM: another build of the program to measure
//   (default the one built with this benchmark).
#include <fcntl.h>
#include <spawn.h>
#include <swephexp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The path the program hands the library (compute/swiss.cpp), so that the
// bare loop reads the same data files.
constexpr char EphemerisPath[] = ".;:~/kestavon:" KESTAVON_SWE_EPHE_DIR;

// The bodies of a default chart: the Sun to Pluto, Chiron, the four
// asteroids, the mean node and the mean apogee.
constexpr int Bodies[] = {SE_SUN,     SE_MOON,  SE_MERCURY, SE_VENUS, SE_MARS,      SE_JUPITER,
                          SE_SATURN,  SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_CHIRON,    SE_CERES,
                          SE_PALLAS,  SE_JUNO,  SE_VESTA,   SE_MEAN_NODE, SE_MEAN_APOG};

constexpr char OneChart[] = "-qa 6 15 1990 10:05 6 100W 40N";
constexpr char SearchChart[] = "-qa 1 1 2024 0:00 0 0E 51N";

using Clock = std::chrono::steady_clock;

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    const size_t end = std::min(line.find(' ', i), line.size());
    if (end > i) words.push_back(line.substr(i, end - i));
    i = end + 1;
  }
  return words;
}

// Runs a program (searched along PATH) with its output sent to /dev/null and
// nothing on its input; the seconds it took, or -1 when it could not be
// started or did not end with status 0.
double RunProcess(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& word : argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  const int failed = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1.0;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1.0;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

// The least work of a ten-year search or ephemeris: the 17 bodies with speeds
// once a day from 1 January 2024, 0:00 UT, for ten years (3653 days). The
// library starts afresh each time, as a new process would.
double RunBareLoop() {
  swe_close();
  swe_set_ephe_path(const_cast<char*>(EphemerisPath));
  const double start = swe_julday(2024, 1, 1, 0.0, SE_GREG_CAL);
  const int days = static_cast<int>(swe_julday(2034, 1, 1, 0.0, SE_GREG_CAL) - start);
  double result[6];
  char error[AS_MAXCH];
  double sum = 0.0;
  const Clock::time_point begin = Clock::now();
  for (int day = 0; day < days; day++)
    for (const int body : Bodies)
      if (swe_calc_ut(start + day, body, SEFLG_SWIEPH | SEFLG_SPEED, result, error) >= 0) sum += result[0];
  const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
  // The sum is used, so the calls cannot be left out.
  return sum > 0.0 ? seconds : -1.0;
}

struct Row {
  std::string job;
  std::function<double()> runJob;
  std::string limit;
  std::function<double()> runLimit;
  double goal;
  int rounds;
};

// The program to measure.
std::string programPath = KESTAVON_BINARY;

std::function<double()> Program(const std::string& line) {
  std::vector<std::string> argv = Words(line);
  argv.insert(argv.begin(), programPath);
  return [argv] { return RunProcess(argv); };
}

}  // namespace

int main(int argc, char** argv) {
  const int shortRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int longRounds = std::max(1, shortRounds / 20);
  if (argc > 2) programPath = std::filesystem::absolute(argv[2]).string();

  // Graphics files go to a scratch folder, which also holds no command file.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kestavon-limits-" + std::to_string(getpid()));
  std::filesystem::create_directory(folder);
  std::filesystem::current_path(folder);

  const std::string swetest =
      "swetest -b15.6.1990 -ut16:05 -p0123456789mtADFGHI -fPlbs -house-100,40,P -head";
  const std::vector<Row> rows = {
      {"-dY 10 (from 1 Jan 2024, 0E 51N)", Program(std::string(SearchChart) + " -dY 10 -YQ 0"),
       "bare loop: 17 bodies a day", RunBareLoop, 1.3, longRounds},
      {"-EY 10 (from 1 Jan 2024, 0E 51N)", Program(std::string(SearchChart) + " -EY 10 -YQ 0"),
       "bare loop: 17 bodies a day", RunBareLoop, 1.2, longRounds},
      {"one chart", Program(OneChart), "swetest, the same chart",
       [words = Words(swetest)] { return RunProcess(words); }, 1.15, shortRounds},
      {"wheel at -Xw 2730, BMP", Program(std::string(OneChart) + " -XbB -Xw 2730 -Xo wheel.bmp"),
       "the one-chart run", Program(OneChart), 6.0, shortRounds},
      {"wheel at -Xw 2730, X11 (-XbN)", Program(std::string(OneChart) + " -XbN -Xw 2730 -Xo wheel.xbm"),
       "the one-chart run", Program(OneChart), 10.0, shortRounds},
  };

  std::printf("%-34s %10s   %-27s %10s %7s %6s\n", "job", "time", "limit", "time", "ratio", "goal");
  int status = 0;
  for (const Row& row : rows) {
    double job = 1e30;
    double limit = 1e30;
    bool failed = false;
    for (int round = 0; round < std::max(1, row.rounds) && !failed; round++) {
      // Each graphics file is written anew: freeing the pages of the last
      // one is the file system's work, not the run's.
      std::filesystem::remove("wheel.bmp");
      std::filesystem::remove("wheel.xbm");
      const double j = row.runJob();
      const double l = row.runLimit();
      failed = j < 0.0 || l < 0.0;
      job = std::min(job, j);
      limit = std::min(limit, l);
    }
    if (failed) {
      std::printf("%-34s   could not be measured (a run failed, or swetest is not installed)\n",
                  row.job.c_str());
      status = 1;
      continue;
    }
    std::printf("%-34s %8.2f ms   %-27s %8.2f ms %7.2f %6.2f\n", row.job.c_str(), job * 1e3,
                row.limit.c_str(), limit * 1e3, job / limit, row.goal);
  }
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::filesystem::remove_all(folder);
  return status;
}
