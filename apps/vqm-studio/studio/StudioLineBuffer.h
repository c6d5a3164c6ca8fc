#pragma once
// A stream buffer that hands each complete line it receives to a callback, so that what the
// session prints reaches the studio's windows instead of a terminal.
#include <functional>
#include <streambuf>
#include <string>

class StudioLineBuffer : public std::streambuf {
 public:
  using Sink = std::function<void(const std::string& iLine)>;
  explicit StudioLineBuffer(Sink iSink) : _sink(std::move(iSink)) {}

 protected:
  int_type overflow(int_type iChar) override;
  std::streamsize xsputn(const char* iText, std::streamsize iCount) override;

 private:
  Sink _sink;
  std::string _line;
};
