/*
 * Runs swetest through a shell pipe and splits its output into lines and numbers; a pipe that
 * cannot be opened gives an empty list, so callers should check the line count.
 */
#include "swetest_oracle.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

std::vector<std::string> RunSwetest(const std::string& arguments) {
  const std::string command =
      "swetest " + arguments + " -edir" KESTAVON_SWE_EPHE_DIR " -head 2>/dev/null";
  std::vector<std::string> lines;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return lines;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  pclose(pipe);
  return lines;
}

std::vector<double> TrailingNumbers(const std::string& line, size_t count) {
  std::istringstream words(line);
  std::vector<std::string> tokens;
  for (std::string word; words >> word;) tokens.push_back(word);
  std::vector<double> numbers;
  // A line with fewer words than count is read from its first word, giving a shorter result; a
  // word that is not a number becomes 0.
  for (size_t i = tokens.size() >= count ? tokens.size() - count : 0; i < tokens.size(); i++)
    numbers.push_back(std::strtod(tokens[i].c_str(), nullptr));
  return numbers;
}
