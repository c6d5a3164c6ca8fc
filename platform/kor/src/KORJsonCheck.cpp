/*
 * Checks a JSON text in one SAX pass without building a document. The constructor runs the parse,
 * and Reader writes what it finds into _fault, _malformed and _malformedAt. Any callback that
 * returns false ends the parse, so the first fault is the one kept.
 */
#include "kor/KORJsonCheck.h"

#include <nlohmann/json.hpp>
#include <set>
#include <vector>

// Keeps a stack of the open containers, which gives both the nesting depth and the path named in a
// fault.
class KORJsonCheck::Reader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Reader(KORJsonCheck& iCheck) : _check(iCheck) {}

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool string(string_t&) override { return Scalar(); }
  bool binary(binary_t&) override { return Scalar(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& iKey) override {
    Container& object = _open.back();
    object.key = iKey;
    if (object.keys.insert(iKey).second) return true;
    // In {"a":{"b":1,"b":2}} two objects are open at the second "b", so PathOf(2) gives "$.a", the
    // object that holds the key twice.
    return Fail(PathOf(_open.size()) + ": key \"" + iKey + "\" appears twice");
  }

  bool parse_error(std::size_t iPosition, const std::string&, const nlohmann::detail::exception& iError) override {
    // Set for syntax faults only; a repeated key or too deep nesting leaves it alone and gives no
    // position.
    _check._malformed = true;
    _check._malformedAt = iPosition;
    return Fail(std::string("malformed JSON: ") + iError.what());
  }

 private:
  struct Container {
    bool isObject;
    std::size_t index = 0;
    std::string key;
    std::set<std::string> keys;
  };

  // The path of the value inside the first iDepth open containers.
  std::string PathOf(std::size_t iDepth) const {
    std::string path = "$";
    // Stops before the last container counted, since each step names the way from one container
    // into the next.
    for (std::size_t i = 0; i + 1 < iDepth; ++i)
      path += _open[i].isObject ? "." + _open[i].key : "[" + std::to_string(_open[i].index) + "]";
    return path;
  }

  bool Open(bool iIsObject) {
    // Tested before the push; the depth passed to PathOf is one more, so that the path includes
    // the step to the refused container.
    if (_open.size() >= static_cast<std::size_t>(kMaxDepth))
      return Fail(PathOf(_open.size() + 1) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels");
    _open.push_back({iIsObject, 0, {}, {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    // A closed container is itself one finished value of its parent, so an enclosing array moves
    // to its next index.
    return Scalar();
  }

  bool Scalar() {
    if (!_open.empty() && !_open.back().isObject) ++_open.back().index;
    return true;
  }

  bool Fail(const std::string& iFault) {
    _check._fault = iFault;
    return false;
  }

  KORJsonCheck& _check;
  std::vector<Container> _open;
};

KORJsonCheck::KORJsonCheck(const std::string& iText) {
  Reader reader(*this);
  try {
    nlohmann::json::sax_parse(iText, &reader);
  } catch (const std::exception& error) {
    // Strict SAX parsing reports through parse_error; this is for what the library may add.
    _malformed = true;
    _fault = std::string("malformed JSON: ") + error.what();
  }
}
