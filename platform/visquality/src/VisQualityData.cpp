/*
 * Keeps names and values in name order, cut into runs that copies of a set can share. A set points
 * to a Values object with the size and the list of runs; a change goes through OwnValues and Own,
 * which copy just what other sets still use. An empty set has no Values object, no run stays
 * empty, and the names of one run sort before those of the next. Lookup, walking and comparing all
 * rely on these rules.
 */
#include "visquality/VisQualityData.h"

#include <algorithm>
#include <utility>

namespace {
// A run grown past this is cut in two: small enough that copying one is cheap, large enough
// that the list of runs stays short.
constexpr std::size_t kLargestRun = 32;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Walking

VisQualityData::const_iterator::const_iterator(Runs::const_iterator iRun, Runs::const_iterator iEnd)
    : _run(iRun), _end(iEnd) {
  if (_run != _end) _entry = (*_run)->begin();
}

VisQualityData::const_iterator& VisQualityData::const_iterator::operator++() {
  if (++_entry == (*_run)->end()) {
    ++_run;
    _entry = _run == _end ? Run::const_iterator() : (*_run)->begin();
  }
  return *this;
}

namespace {
const std::vector<std::shared_ptr<std::map<KORUnicodeString, KORUnicodeString>>>& NoRuns() {
  // begin() and end() of an empty set must come from the same vector, since iterators of two
  // different vectors cannot be compared.
  static const std::vector<std::shared_ptr<std::map<KORUnicodeString, KORUnicodeString>>> kNone;
  return kNone;
}
}  // namespace

VisQualityData::const_iterator VisQualityData::begin() const {
  const Runs& runs = _values ? _values->runs : NoRuns();
  return {runs.begin(), runs.end()};
}

VisQualityData::const_iterator VisQualityData::end() const {
  const Runs& runs = _values ? _values->runs : NoRuns();
  return {runs.end(), runs.end()};
}

// ---------------------------------------------------------------------------------------------
// Reading and changing

std::size_t VisQualityData::RunOf(const Runs& iRuns, const KORUnicodeString& iName) {
  // Finds the last run whose first name is not after iName. With runs starting at b, f and k, the
  // name g gives run 1, and a, which sorts before them all, gives run 0.
  const auto after = std::upper_bound(
      iRuns.begin(), iRuns.end(), iName,
      [](const KORUnicodeString& name, const std::shared_ptr<Run>& run) { return name < run->begin()->first; });
  return after == iRuns.begin() ? 0 : static_cast<std::size_t>(after - iRuns.begin()) - 1;
}

const KORUnicodeString* VisQualityData::Find(const KORUnicodeString& iName) const {
  if (!_values) return nullptr;
  const Run& run = *_values->runs[RunOf(_values->runs, iName)];
  const auto found = run.find(iName);
  return found == run.end() ? nullptr : &found->second;
}

int VisQualityData::GetValue(const KORUnicodeString& iName, KORUnicodeString& oValue) const {
  const KORUnicodeString* value = Find(iName);
  // When the name is missing, oValue keeps the text it had.
  if (!value) return 1;
  oValue = *value;
  return 0;
}

// Copying Values copies the pointers to the runs, not the runs, which stay shared until Own needs
// one.
VisQualityData::Values& VisQualityData::OwnValues() {
  if (!_values)
    _values = std::make_shared<Values>();
  else if (_values.use_count() > 1)
    _values = std::make_shared<Values>(*_values);
  return *_values;
}

VisQualityData::Run& VisQualityData::Own(std::size_t iRun) {
  // OwnValues has to come first: copying the list raises the use count of each run, and only then
  // does the test below see that the run is shared.
  std::shared_ptr<Run>& run = OwnValues().runs[iRun];
  if (run.use_count() > 1) run = std::make_shared<Run>(*run);
  return *run;
}

int VisQualityData::SetValue(const KORUnicodeString& iName, const KORUnicodeString& iValue) {
  if (iName.IsEmpty()) return 1;
  // The same value again leaves the shared values shared.
  const KORUnicodeString* stored = Find(iName);
  if (stored && *stored == iValue) return 0;
  if (stored) {
    Own(RunOf(_values->runs, iName))[iName] = iValue;
    return 0;
  }
  // From here on the name is known to be new, so the size grows by exactly one.
  Values& values = OwnValues();
  ++values.size;
  if (values.runs.empty()) {
    values.runs.push_back(std::make_shared<Run>(Run{{iName, iValue}}));
    return 0;
  }
  const std::size_t index = RunOf(values.runs, iName);
  Run& run = Own(index);
  run.emplace(iName, iValue);
  if (run.size() <= kLargestRun) return 0;
  auto upper = std::make_shared<Run>();
  // At 33 entries the run keeps the first 16 and the other 17 move to upper. The iterator steps on
  // before its node is taken out, as it could not do so afterwards.
  auto middle = std::next(run.begin(), static_cast<std::ptrdiff_t>(run.size() / 2));
  while (middle != run.end()) upper->insert(run.extract(middle++));
  values.runs.insert(values.runs.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(upper));
  return 0;
}

void VisQualityData::RemoveValue(const KORUnicodeString& iName) {
  // A missing name ends here, before Own would copy anything.
  if (!HasValue(iName)) return;
  const std::size_t index = RunOf(_values->runs, iName);
  Run& run = Own(index);
  run.erase(iName);
  // Taken only after Own, which may have put a new Values object in place.
  Values& values = *_values;
  --values.size;
  if (run.empty()) values.runs.erase(values.runs.begin() + static_cast<std::ptrdiff_t>(index));
  // Back to null when the last name is gone, because Find expects any Values object to have at
  // least one run.
  if (values.runs.empty()) _values.reset();
}

// ---------------------------------------------------------------------------------------------
// Comparing

namespace {
// Walks both sets in name order, passing over each run the two hold at the same place; iVisit
// gets each differing name and answers whether to go on. False when the walk was stopped.
template <class Runs, class Visit>
bool WalkDifferences(const Runs& iOne, const Runs& iOther, Visit iVisit) {
  auto oneRun = iOne.begin();
  auto otherRun = iOther.begin();
  typename Runs::value_type::element_type::const_iterator one;
  typename Runs::value_type::element_type::const_iterator other;
  if (oneRun != iOne.end()) one = (*oneRun)->begin();
  if (otherRun != iOther.end()) other = (*otherRun)->begin();
  const auto next = [](auto& ioRun, auto& ioEntry, const Runs& iRuns) {
    if (++ioEntry != (*ioRun)->end()) return;
    if (++ioRun != iRuns.end()) ioEntry = (*ioRun)->begin();
  };
  while (oneRun != iOne.end() && otherRun != iOther.end()) {
    // A shared run can be skipped whole only while both walks stand at its start. With one of them
    // already inside, the names are compared one by one.
    if (*oneRun == *otherRun && one == (*oneRun)->begin() && other == (*otherRun)->begin()) {
      if (++oneRun != iOne.end()) one = (*oneRun)->begin();
      if (++otherRun != iOther.end()) other = (*otherRun)->begin();
      continue;
    }
    if (one->first < other->first) {
      if (!iVisit(one->first)) return false;
      next(oneRun, one, iOne);
    } else if (other->first < one->first) {
      if (!iVisit(other->first)) return false;
      next(otherRun, other, iOther);
    } else {
      if (!(one->second == other->second) && !iVisit(one->first)) return false;
      next(oneRun, one, iOne);
      next(otherRun, other, iOther);
    }
  }
  // At most one of the two loops below has work left, and its names exist in one set only.
  for (; oneRun != iOne.end(); next(oneRun, one, iOne))
    if (!iVisit(one->first)) return false;
  for (; otherRun != iOther.end(); next(otherRun, other, iOther))
    if (!iVisit(other->first)) return false;
  return true;
}
}  // namespace

bool operator==(const VisQualityData& a, const VisQualityData& b) {
  if (a._values == b._values) return true;
  if (a.Size() != b.Size()) return false;
  const VisQualityData::Runs& none = NoRuns();
  // The visitor stops at the first difference, so a walk that reaches the end means the sets are
  // equal.
  return WalkDifferences(a._values ? a._values->runs : none, b._values ? b._values->runs : none,
                         [](const KORUnicodeString&) { return false; });
}

// iVisit must not change either set, as the walk holds iterators into their runs.
void VisQualityData::ForEachDifference(const VisQualityData& iOne, const VisQualityData& iOther,
                                       const std::function<void(const KORUnicodeString&)>& iVisit) {
  if (iOne._values == iOther._values) return;
  WalkDifferences(iOne._values ? iOne._values->runs : NoRuns(), iOther._values ? iOther._values->runs : NoRuns(),
                  [&](const KORUnicodeString& iName) {
                    iVisit(iName);
                    return true;
                  });
}

// ---------------------------------------------------------------------------------------------
// Text

KORUnicodeString VisQualityData::ToText() const {
  std::string text = "{";
  for (const auto& [name, value] : *this) {
    // A length above 1 means an entry already follows the brace, which gives {a=1,b=2}, and {} for
    // an empty set.
    if (text.size() > 1) text += ',';
    text += name.str() + '=' + value.str();
  }
  return text + '}';
}

bool VisQualityData::FromText(const KORUnicodeString& iText, VisQualityData& oData) {
  const std::string& text = iText.str();
  // The size is tested first, because front() and back() may not be called on an empty text.
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
  VisQualityData data;
  const std::string body = text.substr(1, text.size() - 2);
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find(',', start);
    if (end == std::string::npos) end = body.size();
    const std::string entry = body.substr(start, end - start);
    // The first equals sign divides, so a=b=c gives the name a and the value b=c. An entry without
    // a sign, or without a name before it, fails the whole text.
    const std::size_t equal = entry.find('=');
    if (equal == std::string::npos || equal == 0) return false;
    data.SetValue(entry.substr(0, equal), entry.substr(equal + 1));
    start = end + 1;
  }
  // Only a text read to its end reaches oData. A name given twice keeps its last value.
  oData = std::move(data);
  return true;
}
