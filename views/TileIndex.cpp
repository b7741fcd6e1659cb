#include "views/TileIndex.h"

#include <algorithm>
#include <cstdlib>

#include "views/ViewBase.h"

namespace {
// Floor division for coordinates on either side of 0.
long long FloorDiv(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

void CTileIndex::Reset(Size cell) {
  m_cellWidth = std::max(1, std::abs(cell.cx));
  m_cellHeight = std::max(1, std::abs(cell.cy));
  m_count = 0;
  m_cells.clear();
  m_large.clear();
}

std::uint64_t CTileIndex::Key(long long column, long long row) {
  // Coordinates are bounded far inside 32 bits, so both halves fit.
  return (std::uint64_t(std::uint32_t(column)) << 32) | std::uint32_t(row);
}

long long CTileIndex::Column(int x) const { return FloorDiv(x, m_cellWidth); }
// Rows count downward: y 0 to -height is row 0.
long long CTileIndex::Row(int y) const { return FloorDiv(-static_cast<long long>(y), m_cellHeight); }

void CTileIndex::Add(int number, const Rect& bounds) {
  ++m_count;
  const long long c0 = Column(bounds.left), c1 = Column(bounds.right);
  const long long r0 = Row(bounds.top), r1 = Row(bounds.bottom);
  if (c1 < c0 || r1 < r0 || (c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerElement) {
    m_large.push_back({number, bounds});
    return;
  }
  for (long long r = r0; r <= r1; ++r)
    for (long long c = c0; c <= c1; ++c) m_cells[Key(c, r)].push_back({number, bounds});
}

void CTileIndex::Collect(const Rect& area, std::vector<int>& out) const {
  out.clear();
  auto take = [&](const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
      if (CViewBase::Meets(e.bounds, area)) out.push_back(e.number);
  };
  take(m_large);
  const long long c0 = Column(area.left), c1 = Column(area.right);
  const long long r0 = Row(area.top), r1 = Row(area.bottom);
  // An area wider than the cells (a window larger than the tiles the index
  // was made for) is read cell by cell all the same; one beyond every cell
  // in use is answered from the cells themselves.
  if ((c1 - c0 + 1) * (r1 - r0 + 1) > static_cast<long long>(m_cells.size())) {
    for (const auto& [key, entries] : m_cells) take(entries);
  } else {
    for (long long r = r0; r <= r1; ++r)
      for (long long c = c0; c <= c1; ++c)
        if (auto it = m_cells.find(Key(c, r)); it != m_cells.end()) take(it->second);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}
