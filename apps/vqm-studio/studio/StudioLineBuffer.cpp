/*
 * Collects characters until a newline, then passes the line on without it; text with no newline
 * yet stays in the buffer.
 */
#include "StudioLineBuffer.h"

StudioLineBuffer::int_type StudioLineBuffer::overflow(int_type iChar) {
  if (traits_type::eq_int_type(iChar, traits_type::eof())) return traits_type::not_eof(iChar);
  const char c = traits_type::to_char_type(iChar);
  if (c != '\n') {
    _line += c;
    return iChar;
  }
  // Cleared before the call: the sink may print again.
  const std::string line = std::move(_line);
  _line.clear();
  _sink(line);
  return iChar;
}

std::streamsize StudioLineBuffer::xsputn(const char* iText, std::streamsize iCount) {
  // No put area is set, so single characters arrive in overflow as well.
  for (std::streamsize i = 0; i < iCount; ++i) overflow(traits_type::to_int_type(iText[i]));
  return iCount;
}
