#pragma once
// Analysis and design objects that belong together point at each other.
// These keep such pairs symmetric: linking unhooks the previous partners on
// both sides, and an object that goes away clears its partner's link only
// when that link still points back at it, so that no link dangles.

// Links `self` with `twin` (null unlinks `self`) through the member `link`.
template <class T>
void SetTwinLink(T* self, T* T::*link, T* twin) {
  T*& mine = self->*link;
  if (twin == mine && (!twin || twin->*link == self)) return;
  if (mine && mine->*link == self) mine->*link = nullptr;
  mine = nullptr;
  if (!twin) return;
  T* previous = twin->*link;
  if (previous && previous->*link == twin) previous->*link = nullptr;
  twin->*link = self;
  mine = twin;
}

// For destructors: the partner forgets `self` if it still points at it.
template <class T>
void ReleaseTwinLink(T* self, T* T::*link) {
  T*& mine = self->*link;
  if (mine && mine->*link == self) mine->*link = nullptr;
  mine = nullptr;
}
