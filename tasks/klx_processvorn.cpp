/*
 * Runs the task engine's worker thread: run() waits on the clock for a wake-up or the wait period,
 * and Pass() holds m_ThreadMutex while KLX_ProcessVornRun advances an idle/busy state machine.
 * While idle it takes the next request, or puts back a repeated one after its delay, finds the
 * request's slot in the table that FillTable builds from kRows, and starts that slot's object once
 * the handler admits it. While busy it feeds the object one record per pass, from the self,
 * response, protocol and update queues, or its time-out, and reports every result to the handler.
 * Other threads queue records, read the atomics, or wait for a pass's end through AwaitPassEnd.
 * KLX_ProcessVornInitialize must come before the start.
 */
#include "tasks/klx_processvorn.h"
#include "frame/klx_debuglog.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include "frame/klx_errorhandler.h"
#include "model/klx_databasemanager.h"
#include "tasks/klx_runtimedatabasemanager.h"
#include "tasks/klx_vornhandler.h"

namespace {
// Codes handed to the error handler; each one is registered by exactly one failure path in this
// file.
constexpr unsigned kErrNotInitialized = 0x11901;
constexpr unsigned kErrNotRunning = 0x11902;
constexpr unsigned kErrUnknownState = 0x11906;
constexpr unsigned kErrRefused = 0x21903;
constexpr unsigned kErrUnknownTask = 0x21905;
constexpr unsigned kErrStepNotEnded = 0x21907;

// One row of the task table. The engine sets a running task's time-out from its request record, so
// timeout and repeat here are only handed out by KLX_ProcessVornGetTimeoutAndRepeat; name is an
// untranslated source string, marked for translation and translated when NameObject runs.
struct TableRow {
  int task;
  int timeout;
  int repeat;
  const char* name;
};

// Every task id the engine knows, with its time-out, retries and the name
// the progress screens show; an id without a row is refused as unknown.
const TableRow kRows[] = {
    {KLX_VornTask::KLX_TASK_SYNC, 2000, 3, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "System synchronization")},
    {KLX_VornTask::KLX_TASK_MOD_LOAD, 15000, 3, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Loading model")},
    {KLX_VornTask::KLX_TASK_LOAD_UNIT, 5000, 3, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Loading unit")},
    {KLX_VornTask::KLX_TASK_DELETE_UNIT, 2000, 3, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Deleting unit")},
    {KLX_VornTask::KLX_TASK_BIND_CONFIG, 2000, 3,
     QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Sending binding configuration")},
    {KLX_VornTask::KLX_TASK_BINDING, 12000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Binding")},
    {KLX_VornTask::KLX_TASK_CALIBRATION, 60000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Calibrating controls")},
    {KLX_VornTask::KLX_TASK_MOD_NEW, 5000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Generating new model")},
    {KLX_VornTask::KLX_TASK_MOD_DELETE, 2000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Deleting model")},
    {KLX_VornTask::KLX_TASK_MOD_SYNC, 15000, 3, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Receiving modeldata")},
    {KLX_VornTask::KLX_TASK_MOD_RENAME, 2000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Renaming model")},
    {KLX_VornTask::KLX_TASK_UPDATE_FIRMWARE, 2000, 7, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Onboard firmware update")},
    {KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE, 900000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "System update")},
    {KLX_VornTask::KLX_TASK_MOD_COPY, 2000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Copy model")},
    {KLX_VornTask::KLX_TASK_CAPTURE_MENU_INFO, 5000, 3,
     QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Capture sensor menue data")},
    {KLX_VornTask::KLX_TASK_SET_MENU_DATA, 1000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Set sensor data")},
    {KLX_VornTask::KLX_TASK_SET_MENU_ADR, 3000, 0, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Set sensor mainadress")},
    {KLX_VornTask::KLX_TASK_COPY_MOD_EXTERNAL, 60000, 0,
     QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Copy model data to external device")},
    {KLX_VornTask::KLX_TASK_GET_MENU_DATA_CONT, 2000, 0,
     QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Read menu data continiously")},
    {KLX_VornTask::KLX_TASK_UPDATE_FW_ONBOARD, 2000, 7, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Onboard firmware update")},
    {KLX_VornTask::KLX_TASK_CAPTURE_TELEINFO, 3000, 1, QT_TRANSLATE_NOOP("KLX_ProcessVorn", "Capture telemetrie data")},
};

// The task ids that KLX_ProcessVornCheckMenuDataWorkNow counts as menu work.
// KLX_TASK_UPDATE_FIRMWARE is among them and KLX_TASK_UPDATE_FW_ONBOARD is not, although both map
// to the same object.
bool IsMenuWork(int task) {
  switch (task) {
    case KLX_VornTask::KLX_TASK_GET_MENU_DATA_CONT:
    case KLX_VornTask::KLX_TASK_SET_MENU_DATA:
    case KLX_VornTask::KLX_TASK_CAPTURE_MENU_INFO:
    case KLX_VornTask::KLX_TASK_SET_MENU_ADR:
    case KLX_VornTask::KLX_TASK_UPDATE_FIRMWARE:
      return true;
    default:
      return false;
  }
}

// Neither 0, which set_to_idle_state leaves in m_CurrentIndex, nor kTableSize, which marks an
// unknown request, passes as a task index.
bool IsTaskIndex(int index) { return index >= 1 && index < KLX_ProcessVorn::kTableSize; }
}  // namespace

KLX_ProcessVorn::KLX_ProcessVorn(QObject* parent)
    : CNoDebugBase<QThread>(parent), KLX_BaseClassThread("ProcessVorn", false) {
  KLX_ProcessVornInitOwnMembers();
}

// The stop clears m_Running and wakes the thread, so the unbounded wait below ends once the
// current pass returns.
KLX_ProcessVorn::~KLX_ProcessVorn() {
  if (isRunning()) KLX_ProcessVornStop();
  // Destroying a running thread ends the process: wait for it, however long.
  wait();
}

// The slots start without objects; FillTable gives them objects only when
// KLX_ProcessVornInitialize runs.
void KLX_ProcessVorn::KLX_ProcessVornInitOwnMembers() {
  for (Entry& e : m_Table) e = Entry();
  m_WaitMs = kIdleWaitMs;
  m_State = StateConstructed;
}

// Rebuilds the table indexed by task id, so each row's task must be below kTableSize. Slots
// without a row keep task KLX_TASK_NONE, which no request id from kRows matches.
void KLX_ProcessVorn::FillTable() {
  for (Entry& e : m_Table) e = Entry();
  m_Table[0].timeout = 0;
  for (const TableRow& row : kRows) {
    Entry& e = m_Table[row.task];
    e.task = row.task;
    e.timeout = row.timeout;
    e.repeat = row.repeat;
  }
  // Every slot, with or without a row, gets OwnObject's object (null where the switch has no
  // case). This undoes any object that KLX_ProcessVornSetTaskObject put in earlier.
  for (int task = 0; task < kTableSize; ++task) m_Table[task].object = OwnObject(task);
  for (const TableRow& row : kRows) NameObject(row.task);
}

// Scans kRows for the task's row and leaves a task unnamed when it has no row or a null object.
// The name is translated at call time, so the translator installed then decides the language.
void KLX_ProcessVorn::NameObject(int task) {
  for (const TableRow& row : kRows)
    if (row.task == task && m_Table[task].object)
      m_Table[task].object->KLX_VornBaseSetTaskName(QCoreApplication::translate("KLX_ProcessVorn", row.name));
}

KLX_VornBase* KLX_ProcessVorn::OwnObject(int task) {
  switch (task) {
    case KLX_VornTask::KLX_TASK_SYNC: return &m_Sync;
    case KLX_VornTask::KLX_TASK_MOD_LOAD: return &m_ModelLoader;
    case KLX_VornTask::KLX_TASK_LOAD_UNIT: return &m_UnitLoader;
    case KLX_VornTask::KLX_TASK_DELETE_UNIT: return &m_UnitDeleter;
    case KLX_VornTask::KLX_TASK_BIND_CONFIG: return &m_BindingConfiguration;
    case KLX_VornTask::KLX_TASK_BINDING: return &m_Binding;
    case KLX_VornTask::KLX_TASK_CALIBRATION: return &m_Calibration;
    case KLX_VornTask::KLX_TASK_MOD_NEW: return &m_ModelNew;
    case KLX_VornTask::KLX_TASK_MOD_SYNC: return &m_ModelReceiver;
    // Both firmware-update ids share m_FirmwareUpdate, so their two slots drive one and the same
    // object.
    case KLX_VornTask::KLX_TASK_UPDATE_FIRMWARE:
    case KLX_VornTask::KLX_TASK_UPDATE_FW_ONBOARD: return &m_FirmwareUpdate;
    case KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE: return &m_PackageUpdate;
    case KLX_VornTask::KLX_TASK_CAPTURE_TELEINFO: return &m_CaptureTeleInfo;
    case KLX_VornTask::KLX_TASK_CAPTURE_MENU_INFO: return &m_CaptureMenuData;
    case KLX_VornTask::KLX_TASK_SET_MENU_DATA: return &m_SetMenuData;
    case KLX_VornTask::KLX_TASK_GET_MENU_DATA_CONT: return &m_CaptMenCont;
    case KLX_VornTask::KLX_TASK_SET_MENU_ADR: return &m_SetSensorAdress;
    case KLX_VornTask::KLX_TASK_MOD_DELETE: return &m_ModelDelete;
    case KLX_VornTask::KLX_TASK_MOD_RENAME: return &m_ModelRename;
    case KLX_VornTask::KLX_TASK_MOD_COPY: return &m_ModelCopy;
    case KLX_VornTask::KLX_TASK_COPY_MOD_EXTERNAL: return &m_CopyModelData;
    default: return nullptr;
  }
}

void KLX_ProcessVorn::KLX_ProcessVornSetTaskObject(int task, KLX_VornBase* object) {
  // Only a slot whose stored id equals its index can be replaced, which is how FillTable leaves
  // the rows' slots. Call it after KLX_ProcessVornInitialize, since that call refills the table.
  if (!IsTaskIndex(task) || m_Table[task].task != task) return;
  // Null gives the entry its own object back.
  m_Table[task].object = object ? object : OwnObject(task);
  // The progress read-outs show the entry's name, whichever object serves it.
  NameObject(task);
}

int KLX_ProcessVorn::KLX_ProcessVornInitialize(KLX_DataBaseManager* db, KLX_Protocol* protocol,
                                               KLX_VornHandler* handler, KLX_RuntimeDatabaseManager* runtime) {
  // The queues are cleared before the null check, so a failed call still drops the waiting
  // records; the previous pointers and m_Initialized stay as they were.
  clear_queues(true);
  if (!db || !protocol || !handler || !runtime) return KLX_Error;
  m_Db = db;
  m_Protocol = protocol;
  m_Handler = handler;
  m_Runtime = runtime;
  m_Initialized = true;
  set_to_idle_state();
  // The put-back record is reset to no task, so a re-initialisation never queues again a task from
  // before it.
  m_Repeat = Task_Data_T();
  m_Repeat.task = KLX_VornTask::KLX_TASK_NONE;
  m_Repeat.timeout = m_Repeat.repeat = m_Repeat.requeueDelay = 0;
  m_RepeatTask = 0;
  m_RepeatIdle = 0;
  m_NoRepeats = false;
  FillTable();
  return KLX_Ok;
}

int KLX_ProcessVorn::KLX_ProcessVornStart() {
  if (m_Initialized) {
    // Set before the thread runs, so an early stop is never overwritten.
    m_Running = true;
    if (KLX_ThreadControl::Start(this)) return KLX_Ok;
    m_Running = false;
  }
  // Reached without initialisation, and also when KLX_ThreadControl::Start fails after m_Running
  // was set.
  KLXErrorHandler.RegisterError(kErrNotRunning, QStringLiteral("process vorn thread not running"));
  return KLX_Error;
}

int KLX_ProcessVorn::KLX_ProcessVornStop() {
  Log("stop...");
  // With m_Running cleared and the thread woken, run() leaves its wait and Pass() returns false at
  // its next check. Called on the engine thread itself, the stop does not wait.
  m_Running = false;
  Wake();
  // A step found holding the engine at the switch-off is not waited for a
  // second time.
  if (isRunning() && QThread::currentThread() != this && !wait(m_StepHeld ? 0 : kStopWaitMs)) m_StepHeld = true;
  // A task cut off by the stop ends here: a model load's file reader fills
  // the stores beside it, and the database frees them after the engine.
  if (!isRunning() && m_State == StateBusy) processEndOfTask();
  // All the queues, requests included, are emptied last, after any cut-off task has ended.
  clear_queues(true);
  Log("stoped");
  return KLX_Ok;
}

bool KLX_ProcessVorn::AwaitPassEnd(unsigned long ms, const std::function<bool()>& done) {
  KLX_Clock* clock = m_Clock;
  // The deadline is fixed once, before the lock is taken. With m_StepHeld already set it is now,
  // so done() is tested only once.
  const qint64 end = clock->KLX_ClockNowMs() + qint64(m_StepHeld ? 0 : ms);
  QMutexLocker lock(&m_PassEndMutex);
  while (!done()) {
    // Each wake-up from PassEnded or from the clock tests done() again and waits only for the time
    // left: with ms 3000 and a wake at 1200, the next wait is at most 1800.
    const qint64 left = end - clock->KLX_ClockNowMs();
    if (left <= 0) {
      m_StepHeld = true;
      return false;
    }
    clock->KLX_ClockWait(m_PassEnd, m_PassEndMutex, static_cast<unsigned long>(left));
  }
  // Success clears m_StepHeld, so the next switch-off waits the full time again.
  m_StepHeld = false;
  return true;
}

bool KLX_ProcessVorn::KLX_ProcessVornStopProcessing(unsigned long ms) {
  KLX_BaseClassThreadStopProcessing();
  // An install takes no further step: the pass ends soon.
  m_PackageUpdate.KLX_UpdateStopInstall();
  // On the engine thread its own pass holds the pass lock, so there is nothing to wait for.
  if (QThread::currentThread() == this) return true;
  // A task's step holds the thread mutex for the whole pass; one that is
  // under way may still send, so the caller waits for its end.
  if (!AwaitPassEnd(ms, [this] { return m_ThreadMutex.tryLock(); })) {
    KLXErrorHandler.RegisterError(kErrStepNotEnded,
                                  QStringLiteral("the task engine's step did not end within %1 ms").arg(kStopWaitMs));
    return false;
  }
  // While the lock won by tryLock is held, no pass could start; it is given back only after
  // processing has already been switched off.
  m_ThreadMutex.unlock();
  return true;
}

void KLX_ProcessVorn::KLX_ProcessVornStopInstall() {
  m_PackageUpdate.KLX_UpdateStopInstall();
  // Only a running package update (KLX_TASK_UPDATE_CHECK_FIRMWARE) gets the extra record.
  if (m_CurrentTask != KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE) return;
  // One that waits for the user's answer (a stick to choose, the install
  // to confirm) takes its next step now, and ends.
  TaskUpdate_Data_T next;
  // A result-kind record on the self queue, which BusyStep takes before responses, protocol
  // notices and updates.
  next.updateKind = KLX_UPDATE_KIND_RESULT;
  KLX_ProcessVornSelfTask(next);
}

bool KLX_ProcessVorn::KLX_ProcessVornEndInstall(unsigned long ms) {
  if (QThread::currentThread() == this) return true;
  // done holds once m_CurrentTask leaves the package update's id; a task's end sets m_CurrentTask
  // to 0, and each pass end tests it again.
  return AwaitPassEnd(ms, [this] { return m_CurrentTask != KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE; });
}

void KLX_ProcessVorn::PassEnded() {
  QMutexLocker lock(&m_PassEndMutex);
  // The wake is sent under m_PassEndMutex, so a waiter in AwaitPassEnd is either before its done()
  // test or already inside the clock wait, and no wake-up falls in between.
  m_Clock.load()->KLX_ClockWake(m_PassEnd);
}

void KLX_ProcessVorn::KLX_ProcessVornStopRepeating(unsigned long ms) {
  // Set first: a put-back reported from now on is dropped at once in
  // KLX_ProcessVornSetResultGetEndFlag, and Pass drops any record that is left.
  m_NoRepeats = true;
  if (QThread::currentThread() == this) {
    DropRepeats();
    return;
  }
  // The put-back record belongs to the engine thread between its passes; a
  // step that holds the engine leaves it to the engine's next pass.
  if (!AwaitPassEnd(ms, [this] { return m_ThreadMutex.tryLock(); })) return;
  DropRepeats();
  m_ThreadMutex.unlock();
}

void KLX_ProcessVorn::DropRepeats() {
  const int task = m_Repeat.task;
  // Removes every queued request with the put-back task's id, including requests queued for that
  // id by other callers. Walking backwards keeps the indices valid while entries are removed.
  if (task != KLX_VornTask::KLX_TASK_NONE) {
    // A copy queued again but not yet taken goes too.
    QMutexLocker lock(&m_TaskMutex);
    for (int i = m_Tasks.size() - 1; i >= 0; --i)
      if (m_Tasks.at(i).task == task) m_Tasks.removeAt(i);
  }
  DropRepeat();
}

void KLX_ProcessVorn::DropRepeat() {
  const int task = m_Repeat.task;
  // The task object hears of the drop only when its slot is valid and the database is set. The
  // idle counter is reset, so a later put-back waits its full requeueDelay.
  if (IsTaskIndex(task) && m_Table[task].object && m_Db) m_Table[task].object->KLX_VornBaseRepeatDropped(m_Db);
  m_Repeat.task = KLX_VornTask::KLX_TASK_NONE;
  m_RepeatTask = 0;
  m_RepeatIdle = 0;
}

void KLX_ProcessVorn::run() {
  if (!m_Initialized) {
    KLXErrorHandler.RegisterError(kErrNotInitialized, QStringLiteral("did not call KLX_ProcessVornInitialize()"));
    return;
  }
  qCDebug(lcVornDebug, "  ->   starting KLX_ProcessVorn thread");
  KLX_ThreadControl::Entered();
  // Each loop waits, runs one pass and then signals the pass's end; m_Running is tested here and
  // again under the pass lock in Pass().
  while (m_Running) {
    Log("pause");
    {
      // A queue operation between two passes is kept as pending, so its
      // wake-up is never lost while a step runs.
      QMutexLocker lock(&m_WakeMutex);
      // The wait is skipped when a wake-up is already pending or the engine is stopping.
      if (!m_WakePending && m_Running) m_Clock.load()->KLX_ClockWait(m_Wake, m_WakeMutex, unsigned(m_WaitMs));
      m_WakePending = false;
    }
    Log("resume");
    const bool going = Pass();
    // A stop waiting for the pass's end goes on.
    PassEnded();
    if (!going) break;
  }
  Log("exit");
  qCDebug(lcVornDebug, "  ->   exit KLX_ProcessVorn thread");
}

bool KLX_ProcessVorn::Pass() {
  QMutexLocker lock(&m_ThreadMutex);
  if (!m_Running) return false;
  // The switch-off found a step holding the engine: its put-back record goes now.
  if (m_NoRepeats && m_Repeat.task != KLX_VornTask::KLX_TASK_NONE) DropRepeats();
  // With processing off no task step runs, but the database's runtime work below still runs on
  // every pass.
  if (KLX_BaseClassThreadIsProcessing()) {
    Log("run 1");
    m_Critical.KLX_Critical_Enter();
    KLX_ProcessVornRun();
    m_Critical.KLX_Critical_Leave();
    // One record per pass: a record that came with the one just handled
    // gets the next pass at once, not after a wait.
    if (m_State == StateBusy && RecordsWaiting()) {
      QMutexLocker wake(&m_WakeMutex);
      m_WakePending = true;
    }
  }
  if (m_Db) {
    Log("run 2");
    m_Db->ModelRuntimeRun();
  }
  return true;
}

bool KLX_ProcessVorn::RecordsWaiting() {
  // Looks at the four update queues, each under its own lock. m_Tasks is not looked at, so only
  // records for a busy task bring the next pass forward.
  for (auto [mutex, queue] : {std::make_pair(&m_SelfMutex, &m_Self), std::make_pair(&m_ResponseMutex, &m_Responses),
                              std::make_pair(&m_ProtocolMutex, &m_ProtocolUpdates),
                              std::make_pair(&m_UpdateMutex, &m_Updates)}) {
    QMutexLocker lock(mutex);
    if (!queue->isEmpty()) return true;
  }
  return false;
}

void KLX_ProcessVorn::Wake() {
  {
    QMutexLocker lock(&m_WakeMutex);
    m_WakePending = true;
  }
  // After the lock is given back: the thread would otherwise wake only to
  // wait for it.
  m_Clock.load()->KLX_ClockWake(m_Wake);
}

// ---- queues -------------------------------------------------------------------------------

int KLX_ProcessVorn::KLX_ProcessVornQueueTask(const Task_Data_T& task) {
  // Requests are refused until the engine is initialised; after that they are accepted whether the
  // thread runs or not.
  if (!m_Initialized) return KLX_Error;
  {
    QMutexLocker lock(&m_TaskMutex);
    m_Tasks.enqueue(task);
  }
  Wake();
  return KLX_Ok;
}

// Serves all four update queues: the record is queued under that queue's own lock, and Wake runs
// after the lock is released.
int KLX_ProcessVorn::Queue(QMutex* mutex, QQueue<TaskUpdate_Data_T>* queue, const TaskUpdate_Data_T& update) {
  if (!m_Initialized) return KLX_Error;
  {
    QMutexLocker lock(mutex);
    queue->enqueue(update);
  }
  Wake();
  return KLX_Ok;
}

// Does not block: it returns false on an empty queue and leaves *update untouched.
bool KLX_ProcessVorn::Take(QMutex* mutex, QQueue<TaskUpdate_Data_T>* queue, TaskUpdate_Data_T* update) {
  QMutexLocker lock(mutex);
  if (queue->isEmpty()) return false;
  *update = queue->dequeue();
  return true;
}

int KLX_ProcessVorn::KLX_ProcessVornResponseTask(const TaskUpdate_Data_T& update) {
  return Queue(&m_ResponseMutex, &m_Responses, update);
}

int KLX_ProcessVorn::KLX_ProcessVornUpdateTask(const TaskUpdate_Data_T& update) {
  return Queue(&m_UpdateMutex, &m_Updates, update);
}

int KLX_ProcessVorn::KLX_ProcessVornSelfTask(const TaskUpdate_Data_T& update) {
  return Queue(&m_SelfMutex, &m_Self, update);
}

void KLX_ProcessVorn::KLX_ProcessVornProtocolTask() {
  // The record carries only its kind, with para set to 0. BusyStep clears this queue whenever it
  // takes a response.
  TaskUpdate_Data_T sent;
  sent.para = 0;
  sent.updateKind = KLX_UPDATE_KIND_LONG_SENT;
  Queue(&m_ProtocolMutex, &m_ProtocolUpdates, sent);
}

bool KLX_ProcessVorn::KLX_ProcessVornTakeTask(Task_Data_T* task) {
  QMutexLocker lock(&m_TaskMutex);
  if (m_Tasks.isEmpty()) return false;
  *task = m_Tasks.dequeue();
  return true;
}

bool KLX_ProcessVorn::KLX_ProcessVornTakeUpdate(TaskUpdate_Data_T* update) {
  return Take(&m_UpdateMutex, &m_Updates, update);
}

bool KLX_ProcessVorn::KLX_ProcessVornTakeResponse(TaskUpdate_Data_T* update) {
  return Take(&m_ResponseMutex, &m_Responses, update);
}

bool KLX_ProcessVorn::KLX_ProcessVornTakeProtocolUpdate(TaskUpdate_Data_T* update) {
  return Take(&m_ProtocolMutex, &m_ProtocolUpdates, update);
}

// With all false the request queue stays, so a starting task drops only the stale update records
// from before it while later requests keep waiting their turn.
void KLX_ProcessVorn::clear_queues(bool all) {
  if (all) {
    QMutexLocker lock(&m_TaskMutex);
    m_Tasks.clear();
  }
  {
    QMutexLocker lock(&m_ResponseMutex);
    m_Responses.clear();
  }
  {
    QMutexLocker lock(&m_UpdateMutex);
    m_Updates.clear();
  }
  {
    QMutexLocker lock(&m_SelfMutex);
    m_Self.clear();
  }
  protocolqueue_clear();
}

void KLX_ProcessVorn::protocolqueue_clear() {
  QMutexLocker lock(&m_ProtocolMutex);
  m_ProtocolUpdates.clear();
}

// ---- look-ups -------------------------------------------------------------------------------

void KLX_ProcessVorn::KLX_ProcessVornGetTimeoutAndRepeat(int task, int* timeout, int* repeat) const {
  if (!timeout || !repeat) return;
  *timeout = KLX_VornBase::kDefaultTimeoutMs;
  *repeat = 0;
  if (!m_Initialized) return;
  for (const Entry& e : m_Table) {
    if (e.task != task) continue;
    *timeout = e.timeout;
    *repeat = e.repeat;
  }
}

KLX_VornBase* KLX_ProcessVorn::CurrentObject() const {
  // m_CurrentIndex is read once, because other threads change it. kTableSize, left by an unknown
  // request, gives null.
  const int index = m_CurrentIndex;
  return index >= 0 && index < kTableSize ? m_Table[index].object : nullptr;
}

int KLX_ProcessVorn::KLX_ProcessVornGetTaskProgressRate(bool overall) const {
  // Called from the GUI thread for the object of the engine's current task; with no current object
  // it logs and reports 0.
  if (KLX_VornBase* object = CurrentObject()) return object->KLX_VornBaseGetPercentRate(overall);
  qInfo("KLX_ProcessVornGetTaskProgressRate: ERROR!");
  return 0;
}

bool KLX_ProcessVorn::KLX_ProcessVornCheckMenuDataWorkNow() const {
  // m_RepeatTask keeps a put-back menu task counted while it sits idle between its runs.
  if (IsMenuWork(m_RepeatTask) || IsMenuWork(m_CurrentTask)) return true;
  // A request that waits for its turn counts as well: a rescan between its
  // queueing and its start would clear what it is about to read.
  QMutexLocker lock(&m_TaskMutex);
  for (const Task_Data_T& task : m_Tasks)
    if (IsMenuWork(task.task)) return true;
  return false;
}

// ---- the steps ------------------------------------------------------------------------------

void KLX_ProcessVorn::set_to_idle_state() {
  m_WaitMs = kIdleWaitMs;
  m_State = StateIdle;
  m_Elapsed = 0;
  // Index 0 is no task index, so KLX_ProcessVornSetGlobalPercentage returns early while the engine
  // is idle.
  m_CurrentIndex = 0;
}

void KLX_ProcessVorn::KLX_ProcessVornRun() {
  switch (m_State) {
    case StateIdle: {
      // m_RepeatIdle adds up the idle waits. With a requeueDelay of 200 and 50 ms per pass, the
      // fourth idle pass puts the record back.
      if (m_Repeat.task != KLX_VornTask::KLX_TASK_NONE) m_RepeatIdle += m_WaitMs;
      bool empty;
      {
        QMutexLocker lock(&m_TaskMutex);
        empty = m_Tasks.isEmpty();
        if (empty && m_Repeat.task != KLX_VornTask::KLX_TASK_NONE && m_RepeatIdle >= m_Repeat.requeueDelay) {
          m_Tasks.enqueue(m_Repeat);
          m_RepeatIdle = 0;
        }
      }
      // empty was read before the record was put back, so the put-back record starts on the next
      // pass.
      if (empty) {
        set_to_idle_state();
        return;
      }
      m_RepeatIdle = 0;
      // 0 moves the engine to busy; 1 means the task ended at its start or could not start. Only a
      // found slot needs processEndOfTask, while an unknown request leaves kTableSize.
      if (KLX_ProcessVornNextTaskHandler() == 0) {
        m_Elapsed = 0;
        m_WaitMs = kBusyWaitMs;
        m_State = StateBusy;
        KLX_ProcessVornSetGlobalPercentage();
      } else if (IsTaskIndex(m_CurrentIndex)) {
        processEndOfTask();
      }
      return;
    }
    case StateBusy:
      // The count grows by the wait period per pass, so with no record arriving a 2000 ms time-out
      // is reached on the 200th busy pass.
      m_Elapsed += m_WaitMs;
      if (BusyStep() == 0) {
        KLX_ProcessVornSetGlobalPercentage();
        m_WaitMs = kBusyWaitMs;
      } else {
        processEndOfTask();
      }
      return;
    default:
      set_to_idle_state();
      KLXErrorHandler.RegisterError(kErrUnknownState, QStringLiteral("unknown state in vornhandler"));
      return;
  }
}

int KLX_ProcessVorn::KLX_ProcessVornNextTaskHandler() {
  Task_Data_T record;
  {
    QMutexLocker lock(&m_TaskMutex);
    if (m_Tasks.isEmpty()) return 1;
    record = m_Tasks.dequeue();
  }
  // kTableSize stands for not found; the first slot with a matching id wins.
  int index = kTableSize;
  for (int i = 0; i < kTableSize; ++i) {
    if (m_Table[i].task == record.task) {
      index = i;
      break;
    }
  }
  m_CurrentIndex = index;
  clear_queues(false);
  if (!IsTaskIndex(index) || !m_Table[index].object) {
    m_CurrentIndex = kTableSize;
    KLXErrorHandler.RegisterError(kErrUnknownTask, QStringLiteral("unknown task in processorevorn: %1").arg(record.task));
    return 1;
  }
  KLX_VornBase* task = m_Table[index].object;
  // The busy status is sent before admission. A refusal reports no result to the handler and
  // returns 1, and processEndOfTask then clears the record.
  m_Handler->KLX_VornHandlerEmitTaskStatus(true);
  m_Current = record;
  m_CurrentTask = record.task;
  if (m_Handler->KLX_VornHandlerRequestTask(record.task) != KLX_Ok) {
    KLXErrorHandler.RegisterError(kErrRefused,
                                  QStringLiteral("queuing task in this state is not possible, task: %1").arg(record.task));
    return 1;
  }
  // The time-out comes from the request record, not from the table slot.
  task->KLX_VornBaseSetTimeout(record.timeout);
  // Only the package update gets the download object.
  if (record.task == KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE) task->KLX_VornBaseSetObjectPointer(&m_HttpReq);
  if (task->KLX_VornBaseInit(m_Db, m_Protocol, m_Handler, m_Runtime) != KLX_Ok) {
    qInfo("%s", "");
    qInfo("vorn: task %d cannot be started", index);
    // The task was admitted: the handler hears that it failed, so that the
    // state machine does not stay busy with a task that never ran.
    m_Handler->KLX_VornHandlerSetResultTask(KLX_Error, record.task, record.source);
    return 1;
  }
  // A sync or firmware update that has started forgets any put-back record, but leaves copies of
  // it already queued.
  if (record.task == KLX_VornTask::KLX_TASK_UPDATE_FIRMWARE || record.task == KLX_VornTask::KLX_TASK_SYNC) DropRepeat();
  // The start result takes the same path as step results, so a task may end at its very first
  // step.
  return KLX_ProcessVornSetResultGetEndFlag(task->KLX_VornBaseStartTask(m_Current));
}

int KLX_ProcessVorn::BusyStep() {
  KLX_VornBase* task = CurrentObject();
  if (!task) return 1;
  TaskUpdate_Data_T update;
  // Only one record is taken per pass, in this order: self, response, protocol, update.
  bool have = Take(&m_SelfMutex, &m_Self, &update);
  if (!have && Take(&m_ResponseMutex, &m_Responses, &update)) {
    // A response makes a long-message-sent notice before it stale.
    protocolqueue_clear();
    have = true;
  }
  if (!have) have = Take(&m_ProtocolMutex, &m_ProtocolUpdates, &update);
  if (!have) have = Take(&m_UpdateMutex, &m_Updates, &update);
  if (have) {
    const int result = task->KLX_VornBaseUpdateRunningTask(update, &m_Elapsed);
    // Any record restarts the time-out count, after the task has been able to read m_Elapsed
    // through the pointer.
    m_Elapsed = 0;
    return KLX_ProcessVornSetResultGetEndFlag(result);
  }
  if (m_Elapsed < task->KLX_VornBaseGetTimeout()) return 0;
  const int result = task->KLX_VornBaseTimeout();
  m_Elapsed = 0;
  return KLX_ProcessVornSetResultGetEndFlag(result);
}

int KLX_ProcessVorn::KLX_ProcessVornSetResultGetEndFlag(int result) {
  const int index = m_CurrentIndex;
  int passed = result;
  bool ended = true;
  const KLX_TaskEnd end = KLX_TaskResultEnd(result);
  switch (end) {
    case KLX_TaskEnd::Done:
      qInfo("vorn: task ended: %d result=%d", index, result);
      break;
    case KLX_TaskEnd::Failed:
      qInfo("vorn: task %d error: %d", index, result);
      qInfo(" ");
      break;
    case KLX_TaskEnd::TimedOut:
      qInfo("vorn: task timeout: %d, %dms", index, m_Elapsed);
      break;
    case KLX_TaskEnd::PutBack:
      // index is compared with a task id, which holds because FillTable puts each task in the slot
      // of its id.
      if (index == KLX_VornTask::KLX_TASK_CAPTURE_TELEINFO) m_Current.paraint6 = KLX_VornTask::KLX_TASK_PARA_NONE;
      // A put-back keeps a copy of the record to be queued again while idle, and is reported to
      // the handler as done.
      m_Repeat = m_Current;
      m_RepeatTask = m_Repeat.task;
      passed = KLX_Done;
      if (m_NoRepeats) DropRepeat();
      break;
    case KLX_TaskEnd::Running:
      ended = false;
      break;
  }
  const int source = m_Current.source;
  if (ended) {
    // Any other end of the task that was put back cancels its repeat: a put-back capture that then
    // fails is not queued again.
    if (end != KLX_TaskEnd::PutBack && m_Repeat.task == m_Current.task) {
      m_Repeat.task = KLX_VornTask::KLX_TASK_NONE;
      m_RepeatTask = 0;
    }
    m_Current.task = KLX_VornTask::KLX_TASK_NONE;
    m_CurrentTask = 0;
    m_RepeatIdle = 0;
  }
  m_Handler->KLX_VornHandlerEmitTaskStatus(!ended);
  // The handler gets the slot's task id, or 0 for an index outside the table.
  m_Handler->KLX_VornHandlerSetResultTask(passed, IsTaskIndex(index) ? m_Table[index].task : 0, source);
  return ended ? 1 : 0;
}

void KLX_ProcessVorn::processEndOfTask() {
  if (KLX_VornBase* task = CurrentObject()) {
    // The percentages are set to -1 and published before the cleanup, so the read-outs show no
    // stale progress.
    task->KLX_VornBaseSetPercent(-1, -1, 0);
    KLX_ProcessVornSetGlobalPercentage();
    task->KLX_VornBaseCleanUp();
  }
  // A task that could not start leaves no record behind.
  m_Current.task = KLX_VornTask::KLX_TASK_NONE;
  m_CurrentTask = 0;
  set_to_idle_state();
}

void KLX_ProcessVorn::KLX_ProcessVornSetGlobalPercentage() {
  KLX_VornBase* task = CurrentObject();
  // Copies the task's percentages and names into the runtime store for the progress read-outs;
  // skipped while idle or without a runtime store.
  if (!m_Runtime || !IsTaskIndex(m_CurrentIndex) || !task) return;
  int overall = -1;
  int detail = -1;
  task->KLX_VornBaseGetPercent(&overall, &detail);
  m_Runtime->KLX_RuntimeDatabaseManagerGetSetOverallPercent(overall, AtomicDirSet);
  m_Runtime->KLX_RuntimeDatabaseManagerGetSetDetailPercent(detail, AtomicDirSet);
  m_Runtime->KLX_RuntimeDatabaseManagerGetSetPercentName(task->KLX_VornBaseGetTaskName(), AtomicDirSet);
  m_Runtime->KLX_RuntimeDatabaseManagerGetSetDetailName(task->KLX_VornBaseGetDetailName(), AtomicDirSet);
}
