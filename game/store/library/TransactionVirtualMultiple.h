#pragma once
// Several coin purchases with one joint result: each is executed in order,
// a failure does not stop the later ones nor undo the earlier ones, and the
// callback runs once after the last with whether all succeeded. With no
// purchases the callback is never called.
#include <functional>
#include <vector>

#include "game/store/library/TransactionVirtual.h"

class TransactionVirtualMultiple {
 public:
  using ExcecuteDelegate = std::function<void(TransactionVirtualMultiple& transaction, bool success)>;

  explicit TransactionVirtualMultiple(const std::vector<TransactionVirtual>& transactions);

  const std::vector<TransactionVirtual>& transactions() const { return _transactions; }
  void SetTransactions(const std::vector<TransactionVirtual>& transactions);

  void Excecute(Store& store, const ExcecuteDelegate& callback);

 private:
  std::vector<TransactionVirtual> _transactions;
};
