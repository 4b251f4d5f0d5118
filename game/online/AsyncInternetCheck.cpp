#include "game/online/AsyncInternetCheck.h"

#include "engine/core/WorkerPool.h"
#include "engine/net/HttpClient.h"
#include "game/online/AsyncWorker.h"

std::atomic<bool> AsyncInternetCheck::serverResponse{false};

void AsyncInternetCheck::StartAsync(const std::string& url) {
  serverResponse = false;
  // libcurl's global set-up runs on the calling thread, never on the pool.
  engine::HttpClient::Shared();
  myCallBackDelegate work = [](const std::string& address) { return AsyncWorker().DoWork(address); };
  engine::WorkerPool::Shared().Submit([work, url] { onServerResponse(work(url)); });
}
