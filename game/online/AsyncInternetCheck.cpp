#include "game/online/AsyncInternetCheck.h"

#include "engine/core/WorkerPool.h"
#include "game/online/AsyncWorker.h"

std::atomic<bool> AsyncInternetCheck::serverResponse{false};

void AsyncInternetCheck::StartAsync(const std::string& url) {
  serverResponse = false;
  myCallBackDelegate work = [](const std::string& address) { return AsyncWorker().DoWork(address); };
  engine::WorkerPool::Shared().Submit([work, url] { onServerResponse(work(url)); });
}
