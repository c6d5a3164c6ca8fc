#pragma once
// A disk that fills up at the test's word: an SQLite file system layered on the default one,
// made the default for the process, whose writes fail as on a full disk while Full() is set.
// Reads, and a file's content up to then, are untouched.
class TestFullDisk {
 public:
  // Installs the layer on the first call; files opened before it are not covered.
  TestFullDisk();
  ~TestFullDisk();
  TestFullDisk(const TestFullDisk&) = delete;
  TestFullDisk& operator=(const TestFullDisk&) = delete;

  void Fill();
  void Free();
};
