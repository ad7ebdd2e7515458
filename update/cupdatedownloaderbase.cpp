/*
 * Holds the run state shared by update downloads: a task is selected with a source, downloadUpdate
 * runs it from ready or completed through the subclass's _downloadUpdate, an abort sends it back
 * to ready, and taskComplete marks it completed and reports the result.
 */
#include "update/cupdatedownloaderbase.h"

#include "frame/klx_debuglog.h"

CUpdateDownloaderBase::CUpdateDownloaderBase(QObject* parent) : CDownloaderTsk(parent) {
  connect(this, &CUpdateDownloaderBase::sigAbort, this, &CDownloaderTsk::onAbortRequested);
  connect(this, &CDownloaderTsk::sigAborted, this, &CUpdateDownloaderBase::onAborted);
}

bool CUpdateDownloaderBase::selectForDownload(permissions_t permissions) {
  qCDebug(lcVornDebug, "selectForDownload()");
  return selectForDownload(source(), permissions);
}

bool CUpdateDownloaderBase::selectForDownload(const QString& source, permissions_t permissions) {
  qCDebug(lcVornDebug, "selectForDownload()...");
  // A second selection before the run starts is refused; downloadUpdate clears the flag once a run
  // begins.
  if (m_Selected) return false;
  m_Permissions = permissions;
  {
    QMutexLocker lock(&m_SourceMutex);
    m_Source = source;
  }
  m_Selected = true;
  return true;
}

QString CUpdateDownloaderBase::source() const {
  QMutexLocker lock(&m_SourceMutex);
  return m_Source;
}

void CUpdateDownloaderBase::Abort() {
  int running = st_Running;
  int waiting = 3;
  if (m_State.compare_exchange_strong(running, st_Aborting) || m_State.compare_exchange_strong(waiting, st_Aborting)) {
    // Heard at once: a check under way holds the task's thread, where the
    // abort itself is served only after it.
    stopChecks();
    emit sigAbort();
  }
}

bool CUpdateDownloaderBase::downloadUpdate(QNetworkAccessManager* nam) {
  const int before = m_State;
  qCDebug(lcVornDebug, "CUpdateDownloaderBase::downloadUpdate(): m_State == %d", before);
  if (before != st_Ready && before != st_Completed) return false;
  qCDebug(lcVornDebug, "CUpdateDownloaderBase::_downloadUpdate()...");
  m_State = st_Running;
  allowChecks();
  if (!_downloadUpdate(nam)) {
    qCDebug(lcVornDebug, "CUpdateDownloaderBase::downloadUpdate(): _downloadUpdate == false");
    // A run that could not start leaves the task in its former state and still selected.
    m_State = before;
    return false;
  }
  m_Selected = false;
  return true;
}

void CUpdateDownloaderBase::onAborted(bool aborted) {
  // Only an abort that took effect returns the task to ready, from where downloadUpdate may start
  // it anew.
  if (aborted && m_State != st_Constructed) m_State = st_Ready;
}

void CUpdateDownloaderBase::taskComplete(QString vname, error_t error, bool present) {
  // Set before the signal, so a slot that starts the next run finds this task startable.
  m_State = st_Completed;
  emit Complete(vname, error, present);
}
