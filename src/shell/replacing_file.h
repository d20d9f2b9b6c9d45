// A file that a run writes whole and that replaces any file of its name: the
// chart-info and positions files and the graphics files. It is written to a
// new file in the same folder, which takes the name only once every write
// and the close succeeded; after a failure the new file is removed and the
// old one stays as it was.
//
// Written in place instead, as a plain open for writing would: a name that
// is not a plain file (a device, a pipe, a link, such as /dev/null or
// /dev/stdout), a file in a folder where no new file can be made (the file
// itself may still be writable), and a file of another owner in a folder
// that lets only owners rename their files.
#pragma once

#include <cstdio>
#include <string>

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() { Abandon(); }
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Opens the file for writing with a mode of fopen ("w" or "wb"). False when
  // it cannot be created; a file already there is then left alone.
  bool Open(const char* path, const char* mode);
  FILE* Stream() const { return stream_; }
  // Closes the file and gives it its name. False when a write or the close
  // failed (nothing else is said): the new file is gone and the old one kept.
  bool Commit();
  // Closes and removes the new file, if one is open; the old one is kept.
  void Abandon();

 private:
  FILE* stream_ = nullptr;
  std::string path_;
  std::string temporary_;  // empty while the file is written in place
};
