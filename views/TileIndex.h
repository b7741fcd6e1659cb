#pragma once
// Which elements touch which part of a diagram, for a paint of the whole
// diagram in tiles (the pages of a printout, the windows of a picture):
// the elements are sorted into square-ish cells once, and each tile then
// visits only the elements that touch it instead of every element.
//
// Elements are numbered by their drawing order; a query answers the
// numbers in ascending order, each once, so that a tile draws its elements
// in the order the whole diagram draws them.  Logical units, y upward.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"

class CTileIndex {
 public:
  // Forgets every element; cells get the size of `cell` (width and height
  // taken positive, at least 1).
  void Reset(Size cell);
  bool IsEmpty() const { return m_count == 0; }
  // Adds element `number` (drawing order, from 0) with its bounds (top
  // above bottom).
  void Add(int number, const Rect& bounds);
  // The numbers of the elements whose bounds meet `area` as
  // CViewBase::Meets has it, ascending, each once.
  void Collect(const Rect& area, std::vector<int>& out) const;

 private:
  // An element that spans more cells than this goes to a list that every
  // query reads, so that a huge rectangle costs one entry.
  static constexpr long long kMaxCellsPerElement = 64;

  struct Entry {
    int number;
    Rect bounds;
  };
  static std::uint64_t Key(long long column, long long row);
  long long Column(int x) const;
  long long Row(int y) const;

  int m_cellWidth = 1;
  int m_cellHeight = 1;
  int m_count = 0;
  std::unordered_map<std::uint64_t, std::vector<Entry>> m_cells;
  std::vector<Entry> m_large;
};
