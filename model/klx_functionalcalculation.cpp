/*
 * Runs the model's function engine on its own thread. After initialization and start, the loop
 * wakes once per period and, while processing is on, runs a pass under m_Mutex. Passes alternate:
 * a calculation pass computes servo outputs from the setup block and publishes them with the
 * controls, flight mode and trim values; a data pass syncs one sequencer, feeds live stick, switch
 * and telemetry values to the engine, and copies marked units from the database into the block.
 * Marks are atomic flags that Mark sets and the data pass clears, while readers on other threads
 * take m_Mutex or read the atomically published servo outputs. Initialize must come before Start,
 * and StartProcessing turns the passes on.
 */
#include "model/klx_functionalcalculation.h"
#include "frame/klx_debuglog.h"

#include <QDebug>

#include <optional>

#include <pthread.h>
#include <sched.h>

#include "frame/klx_board.h"
#include "frame/klx_databasevalues.h"
#include "frame/klx_errorhandler.h"
#include "model/klx_databasemanager.h"
#include "tasks/klx_runtimedatabasemanager.h"

namespace {
// Error code that run() registers when it finds the object not initialized.
constexpr unsigned kErrNotInitialized = 0x13401;
// Error code that the start registers when the thread has ended by the end of its wait.
constexpr unsigned kErrNotRunning = 0x13402;
// How long the start waits for the thread to enter its loop.
constexpr unsigned long kStartWaitMs = 200;
// m_Phase holds the kind of the last pass, and the next pass runs the other kind.
constexpr int kPhaseCalculation = 1;
constexpr int kPhaseData = 2;
// The engine clock advances by the product's period, whatever period a test runs.
constexpr uint32_t kEngineStepMs = KLX_FunctionalCalculation::kPeriodMs;

// The switches of the data refresh, in the order they are read.
constexpr unsigned short kSwitchIds[] = {
    CONTROLID_SW_A_GUI,   CONTROLID_SW_B_GUI,   CONTROLID_SW_C_GUI,   CONTROLID_SW_D_GUI,   CONTROLID_SW_E_GUI,
    CONTROLID_SW_F_GUI,   CONTROLID_SW_G_GUI,   CONTROLID_SW_H_GUI,   CONTROLID_SW_I_GUI,   CONTROLID_SW_J_GUI,
    CONTROLID_SW_K_GUI,   CONTROLID_SW_L_GUI,   CONTROLID_SW_M_GUI,   CONTROLID_SW_N_GUI,   CONTROLID_SW_CTO_GUI,
    CONTROLID_SW_GTO_GUI, CONTROLID_SW_LTO_GUI, CONTROLID_SW_HTO_GUI};
// The trim levers' control ids, lever 0..5.
constexpr int kTrimLevers[KL_TRIM_CONTROLS] = {CONTROLID_RE_TRA_GUI, CONTROLID_RE_TRB_GUI, CONTROLID_RE_TRC_GUI,
                                               CONTROLID_RE_TRD_GUI, CONTROLID_RE_TRE_GUI, CONTROLID_RE_TRF_GUI};
// Differential control positions that select the lower, middle or upper point.
constexpr int kDiffLowBelow = -19;
// With kDiffLowBelow this gives three bands: position -20 picks the lower point, -19 through 19
// the middle, and 20 or more the upper point.
constexpr int kDiffHighFrom = 20;

// Asks the scheduler for the highest real-time priority of this thread.
bool RequestTimeCritical() {
  // Zero-initialized so that any fields besides the priority carry no stray values.
  sched_param param{};
  param.sched_priority = sched_get_priority_max(SCHED_FIFO);
  // True only if the call succeeds. When the system refuses SCHED_FIFO, the thread keeps its
  // inherited priority.
  return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

// Initializes the board on first use, so the engine's runtime data is always set up for a known
// board type.
int BoardType() {
  if (!Board::IsInitialized()) Board::Init();
  return static_cast<int>(Board::m_Board);
}

// Maps a control id to its trim lever index 0..5 by searching kTrimLevers; -1 means the control is
// not a trim lever.
int TrimLeverOf(int control) {
  for (int lever = 0; lever < KL_TRIM_CONTROLS; ++lever)
    if (kTrimLevers[lever] == control) return lever;
  return -1;
}
}  // namespace

// The priority request is stored as a callable and run() calls it. All waits go through the clock
// that m_WaitClock points to, the system clock by default.
KLX_FunctionalCalculation::KLX_FunctionalCalculation(QObject* parent)
    : CNoDebugBase<QThread>(parent),
      KLX_BaseClassThread("FunctionalCalc", false),
      m_PriorityRequest(RequestTimeCritical),
      m_WaitClock(&KLX_Clock::KLX_ClockSystem()) {}

// Stops a running thread through the same stop path as KLX_FunctionalCalculationStop, then waits
// for it to end.
KLX_FunctionalCalculation::~KLX_FunctionalCalculation() {
  // The thread never outlives the block it works on.
  if (isRunning()) KLX_ThreadControl::Stop(this, *m_WaitClock.load(), &m_Mutex, &m_Wait, &m_Running);
  // Returns at once if the thread never started or has already finished.
  wait();
}

// Binds the database and runtime managers and resets the engine state. If either pointer is null,
// nothing is set up and m_Initialized is left as it was.
int KLX_FunctionalCalculation::KLX_FunctionalCalculationInitialize(KLX_DataBaseManager* database,
                                                                  KLX_RuntimeDatabaseManager* runtime) {
  // Still reports KLX_Ok, so a null argument only shows up later, when run() registers the missing
  // initialization.
  if (!database || !runtime) return KLX_Ok;
  m_Db = database;
  m_Runtime = runtime;
  // Both clocks restart together, so the sequencer-info interval in the pass counts from zero.
  m_Clock = 0;
  m_SequencerRequestClock = 0;
  // Stops processing, so a running thread skips its passes while the runtime data below is
  // rebuilt.
  KLX_BaseClassThreadStopProcessing();
  // Engine runtime data, including the servo outputs in m_Output, is reset for the board type.
  kl_engine_init_params_init_runtimedata(&m_Output, BoardType());
  // Records the engine's flight mode after the reset and reports a change; m_Db is already set, so
  // the signal can go out.
  check_fm();
  kl_engine_setup_controls_vorn();
  m_Initialized = true;
  return KLX_Ok;
}

// Starts the thread and waits at most kStartWaitMs for run() to reach its loop. Returns KLX_Error
// and registers kErrNotRunning when the thread has ended by then.
int KLX_FunctionalCalculation::KLX_FunctionalCalculationStart() {
  // Set before the thread runs, so an early stop is never overwritten.
  m_Running = true;
  {
    // Held from the flag reset through start(), so run() can set m_Entered and wake m_Started only
    // after this side has checked the flag or begun waiting.
    QMutexLocker lock(&m_Mutex);
    m_Entered = false;
    start(QThread::TimeCriticalPriority);
    // Until the thread has entered its loop, at most the start time; a
    // thread that ends at once never enters it and is seen ended by then.
    if (!m_Entered) m_WaitClock.load()->KLX_ClockWait(m_Started, m_Mutex, kStartWaitMs);
  }
  // For example, a start before Initialize: run() registers its error and returns without setting
  // m_Entered, the wait runs out, and isRunning() is false here.
  if (isRunning()) return KLX_Ok;
  // Cleared so the flag agrees with the thread that did not start.
  m_Running = false;
  KLXErrorHandler.RegisterError(kErrNotRunning, QStringLiteral("FunctionalCalculation thread not running"));
  return KLX_Error;
}

// Turns processing off first, so no new pass begins, then stops the thread through
// KLX_ThreadControl with the same mutex, wait condition and running flag that the loop uses.
// Always returns 0.
int KLX_FunctionalCalculation::KLX_FunctionalCalculationStop() {
  qCDebug(lcVornDebug) << "  ->   FunctionalCalculation stop...";
  KLX_BaseClassThreadStopProcessing();
  KLX_ThreadControl::Stop(this, *m_WaitClock.load(), &m_Mutex, &m_Wait, &m_Running);
  // The vario tone is only updated by data passes, so it is silenced once the thread no longer
  // runs them.
  if (m_Db) m_Db->KLX_DataBaseManagerVarioStopBeep();
  qCDebug(lcVornDebug) << "  ->   FunctionalCalculation stopped";
  return 0;
}

// Restarts the vario timers and the engine clock before processing is turned on, so the first pass
// starts from clock 0.
void KLX_FunctionalCalculation::KLX_FunctionalCalculationStartProcessing() {
  m_VarioTimer.start();
  m_VarioInterval.start();
  m_Clock = 0;
  KLX_BaseClassThreadStartProcessing();
}

void KLX_FunctionalCalculation::KLX_FunctionalCalculationStopProcessing() {
  // Silences the vario first, since no data pass will update or stop it while processing is off.
  if (m_Db) m_Db->KLX_DataBaseManagerVarioStopBeep();
  KLX_BaseClassThreadStopProcessing();
}

// ---- Marks -----------------------------------------------------------------------

int KLX_FunctionalCalculation::Mark(KLX_UnitKind kind, int n) {
  // An index outside the kind's count or kMaxUnits is ignored, yet the call still returns KLX_Ok.
  // The release store pairs with the exchange in TakeMark, so the copying pass sees whatever was
  // written before the mark.
  if (n >= 0 && n < KLX_UnitKindCount(kind) && n < kMaxUnits)
    m_Marks[static_cast<int>(kind)][n].store(1, std::memory_order_release);
  return KLX_Ok;
}

bool KLX_FunctionalCalculation::IsMarked(KLX_UnitKind kind, int n) const {
  // Only the kMaxUnits bound is checked here. The flag is read without being cleared, so
  // DataRefresh can look before CopyMarked takes it.
  if (n < 0 || n >= kMaxUnits) return false;
  return m_Marks[static_cast<int>(kind)][n].load(std::memory_order_acquire) != 0;
}

bool KLX_FunctionalCalculation::TakeMark(KLX_UnitKind kind, int n) {
  if (n < 0 || n >= kMaxUnits) return false;
  // Reads and clears the flag in one step. A mark set after the take stays for the next data pass
  // and is never lost.
  return m_Marks[static_cast<int>(kind)][n].exchange(0, std::memory_order_acq_rel) != 0;
}

// ---- Resets and read-outs ---------------------------------------------------------

void KLX_FunctionalCalculation::KLX_FunctionalCalculationResetFunctionData() {
  // Holding the mutex keeps the reset out of any running pass.
  QMutexLocker lock(&m_Mutex);
  kl_engine_init_setupdata(KlSetupWrite(m_Setup).get());
  // The next calculation pass re-reads every control slot's ID from the engine.
  m_ControlIdsStale = true;
  // The block is back to defaults: every unit is copied in again from the
  // database, also after an update, which changes no unit and so marks none.
  for (int kind = 0; kind < static_cast<int>(KLX_UnitKind::Count); ++kind)
    for (int n = 0; n < KLX_UnitKindCount(static_cast<KLX_UnitKind>(kind)); ++n) Mark(static_cast<KLX_UnitKind>(kind), n);
}

void KLX_FunctionalCalculation::KLX_FunctionalCalculationResetRuntimeData() {
  // Also restarts the sequencer rotation at 0 and the sequencer-info interval.
  QMutexLocker lock(&m_Mutex);
  m_Clock = 0;
  m_SequencerRequestClock = 0;
  m_NextSequencer = 0;
  kl_engine_init_params_init_runtimedata(&m_Output, BoardType());
  // Reports a flight-mode change if the reset engine is in a different mode than before.
  check_fm();
}

int KLX_FunctionalCalculation::KLX_FunctionalCalculationGetServoOutput(int n) const {
  // Outside the servo count there is no output: 0, not a neighbour's bytes.
  if (n < 0 || n >= kl_engine_cfg_count(EngineCfgServos) || n >= KL_MAX_SERVOS) return 0;
  // Needs no mutex: each slot is an atomic that the calculation pass swaps in as it computes.
  return m_PublishedOutput[n].load(std::memory_order_relaxed);
}

int KLX_FunctionalCalculation::KLX_FunctionalCalculationResetServoOutput(int n) {
  // Only configured servos are cleared. The next calculation pass writes the engine's value into
  // the slot again.
  if (n >= 0 && n < kl_engine_cfg_count(EngineCfgServos) && n < KL_MAX_SERVOS) m_PublishedOutput[n] = 0;
  return KLX_Ok;
}

void KLX_FunctionalCalculation::KLX_FunctionalCalculationSetServoOutput(int n, int value) {
  // Checked only against KL_MAX_SERVOS, not the configured count. Values outside the int16_t range
  // do not survive the cast, and the next calculation pass overwrites the slot.
  if (n >= 0 && n < KL_MAX_SERVOS) m_PublishedOutput[n] = static_cast<int16_t>(value);
}

int KLX_FunctionalCalculation::KLX_FunctionalCalcGetSequencerTotalRuntime(int q) {
  if (q < 0 || q >= kl_engine_cfg_count(EngineCfgSequencers)) return KLX_Error;
  QMutexLocker lock(&m_Mutex);
  const int32_t total = kl_engine_get_sequencer_total_runtime(&m_Setup.Read(), q);
  // Totals outside ±60000 are reported as KLX_Error; for example, 60001 gives KLX_Error and 60000
  // is returned as is.
  return (total < -60000 || total > 60000) ? KLX_Error : total;
}

int KLX_FunctionalCalculation::KLX_FunctionalCalcGetSequencerActualDirection(int q) {
  if (q < 0 || q >= kl_engine_cfg_count(EngineCfgSequencers)) return KLX_Error;
  QMutexLocker lock(&m_Mutex);
  // Returns the sequencer's mode byte, the same field DataPass writes the synchronized direction
  // state into.
  return m_Setup->Sequencer[q].IsUsed;
}

int KLX_FunctionalCalculation::KLX_FunctionalCalcGetTeleControlInputRawValue(int t) {
  if (t < 0 || t >= kl_engine_cfg_count(EngineCfgTelemetryControls)) return KLX_Error;
  QMutexLocker lock(&m_Mutex);
  float scaled = 0.0f;
  // Besides returning the raw input, stores the engine's calculated value and its limit result in
  // m_TeleCalcOut and m_TeleLimited.
  m_TeleLimited = kl_engine_telecontrol_get_calculated_value(t, &scaled);
  m_TeleCalcOut = scaled;
  return kl_engine_telecontrol_get_input_rawval(&m_Setup.Read(), t);
}

unsigned int KLX_FunctionalCalculation::KLX_FunctionalCalculationModelCRC() const {
  // Never while a data pass writes the block: a checksum read half way
  // through a copy would match neither model.
  QMutexLocker lock(&m_Mutex);
  return kl_engine_calc_model_crc32(&m_Setup.Read());
}

void KLX_FunctionalCalculation::KLX_FunctionalCalculationCopySetup(T_SetupData* out) const {
  // A null target is ignored; otherwise the whole block is copied under the mutex, so the copy
  // never mixes two models.
  if (!out) return;
  QMutexLocker lock(&m_Mutex);
  *out = m_Setup.Read();
}

int KLX_FunctionalCalculation::KLX_FunctionalCalcGetTeleControlActualDecPosResp(int t) {
  if (t < 0 || t >= kl_engine_cfg_count(EngineCfgTelemetryControls)) return KLX_Error;
  const StateReader lock(*this);
  return kl_engine_telecontrol_get_actualdec_pos_resp(t);
}

int KLX_FunctionalCalculation::KLX_FunctionalCalcGetTeleControlOutValue(int t, bool inPercent) {
  if (t < 0 || t >= kl_engine_cfg_count(EngineCfgTelemetryControls)) return KLX_Error;
  // The pass itself asks too (a control's value in a differential).
  const StateReader lock(*this);
  const int value = kl_engine_telecontrol_get_output_value(t);
  // With inPercent, the output is mapped through the engine's 100-percent range helper; otherwise
  // it is returned raw.
  return inPercent ? kl_engine_calc_in100percentRange(value, true) : value;
}

// Virtual switches are found by direct index: the id's offset n selects slot 32 + n, so offset 5
// gives m_Controls[37], and offsets above 143 give nullptr. Other ids are found by a linear search
// that returns the first matching slot, or nullptr.
CControl* KLX_FunctionalCalculation::GetControlByID(unsigned short id) {
  constexpr int kVirtualSwitchSlot = 32;
  constexpr int kLastVirtualSwitch = 143;
  if (KLX_ControlKind(id) == KLX_CONTROL_KIND_VS) {
    const int n = id - KLX_CONTROL_KIND_VS;
    return n <= kLastVirtualSwitch ? &m_Controls[kVirtualSwitchSlot + n] : nullptr;
  }
  for (CControl& c : m_Controls)
    if (c.ID() == id) return &c;
  return nullptr;
}

void KLX_FunctionalCalculation::check_fm() {
  // The exchange stores the new mode and returns the previous one in one step, so each change is
  // reported once. For example, last 0 and fm 2 emits (0, 2).
  const int fm = kl_engine_get_flightmode();
  const int last = m_LastFlightMode.exchange(fm);
  if (fm != last && m_Db) m_Db->KLX_DataBaseManagerEmitFlightModeChanged(last, fm);
}

// ---- The loop ----------------------------------------------------------------------

void KLX_FunctionalCalculation::run() {
  qCDebug(lcVornDebug) << "  ->   starting FunctionalCalculation thread";
  // Without Initialize there is no database to work on, so the thread ends here and the start sees
  // it as not running.
  if (!m_Initialized) {
    KLXErrorHandler.RegisterError(kErrNotInitialized, QStringLiteral("did not call KLX_FunctionalCalculationStart()"));
    return;
  }
  // Where the system refuses real-time scheduling the thread runs on at the
  // priority it inherited; the passes only come later than due.
  m_TimeCritical = m_PriorityRequest && m_PriorityRequest();
  if (!m_TimeCritical) qDebug() << "  ->   FunctionalCalculation runs without time-critical priority";
  {
    // Under the same mutex as the start's check, so the start either sees m_Entered set or is
    // woken.
    QMutexLocker lock(&m_Mutex);
    m_Entered = true;
    m_WaitClock.load()->KLX_ClockWake(m_Started);
  }
  // Each cycle waits up to kPeriodMs after the previous pass ends, so a cycle lasts the pass time
  // plus the wait unless m_Wait is woken earlier.
  while (m_Running) {
    QMutexLocker lock(&m_Mutex);
    Log("pause");
    // Checked again under the mutex, so a stop that has already cleared m_Running does not cost a
    // full period of waiting.
    if (m_Running) m_WaitClock.load()->KLX_ClockWait(m_Wait, m_Mutex, kPeriodMs);
    Log("resume");
    // While processing is off the loop keeps waking but runs no passes.
    if (!m_Running || !KLX_BaseClassThreadIsProcessing()) continue;
    // The pass takes m_Mutex itself, so it is released here first.
    lock.unlock();
    KLX_FunctionalCalculationPass();
  }
  Log("exit");
  qCDebug(lcVornDebug) << "  ->   exit FunctionalCalculation thread";
}

// Runs one pass under m_Mutex, alternating between a calculation pass and a data pass, then
// advances the engine clock.
void KLX_FunctionalCalculation::KLX_FunctionalCalculationPass() {
  QMutexLocker lock(&m_Mutex);
  // Without a database nothing runs, and the clock does not advance either.
  if (!m_Db) return;
  // Records the thread running the pass. PassEnd clears it however the function is left.
  m_PassThread = QThread::currentThreadId();
  struct PassEnd {
    std::atomic<Qt::HANDLE>& thread;
    ~PassEnd() { thread = nullptr; }
  } end{m_PassThread};
  // CalculationPass sets m_Phase to kPhaseCalculation, so the next pass is a data pass, and
  // DataPass sets it back, which makes the two kinds alternate.
  if (m_Phase != kPhaseCalculation)
    CalculationPass();
  else
    DataPass();
  // The clock advances on both kinds of pass, so each calculation pass sees the engine tick two
  // steps after the previous one.
  m_Clock += kEngineStepMs;
  // Every kSequencerInfoMs of engine clock, the database is asked for the current info of the
  // sequencer that DataPass will synchronize next.
  if (m_Clock - m_SequencerRequestClock >= kSequencerInfoMs) {
    m_Db->KLX_DataBaseManagerSequencerRequestCurrentInfo(m_NextSequencer);
    m_SequencerRequestClock = m_Clock;
  }
  ++m_Passes;
}

void KLX_FunctionalCalculation::CalculationPass() {
  // The engine gets the current clock before it calculates.
  kl_engine_set_tick_count(m_Clock);
  // Until the database reports preflight as checked, each calculation pass reads all physical
  // control values and the boot status, and sends binding info only when values were read and the
  // check passes.
  if (!m_Db->KLX_DataBaseManagerPreflightIsChecked()) {
    const int count = m_Db->KLX_DataBaseManagerGetAllPhyControlValues(m_PhyValues, m_PhyIds);
    const int boot = m_Db->KLX_DataBaseManagerGetSetBootStatus(0, AtomicDirGet);
    if (count > 0 && m_Db->KLX_DatabaseManagerPreflightSettingsCheck(m_PhyValues, m_PhyIds, count, boot))
      m_Db->KLX_DataBaseManagerBindingInfoSend();
  }
  kl_engine_calculate(m_Setup, &m_Output);
  // The screens hear of outputs and controls that moved, and of nothing else.
  bool moved = false;
  for (int s = 0; s < KL_MAX_SERVOS; ++s)
    moved |= m_PublishedOutput[s].exchange(m_Output.value[s], std::memory_order_relaxed) != m_Output.value[s];
  TrimDifferentialAdjustment();
  PublishTriValues();
  check_fm();
  // IDs are re-read only after a reset of the function data or a refresh that changed switches or
  // telemetry controls; otherwise the slots keep their IDs.
  if (m_ControlIdsStale) {
    for (int i = 0; i < kControlSlots; ++i) m_Controls[i].SetID(kl_engine_get_control_ID(i));
    m_ControlIdsStale = false;
  }
  for (int i = 0; i < kControlSlots; ++i) {
    const short value = static_cast<short>(kl_engine_get_control_value(i));
    // Control changes count as movement too, so moving a stick is reported even when no output
    // changes.
    moved |= m_Controls[i].Value() != value;
    m_Controls[i].SetValue(value);
  }
  if (moved) m_Db->KLX_DataBaseManagerLiveValuesChanged(KLX_DatabaseValues::LIVE_Servos);
  m_Phase = kPhaseCalculation;
}

void KLX_FunctionalCalculation::DataPass() {
  // One sequencer per data pass, taken in turn.
  const int q = m_NextSequencer;
  const int state = m_Db->KLX_DataBaseManagerSequencerSynchronize(static_cast<unsigned char>(q));
  // Only a direction state (0..255) belongs into the mode byte; the failure
  // results of the usual "no new report" case are not states. A report sent
  // before the waypoint editor's code reached the controller does not
  // replace that code: the editor would lose its waypoint.
  if (state >= 0 && state <= 255 && m_Setup->Sequencer[q].IsUsed < KL_SEQ_MODE_FIRST_PREVIEW) {
    // Writing through KlSetupWrite makes the engine rebuild its index on the next pass. The
    // database's copy of the sequencer data is then updated from the block under its sequencer
    // lock.
    KlSetupWrite(m_Setup)->Sequencer[q].IsUsed = static_cast<uint8_t>(state);
    KLX_DataBaseManager::KLX_DataBaseManagerSequencerDataLock();
    KLX_DataBaseManager::KLX_DataBaseManagerSequencerDataSyncronize(&m_Setup.Read());
    KLX_DataBaseManager::KLX_DataBaseManagerSequencerDataUnLock();
  }
  const int sequencers = kl_engine_cfg_count(EngineCfgSequencers);
  // Round robin: with 3 sequencers, q = 2 is followed by 0; with none configured the index stays
  // 0.
  m_NextSequencer = sequencers > 0 ? (q + 1) % sequencers : 0;
  // Changed virtual switches or telemetry controls can change control IDs, so the next calculation
  // pass re-reads them.
  if (DataRefresh()) m_ControlIdsStale = true;
  m_Phase = kPhaseData;
  // The vario tone is updated once per data pass.
  VarioTone();
}

// Feeds the engine the live control and telemetry values and copies the marked units into the
// block. Returns true when a marked unit can change control IDs.
bool KLX_FunctionalCalculation::DataRefresh() {
  // (1) Live values of the physical controls; the trims stay 0.
  m_Db->KLX_DataBaseManager_StickdataLock();
// For each (name, id) in KLX_NAMED_CONTROLS, this expands to reading GetSet_<name> from the
// database and handing the value to the engine under that id.
#define KLX_ENGINE_NAMED_CONTROL(name, id) \
  kl_engine_setup_control_values(m_Db->KLX_DataBaseManagerGetSet_##name(0, AtomicDirGet), id);
  KLX_NAMED_CONTROLS(KLX_ENGINE_NAMED_CONTROL)
#undef KLX_ENGINE_NAMED_CONTROL
  for (unsigned short id : kSwitchIds)
    kl_engine_setup_control_values(m_Db->KLX_DataBaseManagerGetSet_Switch(0, id, AtomicDirGet), id);
  m_Db->KLX_DataBaseManager_StickdataUnlock();

  // (2) Telemetry controls whose sensor answers.
  for (int t = 0; t < kl_engine_cfg_count(EngineCfgTelemetryControls); ++t) {
    const T_TelemetryControl& tc = m_Setup->TelemetryControl[t];
    // An address of 255 or more counts as no sensor. Skipped controls keep the value the engine
    // had before.
    if (tc.MainAddress >= 255 || m_Db->KLX_DataBaseManagerTelemetrieGetSensorIsOffline(tc.MainAddress)) continue;
    const int raw = m_Db->KLX_DataBaseManagerGetTeleControlRawValue(t);
    const int dec = m_Db->KLX_DataBaseManagerTelemetrieGet_Slave_DecPoint(tc.MainAddress, tc.SlaveAddress);
    // The raw value is narrowed to int16_t and the decimal position to uint8_t.
    kl_engine_telecontrol_set_resp_value_decpos(t, true, static_cast<int16_t>(raw), static_cast<uint8_t>(dec));
  }

  // (3) Marked elements. What they change reaches the engine's index through
  // the block's write door: the next pass rebuilds it.
  const bool idsChanged = [this] {
    bool changed = false;
    for (int n = 0; n < kl_engine_cfg_count(EngineCfgVirtualSwitches); ++n)
      changed |= IsMarked(KLX_UnitKind::Switch, n);
    for (int n = 0; n < kl_engine_cfg_count(EngineCfgTelemetryControls); ++n)
      changed |= IsMarked(KLX_UnitKind::TeleControl, n);
    return changed;
  }();
  CopyMarked();
  return idsChanged;
}

// Copies each marked unit from the database into the setup block, clearing its mark.
void KLX_FunctionalCalculation::CopyMarked() {
  KLX_DataBaseManager& db = *m_Db;
  // The block opens for writing at the first mark taken, so that a pass with
  // nothing to copy keeps the engine's index.
  std::optional<KlSetupWrite> door;
  // Opens the write door at the first access and keeps it open until the function returns.
  auto block = [&]() -> T_SetupData& {
    if (!door) door.emplace(m_Setup);
    return **door;
  };
  int functions = 0;
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgFunctions); ++n)
    if (TakeMark(KLX_UnitKind::Function, n)) {
      db.KLX_DataBaseManagerFunctionCopySingleUnit(n, &block().Function[n]);
      ++functions;
    }
  // The engine is told how many functions were copied, and only when at least one was.
  if (functions) kl_engine_setup_function_values(functions);
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgFlightModes); ++n)
    if (TakeMark(KLX_UnitKind::Flightmode, n)) db.KLX_DataBaseManagerFlightmodeCopySingleUnit(n, &block().FlightMode[n]);
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgLimiters); ++n)
    if (TakeMark(KLX_UnitKind::Limiter, n)) db.KLX_DataBaseManagerLimiterCopySingleUnit(n, &block().Limiter[n]);
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgMixers); ++n)
    if (TakeMark(KLX_UnitKind::Mixer, n)) db.KLX_DataBaseManagerMixerCopySingleUnit(n, &block().Mixer[n]);
  // Sequencers are checked up to KL_MAX_SEQUENCERS rather than the configured count, and each copy
  // receives the whole Sequencer array with the index.
  for (int n = 0; n < KL_MAX_SEQUENCERS; ++n)
    if (TakeMark(KLX_UnitKind::Sequencer, n)) db.KLX_DataBaseManagerSequencerCopySingleUnit(n, block().Sequencer);
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgCurves); ++n)
    if (TakeMark(KLX_UnitKind::Curve, n)) db.KLX_DataBaseManagerCurveCopySingleUnit(n, &block().Curve[n]);
  for (int n = 0; n < KL_TRIM_CONTROLS; ++n)
    if (TakeMark(KLX_UnitKind::Trim, n)) db.KLX_DataBaseManagerTrimCopySingleUnit(n, &block().TrimControl[n]);
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgVirtualSwitches); ++n)
    if (TakeMark(KLX_UnitKind::Switch, n)) db.KLX_DataBaseManagerSwitchCopySingleUnit(n, &block().VSwitch[n]);
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgTelemetryControls); ++n)
    if (TakeMark(KLX_UnitKind::TeleControl, n))
      db.KLX_DataBaseManagerTeleControlCopySingleUnit(n, &block().TelemetryControl[n]);
  // Flight-mode assignment and special switches are single units, marked under index 0.
  if (TakeMark(KLX_UnitKind::FlightmodeAss, 0))
    db.KLX_DataBaseManagerFlightmodeAssignCopySingleUnit(&block().FlightModeAssignment);
  if (TakeMark(KLX_UnitKind::SpecialSwitch, 0)) db.KLX_DataBaseManagerSpecialSwitchCopySingleUnit(block().SpecialSwitch);
  for (int n = 0; n < kl_engine_cfg_count(EngineCfgServos); ++n)
    if (TakeMark(KLX_UnitKind::ServoConfig, n))
      db.KLX_DataBaseManagerServoConfigCopySingleUnit(n, &block().ServoConfig[n]);
}

// Turns pending trim-lever steps into changes of each function's flexible differential point.
void KLX_FunctionalCalculation::TrimDifferentialAdjustment() {
  m_Db->KLX_DataBaseManager_StickdataLock();
  const bool searching = m_Db->KLX_DataBaseManagerGetSet_StickMovement(0, AtomicDirGet) == 1;
  m_Db->KLX_DataBaseManager_StickdataUnlock();
  // While the stick movement flag is 1, the trims are not read, so their steps stay pending in the
  // database for a later pass.
  if (searching) return;
  int steps[KL_TRIM_CONTROLS];
  bool any = false;
  for (int lever = 0; lever < KL_TRIM_CONTROLS; ++lever) {
    // Reading clears the steps in the database. Results at or below KLX_Error count as no step.
    steps[lever] = m_Db->KLX_DataBaseManagerGetAndClear_StickTrimDirection(lever, true);
    if (steps[lever] <= KLX_Error) steps[lever] = 0;
    any |= steps[lever] != 0;
  }
  if (!any) return;
  const int fm = kl_engine_get_flightmode();
  for (int f = 0; f < kl_engine_cfg_count(EngineCfgFunctions); ++f) {
    const T_Function& function = m_Setup->Function[f];
    const int lever = TrimLeverOf(function.TrimDifferential);
    // Only used functions whose trim differential is a trim lever with a pending step are
    // adjusted.
    if (!function.IsUsed || lever < 0 || steps[lever] == 0) continue;
    const int position = m_Db->KLX_DataBaseManagerGetValueOfControlPercent(function.ControlDifferential);
    // Flight-mode dependent functions are adjusted in the current flight mode's block, all others
    // in block 0.
    const int block = m_Db->KLX_DataBaseManager_IsFunctionFlightModeDependent(f, fm) == 1 ? fm : 0;
    // The differential control's position picks the point: -25 adjusts the lower point, 0 the
    // middle and 30 the upper.
    if (position < kDiffLowBelow)
      m_Db->KLX_DataBaseManagerFunctionIncDec_Setup_FlexDiffLo(f, block, steps[lever]);
    else if (position < kDiffHighFrom)
      m_Db->KLX_DataBaseManagerFunctionIncDec_Setup_FlexDiffCenter(f, block, steps[lever]);
    else
      m_Db->KLX_DataBaseManagerFunctionIncDec_Setup_FlexDiffHi(f, block, steps[lever]);
  }
}

void KLX_FunctionalCalculation::PublishTriValues() {
  // Without a runtime manager nothing is published.
  if (!m_Runtime) return;
  for (int f = 0; f < kl_engine_cfg_count(EngineCfgFunctions); ++f) {
    m_Runtime->KLX_TriValRateValue(0, kl_engine_get_trival_rate(f), f);
    m_Runtime->KLX_TriValDifferentialValue(0, kl_engine_get_trival_differential(f), f);
    // Expo is published for both sides, 0 and 1, of each configured function.
    m_Runtime->KLX_TriValExpoValue(0, kl_engine_get_trival_expo(f, 0), f, 0);
    m_Runtime->KLX_TriValExpoValue(0, kl_engine_get_trival_expo(f, 1), f, 1);
    m_Runtime->KLX_TriValLimiterValueMax(0, kl_engine_get_trival_limitermax(f), f);
    m_Runtime->KLX_TriValLimiterValueMin(0, kl_engine_get_trival_limitermin(f), f);
  }
}

void KLX_FunctionalCalculation::VarioTone() {
  // Restarted on every call, including those that return early below.
  m_VarioInterval.restart();
  const int address = m_Db->KLX_DataBaseManagerGetVarioAddress();
  const int slave = m_Db->KLX_DataBaseManagerGetVarioSlaveAddress();
  // An offline vario sensor silences the tone.
  if (m_Db->KLX_DataBaseManagerTelemetrieGetSensorIsOffline(address)) {
    m_Db->KLX_DataBaseManagerVarioStopBeep();
    return;
  }
  const int value = m_Db->KLX_DataBaseManagerTelemetrieGetSlaveValue(address, slave);
  const int dec = m_Db->KLX_DataBaseManagerTelemetrieGet_Slave_DecPoint(address, slave);
  // A negative decimal position leaves the current tone unchanged.
  if (dec < 0) return;
  // The database turns the reading, its decimal position and the last flight mode into the tone
  // and updates both vario states, which are passed back unchanged to the beep call.
  m_VarioTone = m_Db->KLX_DatabaseManagerGetVarioBeepParams(value, dec, &m_VarioState1, &m_VarioState2,
                                                            m_LastFlightMode);
  m_Db->KLX_DataBaseManagerVarioBeep(m_VarioTone, m_VarioState1, m_VarioState2);
}
