/*
 * Moves tasks between two pools. AddDownLoad puts them in TaskPool, and FixedStep passes them to
 * BeginTask, which gives them a request and places them in DownLoadingPool. A finished task leaves
 * that pool before its callback runs; a failed one goes through RetryOrFail, either to the back of
 * TaskPool or to its error callback. Failure counts live in ErrorPool, apart from the tasks, so a
 * later task for the same address carries on from the old count until CancelAllDownload.
 */
#include "data/content/download_manager.h"

#include <algorithm>
#include <stdexcept>

#include "app/base/debug_log.h"

bool DownloadTask::IsDone() const {
  if (!www) throw std::logic_error("下载对象为空!!");
  return www->isDone();
}

bool DownloadTask::HasError() const { return !www || !www->error().empty(); }

std::string DownloadTask::GetError() const { return www ? www->error() : "未知错误"; }

// Dereferences www unchecked when a callback is set. FixedStep calls it only after HasError gave
// false, which rules out a missing request.
void DownloadTask::ReportSuccess() const {
  if (SuccessCallBack) SuccessCallBack(Url, *www);
}

void DownloadTask::ReportError(const DownloadTask& task) const {
  if (ErrorCallBack) ErrorCallBack(task.Url, task.GetError());
}

void DownLoadManager::Initialize(int maxDownloads, int maxErrors, bool useLog) {
  maxNumberOfDownloads = maxDownloads;
  maxNumberOfError = maxErrors;
  UseLog = useLog;
}

// Both pools count, since a task waiting for its retry is back in TaskPool. While a task's
// callback runs it is in neither, so the callback may add the same address again.
bool DownLoadManager::IsQueued(const std::string& url) {
  auto matches = [&url](const DownloadTask& task) { return task.Url == url; };
  if (std::any_of(TaskPool.begin(), TaskPool.end(), matches)) {
    if (UseLog) LogError("已经在任务队列中:" + url);
    return true;
  }
  if (std::any_of(DownLoadingPool.begin(), DownLoadingPool.end(), matches)) {
    if (UseLog) LogError("已经在下载队列中:" + url);
    return true;
  }
  return false;
}

bool DownLoadManager::AddDownLoad(const std::string& url, DownloadTask::SuccessCallBackType onSuccess,
                                  DownloadTask::ErrorCallBackType onError) {
  if (IsQueued(url)) return false;
  DownloadTask task;
  task.Url = url;
  task.SuccessCallBack = std::move(onSuccess);
  task.ErrorCallBack = std::move(onError);
  TaskPool.push_back(std::move(task));
  return true;
}

// The failure counts of these addresses stay in ErrorPool, unlike in CancelAllDownload.
void DownLoadManager::CancelDownload(const std::vector<std::string>& urls) {
  for (const auto& url : urls) {
    auto matches = [&url](const DownloadTask& task) { return task.Url == url; };
    TaskPool.erase(std::remove_if(TaskPool.begin(), TaskPool.end(), matches), TaskPool.end());
    DownLoadingPool.erase(std::remove_if(DownLoadingPool.begin(), DownLoadingPool.end(), matches),
                          DownLoadingPool.end());
  }
}

void DownLoadManager::CancelAllDownload() {
  TaskPool.clear();
  DownLoadingPool.clear();
  ErrorPool.clear();
}

void DownLoadManager::FixedStep() {
  // Tested before finished tasks are taken out below, so a slot freed in this step is filled in
  // the next one at the earliest.
  if (GetDownloadingCount() < maxNumberOfDownloads && !TaskPool.empty()) {
    DownloadTask task = std::move(TaskPool.front());
    TaskPool.erase(TaskPool.begin());
    BeginTask(std::move(task));
  }
  if (!requestFactory_) HttpClient::Default().Poll();
  // Finished tasks are taken out one at a time, each just before its callback: a callback may
  // cancel an address (whose task must then stay silent) or raise (and the tasks not reached
  // yet are handled by the next step). Nothing enters the transferring pool in this loop.
  for (;;) {
    auto it = std::find_if(DownLoadingPool.begin(), DownLoadingPool.end(),
                           [](const DownloadTask& task) { return task.IsDone() || task.HasError(); });
    if (it == DownLoadingPool.end()) break;
    DownloadTask task = std::move(*it);
    DownLoadingPool.erase(it);
    if (task.HasError()) {
      RetryOrFail(std::move(task));
    } else {
      task.ReportSuccess();
    }
  }
}

void DownLoadManager::BeginTask(DownloadTask task) {
  if (UseLog) DebugLog::Log(task.ToString() + "开始下载:");
  bool transferring = std::any_of(DownLoadingPool.begin(), DownLoadingPool.end(),
                                  [&task](const DownloadTask& other) { return other == task; });
  if (transferring) {
    if (UseLog) LogError(task.ToString() + "已经在下载列表中：");
    return;
  }
  if (UseLog) DebugLog::Log(task.ToString() + "__getWww:");
  task.SetRequest(requestFactory_ ? requestFactory_(task.Url)
                                  : HttpClient::Default().Send(task.Url, HttpClient::Request{}));
  DownLoadingPool.push_back(std::move(task));
}

// With the limit at 3 and no earlier count, the first failure finds 0 and stores 1, the second
// finds 1 and stores 3, and the third finds 3 and is reported: three transfers in all.
void DownLoadManager::RetryOrFail(DownloadTask task) {
  int& stored = ErrorPool[task.Url];
  int count = stored;
  if (count < maxNumberOfError) {
    DebugLog::Log("尝试重新下载：" + task.Url);
    // The stored count grows as 0, 1, 3, 7, ...: each failure adds the count plus one.
    stored = count + (count + 1);
    // Goes to the back, so addresses already waiting get their turn before the retry.
    TaskPool.push_back(std::move(task));
  } else {
    task.ReportError(task);
  }
}
