#pragma once
// The abstract two-ended connection.  End 1 is the start (for an
// inheritance the superclass), end 2 the other end (the subclass).  The
// connection is not owned by its ends; its destructor detaches it from both.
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

 protected:
  CElementBase* m_end2 = nullptr;
  CElementBase* m_end1 = nullptr;
};
