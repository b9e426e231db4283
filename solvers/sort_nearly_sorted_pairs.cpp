#include "solvers/sort_nearly_sorted_pairs.h"

#include "solvers/sort_pairs.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace sched {

namespace {

// A range is sorted this way when at most one place in kListedShare is
// listed, and it is at least kShortestListedRange long.
constexpr std::int64_t kListedShare = 4;
constexpr std::int64_t kShortestListedRange = 32;

// SortPairsListingFirst lists a whole range only up to one place in this many.
constexpr std::int64_t kStartListedShare = 32;

// ListOutOfOrder gives up on keeping the last kept pairs after this many.
constexpr std::int64_t kMostDropped = 8;

// While listing, a pair is marked by the top bit of its index half (indices
// stay below 2^31).
constexpr std::uint64_t kMark = std::uint64_t{1} << 63;

constexpr float kBelowAll = -std::numeric_limits<float>::infinity();
constexpr float kAboveAll = std::numeric_limits<float>::infinity();

inline float Key(const std::uint64_t* pairs, std::int64_t i) { return KeyOf(pairs[i]); }
inline float WordKey(std::uint32_t word) { return std::bit_cast<float>(word); }
inline std::uint32_t KeyWord(float key) { return std::bit_cast<std::uint32_t>(key); }
inline std::uint32_t Place(std::int64_t i) { return static_cast<std::uint32_t>(i); }

// One range with its list: list[0 .. listed) = words[left ..].
struct Listed {
  std::uint64_t* pairs;
  std::uint32_t* words;
  std::int64_t left;
  std::int64_t right;
  std::int64_t listed;
  RunControl* control;

  std::uint32_t* list() const { return words + left; }
};

// Counts long loops' steps and looks at the cancel flag every
// kSortCancelStride of them.
struct CancelTicker {
  RunControl* control;
  std::int64_t steps = 0;
  void Tick() {
    if (++steps == kSortCancelStride) {
      steps = 0;
      StopIfCancelled(control);
    }
  }
};

// The first place in [low, high) whose makespan is not below `key`, or high;
// the makespans there never decrease.
std::int64_t FirstNotBelow(const std::uint64_t* pairs, std::int64_t low, std::int64_t high, float key) {
  while (low < high) {
    const std::int64_t middle = low + (high - low) / 2;
    if (Key(pairs, middle) < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// The only place out of order is the first: it moves behind every smaller
// pair, and the partitions that follow on that side each take the last of
// the greatest makespans to the front of its run of equals.
void InsertFirst(std::uint64_t* pairs, std::int64_t left, std::int64_t right) {
  const std::uint64_t first = pairs[left];
  const float key = KeyOf(first);
  const std::int64_t low = FirstNotBelow(pairs, left + 1, right + 1, key);
  const std::int64_t smaller = low - (left + 1);
  std::memmove(pairs + left, pairs + left + 1, static_cast<std::size_t>(smaller) * sizeof(std::uint64_t));
  pairs[left + smaller] = first;
  for (std::int64_t start = left; start < left + smaller;) {
    const float run = Key(pairs, start);
    std::int64_t end = start + 1;
    while (end < left + smaller && Key(pairs, end) == run) ++end;
    if (end - start > 1) {
      const std::uint64_t lastOfRun = pairs[end - 1];
      std::memmove(pairs + start + 1, pairs + start, static_cast<std::size_t>(end - 1 - start) * sizeof(std::uint64_t));
      pairs[start] = lastOfRun;
    }
    start = end;
  }
}

// What a partition of a listed range did.
struct Partitioned {
  std::int64_t last;        // where the pivot went
  std::int64_t unmoved;     // the first `unmoved` smaller pairs were already in place (nothing moved)
  std::int64_t inOrderEnd;  // the first unlisted place holding a makespan >= the pivot (right + 1 if none)
};

// The scheme's partition of range.left .. range.right around the first pair.
Partitioned PartitionListed(const Listed& range) {
  std::uint64_t* const pairs = range.pairs;
  const std::uint32_t* const list = range.list();
  const std::int64_t left = range.left, right = range.right, listed = range.listed;
  const float pivot = Key(pairs, left);
  CancelTicker ticker{range.control};
  std::int64_t last = left;
  std::int64_t unmoved = -1;
  const auto take = [&](std::int64_t at) {
    ++last;
    if (last != at) {
      if (unmoved < 0) unmoved = last - 1 - left;
      std::swap(pairs[last], pairs[at]);
    }
  };
  // Takes the unlisted places from..to: all at once when nothing has moved yet.
  const auto takeRun = [&](std::int64_t from, std::int64_t to) {
    if (last + 1 == from) {
      last = to;
      return;
    }
    for (std::int64_t at = from; at <= to; ++at) {
      take(at);
      ticker.Tick();
    }
  };
  std::int64_t k = (listed > 0 && list[0] == left) ? 1 : 0;
  std::int64_t inOrderEnd = right + 1;
  // Places right after the pivot, up to the first unlisted makespan >= pivot:
  // runs of unlisted places between listed ones.
  for (std::int64_t at = left + 1;;) {
    const std::int64_t nextListed = k < listed ? list[k] : right + 1;
    if (at < nextListed) {
      const std::int64_t runEnd = nextListed - 1;
      if (Key(pairs, runEnd) < pivot) {
        takeRun(at, runEnd);
      } else {
        const std::int64_t low = FirstNotBelow(pairs, at, runEnd, pivot);
        if (low > at) takeRun(at, low - 1);
        inOrderEnd = low;
        break;
      }
    }
    if (nextListed > right) break;
    if (Key(pairs, nextListed) < pivot) take(nextListed);
    ++k;
    at = nextListed + 1;
  }
  // The listed places beyond it.
  for (; k < listed; ++k) {
    const std::int64_t at = list[k];
    if (Key(pairs, at) < pivot) take(at);
  }
  if (unmoved < 0) unmoved = last - left;
  std::swap(pairs[left], pairs[last]);
  return {last, unmoved, inOrderEnd};
}

// After a partition that moved nothing: the first pair is in place, and so is
// every following one not greater than all after it. Suffix minima of the
// listed makespans (in the words after the list) and the next unlisted
// makespan decide each. Leaves the range and its list on what remains.
void PeelLeastFirst(Listed& range) {
  std::uint64_t* const pairs = range.pairs;
  std::uint32_t* const list = range.list();
  const std::int64_t right = range.right, listed = range.listed;
  const std::int64_t from = (listed > 0 && list[0] == range.left) ? 1 : 0;
  std::uint32_t* const minimumFrom = list + listed;  // minimumFrom[k - from]: least makespan of list[k ..]
  for (std::int64_t k = listed - 1; k >= from; --k) {
    const float key = Key(pairs, list[k]);
    minimumFrom[k - from] = KeyWord(k == listed - 1 ? key : std::min(key, WordKey(minimumFrom[k - from + 1])));
  }
  CancelTicker ticker{range.control};
  std::int64_t at = range.left + 1;
  std::int64_t after = from;        // the first listed place > at
  std::int64_t nextInOrder = at + 1;  // the first unlisted place > at
  std::int64_t beyond = from;       // the first listed place >= nextInOrder
  while (at < right) {
    while (after < listed && list[after] <= at) ++after;
    if (nextInOrder <= at) nextInOrder = at + 1;
    beyond = std::max(beyond, after);
    while (beyond < listed && list[beyond] < nextInOrder) ++beyond;
    while (nextInOrder <= right && beyond < listed && list[beyond] == nextInOrder) {
      ++nextInOrder;
      ++beyond;
    }
    float least = nextInOrder <= right ? Key(pairs, nextInOrder) : kAboveAll;
    if (after < listed) least = std::min(least, WordKey(minimumFrom[after - from]));
    if (least < Key(pairs, at)) break;
    ++at;
    ticker.Tick();
  }
  std::int64_t kept = from;
  while (kept < listed && list[kept] < at) ++kept;
  std::memmove(range.words + at, list + kept, static_cast<std::size_t>(listed - kept) * sizeof(std::uint32_t));
  range.listed = listed - kept;
  range.left = at;
}

// After a partition that found every pair smaller than its pivot and moved
// none (the pivot went to `right`, the pair from there to `left`), the range
// is [left, right - 1] with `listed` places; partitions that follow do the
// same while the first pair is greater than all the others. Prefix maxima of
// the listed makespans (in the words after the list) and the last unlisted
// makespan decide each.
void PeelGreatestFirst(Listed& range) {
  std::uint64_t* const pairs = range.pairs;
  const std::uint32_t* const list = range.list();
  const std::int64_t left = range.left;
  std::uint32_t* const maximumTo = range.words + left + range.listed;  // maximumTo[k]: greatest of list[1 .. k]
  maximumTo[0] = KeyWord(kBelowAll);
  for (std::int64_t k = 1; k < range.listed; ++k) {
    maximumTo[k] = KeyWord(std::max(WordKey(maximumTo[k - 1]), Key(pairs, list[k])));
  }
  CancelTicker ticker{range.control};
  std::int64_t right = range.right;
  std::int64_t k = range.listed - 1;  // the last listed place <= right
  while (right > left) {
    while (k >= 1 && list[k] > right) --k;
    std::int64_t lastInOrder = right, below = k;
    while (lastInOrder > left && below >= 1 && list[below] == lastInOrder) {
      --lastInOrder;
      --below;
    }
    float greatest = k >= 1 ? WordKey(maximumTo[k]) : kBelowAll;
    if (lastInOrder > left) greatest = std::max(greatest, Key(pairs, lastInOrder));
    if (!(Key(pairs, left) > greatest)) break;
    std::swap(pairs[left], pairs[right]);
    --right;
    ticker.Tick();
  }
  while (k >= 1 && list[k] > right) --k;
  range.right = right;
  range.listed = k + 1;
}

// Lists, after `cut` partitioned range.left .. range.right, the places of the
// side above the pivot in words[last + 1 ..] and those of the side below it
// in words[left ..]; returns their counts (below, above).
std::pair<std::int64_t, std::int64_t> ListSides(const Listed& range, const Partitioned& cut) {
  std::uint32_t* const list = range.list();
  const std::int64_t left = range.left, last = cut.last, listed = range.listed;
  // Below: the first place (it holds the last smaller pair), the listed
  // places among those that did not move, and every place from the first
  // move on.
  const std::int64_t lastUnmoved = std::min(left + cut.unmoved, last - 1);
  std::int64_t belowEnd = 0;
  while (belowEnd < listed && list[belowEnd] <= lastUnmoved) ++belowEnd;
  // Above: the unlisted places between the pivot and the first unlisted
  // makespan >= pivot (smaller pairs left them, larger ones came), then the
  // listed places from there on.
  const std::int64_t aboveFrom = std::max(cut.inOrderEnd, last + 1);
  std::int64_t aboveStart = belowEnd;
  while (aboveStart < listed && list[aboveStart] < aboveFrom) ++aboveStart;
  const std::int64_t moved = aboveFrom - (last + 1);
  std::memmove(range.words + aboveFrom, list + aboveStart,
               static_cast<std::size_t>(listed - aboveStart) * sizeof(std::uint32_t));
  for (std::int64_t i = 0; i < moved; ++i) range.words[last + 1 + i] = Place(last + 1 + i);
  const std::int64_t above = moved + (listed - aboveStart);

  const std::int64_t skipFirst = (listed > 0 && list[0] == left) ? 1 : 0;
  const std::int64_t kept = belowEnd - skipFirst;
  std::memmove(list + 1, list + skipFirst, static_cast<std::size_t>(kept) * sizeof(std::uint32_t));
  list[0] = Place(left);
  std::int64_t below = 1 + kept;
  for (std::int64_t at = left + cut.unmoved + 1; at <= last - 1; ++at) list[below++] = Place(at);
  return {below, above};
}

// How many neighbours of pairs[left .. right] decrease, counted from the
// right (where a generation writes its children) and given up once above
// `enough`. Four neighbours are compared at once.
// The number of ones in each four-bit mask.
constexpr std::int64_t kOnes[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

std::int64_t CountDecreases(const std::uint64_t* pairs, std::int64_t left, std::int64_t right, std::int64_t enough,
                            RunControl* control) {
  std::int64_t decreases = 0;
  std::int64_t i = right;  // compares pairs[i - 3 .. i] with pairs[i - 4 .. i - 1]
  for (; i - 4 >= left; i -= 4) {
    const __m128 later = KeysOfFour(pairs + i - 3);
    const __m128 earlier = KeysOfFour(pairs + i - 4);
    decreases += kOnes[_mm_movemask_ps(_mm_cmplt_ps(later, earlier))];
    if ((i & 1023) < 4) {
      if (decreases > enough) return decreases;
      if ((i & (kSortCancelStride - 1)) < 4) StopIfCancelled(control);
    }
  }
  for (; i > left; --i) decreases += Key(pairs, i) < Key(pairs, i - 1) ? 1 : 0;
  return decreases;
}

void SortListed(Listed range, bool listFresh);

// Sorts a side: with its list, anew listed when the list is long, or by
// SortPairs.
void SortSide(Listed range, bool listFresh) {
  if (range.left >= range.right) return;
  SortListed(range, listFresh);
}

void SortListed(Listed range, bool listFresh) {
  while (range.left < range.right) {
    if (range.listed == 0) return;  // in order already: the scheme moves nothing
    if (!FewOutOfOrder(range.left, range.right, range.listed)) {
      const std::int64_t length = range.right - range.left + 1;
      if (!listFresh && length >= kShortestListedRange) {
        range.listed =
            ListOutOfOrder(range.pairs, range.words, range.left, range.right, MostListed(length), range.control);
        listFresh = true;
        if (range.listed >= 0) continue;
      }
      SortPairs(range.pairs, range.words, range.left, range.right, range.control);
      return;
    }
    StopIfCancelled(range.control);
    if (range.listed == 1 && range.list()[0] == range.left) {
      InsertFirst(range.pairs, range.left, range.right);
      return;
    }
    const Partitioned cut = PartitionListed(range);
    if (cut.last == range.left) {
      PeelLeastFirst(range);
      continue;
    }
    const auto [below, above] = ListSides(range, cut);
    if (cut.last == range.right && cut.unmoved == cut.last - range.left && 2 * below + 2 <= range.right - range.left) {
      range.right = cut.last - 1;
      range.listed = below;
      PeelGreatestFirst(range);
      listFresh = false;
      continue;
    }
    Listed lower{range.pairs, range.words, range.left, cut.last - 1, below, range.control};
    Listed upper{range.pairs, range.words, cut.last + 1, range.right, above, range.control};
    if (cut.last - range.left < range.right - cut.last) {
      SortSide(lower, false);
      range = upper;
    } else {
      SortSide(upper, false);
      range = lower;
    }
    listFresh = false;
  }
}

}  // namespace

std::int64_t MostListed(std::int64_t length) { return length / kListedShare; }

bool FewOutOfOrder(std::int64_t left, std::int64_t right, std::int64_t listed) {
  const std::int64_t length = right - left + 1;
  return listed >= 0 && length >= kShortestListedRange && listed <= MostListed(length);
}

std::int64_t ListOutOfOrder(std::uint64_t* pairs, std::uint32_t* words, std::int64_t left, std::int64_t right,
                            std::int64_t limit, RunControl* control) {
  if (CountDecreases(pairs, left, right, 2 * limit, control) > 2 * limit) return -1;
  // Every place before i is kept or marked (listed); the kept makespans never
  // decrease. A pair below the last kept one either drops the kept ones above
  // it (at most kMostDropped of them), or is marked itself.
  const auto isMarked = [&](std::int64_t at) { return (pairs[at] & kMark) != 0; };
  const auto keptBefore = [&](std::int64_t at) {  // the last kept place before `at`, or left - 1
    do {
      --at;
    } while (at >= left && isMarked(at));
    return at;
  };
  // Marked places are listed as they are marked, in words[left ..]; dropped
  // ones may come after later places, and then the list is sorted at the end.
  std::uint32_t* const list = words + left;
  std::int64_t listed = 0;
  bool ascending = true;
  const auto mark = [&](std::int64_t at) {
    pairs[at] |= kMark;
    if (listed > 0 && list[listed - 1] > at) ascending = false;
    list[listed++] = Place(at);
  };
  std::int64_t top = left - 1;  // the last kept place
  float topKey = kBelowAll;
  CancelTicker ticker{control};
  for (std::int64_t i = left; i <= right && listed <= limit; ++i) {
    ticker.Tick();
    const float key = Key(pairs, i);
    if (!(key < topKey)) {
      top = i;
      topKey = key;
      continue;
    }
    std::int64_t below = top;
    std::int64_t dropped = 0;
    while (below >= left && Key(pairs, below) > key && dropped < kMostDropped) {
      below = keptBefore(below);
      ++dropped;
    }
    if (below >= left && Key(pairs, below) > key) {
      mark(i);
      continue;
    }
    for (std::int64_t at = top; at > below; at = keptBefore(at)) mark(at);
    top = i;
    topKey = key;
  }
  for (std::int64_t k = 0; k < listed; ++k) pairs[list[k]] &= ~kMark;
  if (listed > limit) return -1;
  if (!ascending) std::sort(list, list + listed);
  return listed;
}

void SortNearlySortedPairs(std::uint64_t* pairs, std::uint32_t* words, std::int64_t left, std::int64_t right,
                           std::int64_t listed, RunControl* control) {
  SortSide({pairs, words, left, right, listed, control}, true);
}

void SortPairsListingFirst(std::uint64_t* pairs, std::uint32_t* words, std::int64_t count, RunControl* control) {
  const std::int64_t listed = ListOutOfOrder(pairs, words, 0, count - 1, count / kStartListedShare, control);
  if (FewOutOfOrder(0, count - 1, listed)) {
    SortNearlySortedPairs(pairs, words, 0, count - 1, listed, control);
  } else {
    SortPairs(pairs, words, 0, count - 1, control);
  }
}

}  // namespace sched
