#pragma once
// The abstract two-ended connection.  End 1 is the start (for an
// inheritance the superclass), end 2 the other end (the subclass).  The
// connection is not owned by its ends; its destructor detaches it from both.
#include <vector>

#include "model/ElementBase.h"

class CConnectionBase : public CElementBase {
 public:
  CConnectionBase() = default;
  ~CConnectionBase() override;

  // Sets both ends; attaching to the ends' lists is the caller's business.
  void SetEnds(CElementBase* end1, CElementBase* end2);
  CElementBase* GetEnd1() const { return m_end1; }
  CElementBase* GetEnd2() const { return m_end2; }

  // Called while a layout invalidation walks past this connection: `end`,
  // one of its ends, is to be laid out anew.
  virtual void OnEndLayoutInvalidated(const CElementBase& end) { (void)end; }

  // Attaches the connection to end 1 and to end 2, so that a connection
  // from an element to itself is attached to it twice.  Missing ends are
  // skipped.
  void AttachToEnds();
  // Takes the connection out of both ends' lists, every time it is attached
  // there, and clears the ends.
  void DetachFromEnds();
  // DetachFromEnds for connections that go together (which may hang on one
  // another or share an end): each end's list is passed once, however many
  // of them it holds, so an element with very many connections costs no
  // search per connection.
  static void DetachAllFromEnds(const std::vector<CConnectionBase*>& connections);

 protected:
  CElementBase* m_end2 = nullptr;
  CElementBase* m_end1 = nullptr;
};

