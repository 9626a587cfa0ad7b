// The download queue: files fetched by address with a bounded number of parallel transfers; a
// failed transfer is queued again a limited number of times before its failure is reported,
// and a finished one is handed to its success callback.
//
// The queue is a component singleton; its update is the fixed step: at most one transfer
// starts per step, and every finished transfer is handled in the step that finds it. Tasks are
// identified by their address. The transfers are plain GET requests of HttpClient unless a
// test installs its own request factory.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/base/component_singleton.h"
#include "data/content/http_client.h"

class DownloadTask {
 public:
  using SuccessCallBackType = std::function<void(const std::string& url, const WebRequest& www)>;
  using ErrorCallBackType = std::function<void(const std::string& url, const std::string& error)>;

  std::string Url;
  SuccessCallBackType SuccessCallBack;
  ErrorCallBackType ErrorCallBack;
  std::shared_ptr<WebRequest> www;

  void SetRequest(std::shared_ptr<WebRequest> request) { www = std::move(request); }
  // Throws std::logic_error("下载对象为空!!") without a request.
  bool IsDone() const;
  bool HasError() const;
  std::string GetError() const;
  void ReportSuccess() const;
  void ReportError(const DownloadTask& task) const;
  std::string ToString() const { return "[TaskDownlow]url:" + Url; }

  bool operator==(const DownloadTask& other) const { return Url == other.Url; }
};

class DownLoadManager : public BaseComponentSingleton<DownLoadManager> {
 public:
  using RequestFactory = std::function<std::shared_ptr<WebRequest>(const std::string& url)>;

  std::vector<DownloadTask> TaskPool;
  std::vector<DownloadTask> DownLoadingPool;
  // Failure counts by address; kept until CancelAllDownload.
  std::map<std::string, int> ErrorPool;
  bool UseLog = false;
  int maxNumberOfDownloads = 3;
  int maxNumberOfError = 3;

  // The wake-up hook of the base keeps its name next to this overload.
  using BaseComponentSingleton<DownLoadManager>::Initialize;
  void Initialize(int maxDownloads, int maxErrors, bool useLog);
  // False, and nothing added, when the address is already waiting or transferring.
  bool AddDownLoad(const std::string& url, DownloadTask::SuccessCallBackType onSuccess,
                   DownloadTask::ErrorCallBackType onError);
  bool IsQueued(const std::string& url);
  // Forgets the addresses' tasks; a running transfer is not stopped but no longer watched.
  void CancelDownload(const std::vector<std::string>& urls);
  void CancelAllDownload();
  int GetDownloadingCount() const { return static_cast<int>(DownLoadingPool.size()); }

  // One fixed step of the queue (the component's update).
  void FixedStep();
  void OnUpdate() override { FixedStep(); }

  // Where transfers come from (tests); an empty factory restores HttpClient.
  void SetRequestFactory(RequestFactory factory) { requestFactory_ = std::move(factory); }

 private:
  void BeginTask(DownloadTask task);
  void RetryOrFail(DownloadTask task);

  RequestFactory requestFactory_;
};
