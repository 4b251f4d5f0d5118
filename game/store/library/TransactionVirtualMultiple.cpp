/*
 * Runs a stored copy of the purchases through one shared inner callback, which folds their answers
 * into a joint result and reports it with the last one.
 */
#include "game/store/library/TransactionVirtualMultiple.h"

TransactionVirtualMultiple::TransactionVirtualMultiple(const std::vector<TransactionVirtual>& transactions) {
  SetTransactions(transactions);
}

void TransactionVirtualMultiple::SetTransactions(const std::vector<TransactionVirtual>& transactions) {
  _transactions.clear();
  _transactions.reserve(transactions.size());
  for (const TransactionVirtual& t : transactions) _transactions.push_back(t);
}

void TransactionVirtualMultiple::Excecute(Store& store, const ExcecuteDelegate& callback) {
  bool joint = true;
  size_t answers = 0;
  const size_t count = _transactions.size();
  // Each purchase answers once before its own Excecute returns, so these captured locals are still
  // alive; answers of true, false and true report false on the third.
  auto inner = [&](TransactionVirtual&, bool success) {
    joint = joint && success;
    ++answers;
    if (answers == count && callback) callback(*this, joint);
  };
  // By index: the final callback may replace the list.
  for (size_t i = 0; i < count && i < _transactions.size(); ++i) _transactions[i].Excecute(store, inner);
}
