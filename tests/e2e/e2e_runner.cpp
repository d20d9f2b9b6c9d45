// Runs every case file of the cases folder against the built program, each in an
// empty temporary folder, and compares standard output, standard error, the exit
// status and the files the case names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One case as read from its file. An unset stdoutText or stderrText means that stream is not
// compared, while a set but empty one demands that the program printed nothing there. File names
// are relative to the run's temporary folder.
struct CaseFile {
  std::string name;
  std::vector<std::string> args;
  std::string stdinText;
  std::optional<std::string> stdoutText;
  std::optional<std::string> stderrText;
  int status = 0;
  std::vector<std::pair<std::string, std::string>> inputFiles;
  std::vector<std::pair<std::string, std::string>> expectedFiles;
  std::vector<std::string> absentFiles;
  std::vector<std::pair<std::string, std::string>> environment;
  // Resource limits of the run: "file-size BYTES" (RLIMIT_FSIZE) and
  // "memory KIB" (RLIMIT_AS).
  std::optional<rlim_t> fileSizeLimit;
  std::optional<rlim_t> memoryLimit;
  // The folder must hold no file after the run but the case's own files.
  bool noOtherFiles = false;
};

// Splits an argument line at blanks; double quotes group words, "" is an empty word.
void SplitArguments(const std::string& line, std::vector<std::string>& out) {
  // Quotes only toggle the grouping and are dropped, so they may open inside a word: a"b c"d gives
  // the one word ab cd. Since a word starts at any character that is not a blank, "" still pushes
  // an empty word, while trailing blanks push none. No escape exists for a quote character.
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    if (i >= line.size()) break;
    std::string word;
    bool quoted = false;
    while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
      if (line[i] == '"') {
        quoted = !quoted;
      } else {
        word += line[i];
      }
      i++;
    }
    out.push_back(word);
  }
}

// Binary mode keeps every byte as written. A file that cannot be opened gives an empty text, so
// callers that must tell missing from empty have to check first.
std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Collects the lines under each "=== " header and lets finish() store them once the section is
// complete. Lines before the first header are ignored. Format errors reported with ADD_FAILURE
// mark the running test as failed but let the parse go on.
CaseFile ParseCaseFile(const fs::path& path) {
  CaseFile result;
  result.name = path.stem().string();
  std::istringstream in(ReadWholeFile(path));
  std::string line, section, argument;
  std::string text;
  bool noEol = false;
  bool inSection = false;

  auto finish = [&]() {
    if (!inSection) return;
    // The reading loop ends every line with a line feed, so a text without one at its end needs
    // the noeol word: the line abc is collected as "abc\n" and stored as "abc". One line feed is
    // removed, not a whole run of them.
    if (noEol && !text.empty() && text.back() == '\n') text.pop_back();
    if (section == "args") {
      std::istringstream lines(text);
      std::string argLine;
      while (std::getline(lines, argLine)) SplitArguments(argLine, result.args);
    } else if (section == "stdin") {
      result.stdinText = text;
    } else if (section == "stdout") {
      result.stdoutText = text;
    } else if (section == "stderr") {
      result.stderrText = text;
    } else if (section == "status") {
      result.status = std::stoi(text);
    } else if (section == "file") {
      result.inputFiles.emplace_back(argument, text);
    } else if (section == "expect-file") {
      result.expectedFiles.emplace_back(argument, text);
    } else if (section == "absent") {
      result.absentFiles.push_back(argument);
    } else if (section == "env") {
      // A setting the runner could not read would silently not be made.
      if (!argument.empty())
        ADD_FAILURE() << path << ": env takes NAME=VALUE lines, not '" << argument << "'";
      std::istringstream lines(text);
      std::string envLine;
      while (std::getline(lines, envLine)) {
        // The first equals sign splits the line, so a value may hold more of them: A=b=c sets A to
        // b=c. An empty value is allowed, an empty name is not.
        const size_t eq = envLine.find('=');
        if (eq == std::string::npos || eq == 0) {
          ADD_FAILURE() << path << ": env line '" << envLine << "' is no NAME=VALUE";
        } else {
          result.environment.emplace_back(envLine.substr(0, eq), envLine.substr(eq + 1));
        }
      }
    } else if (section == "limit") {
      std::istringstream lines(text);
      std::string kind;
      unsigned long long value = 0;
      while (lines >> kind >> value) {
        if (kind == "file-size") {
          result.fileSizeLimit = value;
        } else if (kind == "memory") {
          // The case gives KiB but setrlimit takes bytes: 2048 becomes 2097152. The file size
          // above is already in bytes.
          result.memoryLimit = value * 1024;
        } else {
          ADD_FAILURE() << path << ": unknown limit '" << kind << "'";
        }
      }
    } else if (section == "no-other-files") {
      result.noOtherFiles = true;
    } else {
      ADD_FAILURE() << path << ": unknown section '" << section << "'";
    }
  };

  while (std::getline(in, line)) {
    // Only a match at position 0 counts as a header, so a text may hold the marker further along a
    // line but not at its start.
    if (line.rfind("=== ", 0) == 0) {
      // The previous section must be stored before the header overwrites section, argument, noEol
      // and text, which finish() reads by reference.
      finish();
      std::istringstream header(line.substr(4));
      header >> section;
      argument.clear();
      noEol = false;
      std::string word;
      // The words after the section name may come in either order: "file a.txt noeol" and "file
      // noeol a.txt" mean the same. Of several other words the last becomes the argument.
      while (header >> word) {
        if (word == "noeol") {
          noEol = true;
        } else {
          argument = word;
        }
      }
      text.clear();
      inSection = true;
    } else if (inSection) {
      text += line;
      text += '\n';
    }
  }
  // The last section has no header after it to trigger the storing.
  finish();
  return result;
}

std::vector<fs::path> ListCaseFiles() {
  std::vector<fs::path> files;
  std::error_code error;
  // With the error code a folder that cannot be opened gives an empty list instead of an
  // exception; main then reports that no case matched.
  for (const auto& entry : fs::directory_iterator(KESTAVON_CASES_DIR, error)) {
    if (entry.path().extension() == ".case") files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the order of the tests stable between machines.
  std::sort(files.begin(), files.end());
  return files;
}

// Shows control characters so that a difference in blanks or line ends is visible.
std::string Visible(const std::string& text) {
  std::string out;
  // Taken as unsigned, bytes of 128 and above reach the last branch and pass unchanged, so UTF-8
  // text stays readable; as negative characters they would count as control characters.
  for (unsigned char c : text) {
    if (c == '\n') {
      out += "\\n\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == 27) {
      out += "\\e";
    } else if (c < 32) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The program starts with a clean environment: only what the case sets, so
// that no setting of whoever runs the tests (SE_EPHE_PATH among them) can
// change a result. The sanitizer runtime's options are passed on: they
// configure the test build, not the program.
std::vector<std::string> CaseEnvironment(const CaseFile& test) {
  std::vector<std::string> environment;
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  for (const auto& [name, value] : test.environment) environment.push_back(name + "=" + value);
  return environment;
}

struct RunResult {
  std::string out, err;
  int status = -1;
  bool timedOut = false;
};

RunResult RunProgram(const CaseFile& test, const fs::path& folder) {
  const fs::path inPath = folder / ".case-stdin";
  const fs::path outPath = folder / ".case-stdout";
  const fs::path errPath = folder / ".case-stderr";
  // The temporary stream is closed at the end of this statement, so the input is complete on disk
  // before the child opens it.
  std::ofstream(inPath, std::ios::binary) << test.stdinText;

  std::vector<std::string> argv = {KESTAVON_BINARY};
  argv.insert(argv.end(), test.args.begin(), test.args.end());
  std::vector<char*> argvPointers;
  // The pointers refer into the strings of argv, which must not change or move until execve. Both
  // pointer arrays are built before the fork, so the child does not allocate memory.
  for (auto& a : argv) argvPointers.push_back(a.data());
  argvPointers.push_back(nullptr);

  std::vector<std::string> environment = CaseEnvironment(test);
  std::vector<char*> environmentPointers;
  for (auto& e : environment) environmentPointers.push_back(e.data());
  environmentPointers.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    // _exit leaves without flushing the stdio buffers copied from the test process, which would
    // otherwise be written twice. Status 127 marks a failed setup, as a shell does for a command
    // it cannot find.
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int in = open(inPath.c_str(), O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) _exit(127);
    // The program meets the limits as it would under the shell's ulimit, with
    // the default action of every signal (an exceeded file size raises SIGXFSZ).
    signal(SIGXFSZ, SIG_DFL);
    if (test.fileSizeLimit) {
      // Soft and hard limit are equal, so an unprivileged program cannot raise its own limit. The
      // limit also covers the captured output and error texts, because both go to regular files.
      const rlimit limit{*test.fileSizeLimit, *test.fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    if (test.memoryLimit) {
      const rlimit limit{*test.memoryLimit, *test.memoryLimit};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    }
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    execve(argvPointers[0], argvPointers.data(), environmentPointers.data());
    _exit(127);
  }

  RunResult result;
  int waitStatus = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    // WNOHANG returns 0 while the child runs, which lets the loop watch the deadline between short
    // sleeps.
    const pid_t done = waitpid(child, &waitStatus, WNOHANG);
    if (done == child) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // After the kill this blocking wait reaps the child and fills waitStatus, so a timed-out run
      // also gets a status: 128 + 9 = 137.
      waitpid(child, &waitStatus, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (WIFEXITED(waitStatus)) {
    result.status = WEXITSTATUS(waitStatus);
  } else if (WIFSIGNALED(waitStatus)) {
    // A death by signal is given as the shell gives it, so a case can expect it in its status
    // section: signal 11 becomes 139.
    result.status = 128 + WTERMSIG(waitStatus);
  }
  result.out = ReadWholeFile(outPath);
  result.err = ReadWholeFile(errPath);
  // The runner's own three files must be gone before the check for other files walks the folder.
  fs::remove(inPath);
  fs::remove(outPath);
  fs::remove(errPath);
  return result;
}

class EndToEnd : public ::testing::TestWithParam<fs::path> {};

TEST_P(EndToEnd, Run) {
  const CaseFile test = ParseCaseFile(GetParam());
#ifdef KESTAVON_SANITIZED
  // The sanitizers reserve far more address space than any memory limit.
  if (test.memoryLimit) GTEST_SKIP() << "memory limits are tested in the plain build";
#endif
  char pattern[] = "/tmp/kestavon-e2e-XXXXXX";
  // mkdtemp replaces the X characters in place, so pattern must be a writable array and afterwards
  // holds the folder's name.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path folder = pattern;

  for (const auto& [name, content] : test.inputFiles) {
    const fs::path file = folder / name;
    // A case may name a file in a subfolder, such as data/a.txt, and the stream would not create
    // that folder.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  const RunResult run = RunProgram(test, folder);
  EXPECT_FALSE(run.timedOut) << "the program did not end";
  EXPECT_EQ(run.status, test.status) << "stderr was:\n" << Visible(run.err);
  if (test.stdoutText) {
    EXPECT_EQ(run.out, *test.stdoutText) << "stdout expected:\n"
                                         << Visible(*test.stdoutText) << "\nactual:\n"
                                         << Visible(run.out);
  }
  if (test.stderrText) {
    EXPECT_EQ(run.err, *test.stderrText) << "stderr expected:\n"
                                         << Visible(*test.stderrText) << "\nactual:\n"
                                         << Visible(run.err);
  }
  for (const auto& [name, content] : test.expectedFiles) {
    const fs::path file = folder / name;
    // Without this check a missing file would read as an empty text and satisfy a case that
    // expects an empty file.
    ASSERT_TRUE(fs::exists(file)) << name << " was not written";
    const std::string actual = ReadWholeFile(file);
    EXPECT_EQ(actual, content) << name << " expected:\n"
                               << Visible(content) << "\nactual:\n"
                               << Visible(actual);
  }
  for (const auto& name : test.absentFiles) {
    EXPECT_FALSE(fs::exists(folder / name)) << name << " should not exist";
  }
  if (test.noOtherFiles) {
    std::vector<std::string> known;
    for (const auto& file : test.inputFiles) known.push_back(file.first);
    for (const auto& file : test.expectedFiles) known.push_back(file.first);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      // Names are compared as text, so the case must write them in the form fs::relative gives:
      // sub/a.txt, not ./sub/a.txt. Folders themselves are not checked.
      const std::string name = fs::relative(entry.path(), folder).string();
      EXPECT_NE(std::find(known.begin(), known.end(), name), known.end())
          << name << " was left in the folder";
    }
  }
  fs::remove_all(folder);
}

// GoogleTest accepts only letters, digits and underscores here, so sky-map.case becomes sky_map.
// Names must stay unique after this: a-b.case and a_b.case would collide.
std::string CaseName(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, ::testing::ValuesIn(ListCaseFiles()), CaseName);
// With an empty case list GoogleTest would add a failing test of its own for the suite; this
// leaves the report to the count in main.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EndToEnd);

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The run returns 0 even when the filter selects nothing, and the filter is applied during the
  // run, so the count is read after it.
  const int result = RUN_ALL_TESTS();
  // A case name that matches no case file must not pass unnoticed.
  if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    std::fprintf(stderr, "no end-to-end case matched\n");
    return 1;
  }
  return result;
}
