// The facade's central model part: the stores' lifecycle, the generated
// field accessors, marks and modify flags, the update bracket, the model
// reset and the whole-unit doors for the engine thread and the tasks.
#include <QDebug>

#include "frame/klx_board.h"
#include "frame/klx_databasevalues.h"
#include "frame/klx_debuglog.h"
#include "frame/klx_errorhandler.h"
#include "frame/klx_xmlfilehandler.h"
#include "model/klx_databasemanager.h"
#include "tasks/klx_runtimedatabasemanager.h"

// Static and atomic, so all instances share one model flag and a concurrent set and take need no
// lock.
std::atomic<bool> KLX_DataBaseManager::m_modeldatamodified{false};
// Bits of the kinds of change (ModelChangeEdit, ModelChangeOwn, ModelChangeSensors) recorded with
// the model flag. KLX_DataBaseManagerTakeModelChanges takes them only together with that flag.
std::atomic<int> KLX_DataBaseManager::m_modelchangekinds{0};
std::atomic<bool> KLX_DataBaseManager::m_systemdatamodified{false};
std::atomic<bool> KLX_DataBaseManager::m_vorndatamodified{false};

namespace {
// The start-up phase while the model in the transceiver controller is replaced.
constexpr int kPhaseModelUpdate = 7;
// Written into both link-quality fields by the model reset.
constexpr int kNoLinkQuality = 0;
// Written into both RSSI fields by the model reset.
constexpr int kNoSignal = -129;
// The kinds of change an update's hold counts, one count each.
constexpr int kChangeKinds[] = {KLX_DataBaseManager::ModelChangeEdit, KLX_DataBaseManager::ModelChangeOwn,
                                KLX_DataBaseManager::ModelChangeSensors};
// Three. Count i of m_UpdateHolds belongs to kChangeKinds[i], so both arrays are walked with the
// same index.
constexpr int kHeldKinds = int(sizeof(kChangeKinds) / sizeof(kChangeKinds[0]));

// Mask and unsigned 32-bit rows can read back negative as an int once the top bit is set.
// ModelField therefore treats only the two exact failure codes as failures for these rows, not
// every value at or below KLX_Error.
bool IsUnsignedRow(const KLX_Field& row) {
  return row.conv == KLX_Conv::Mask || row.conv == KLX_Conv::Unsigned32;
}

// Deletes through a reference to the member and nulls that member. A store that is already null is
// skipped without a log line, so a second FreeObjects does nothing.
template <typename T>
void DeleteStore(T*& store, const char* name) {
  if (!store) return;
  delete store;
  store = nullptr;
  qCDebug(lcVornDebug, "  ->   Del %s database class", name);
}
}  // namespace

// ---- Owned objects -----------------------------------------------------------

void KLX_DataBaseManager::CreateObjects() {
  // Each object is made only while its pointer is null, so a repeated call keeps the existing
  // objects and their data.
  if (!m_Function) m_Function = new KLX_Function;
  if (!m_Mixer) m_Mixer = new KLX_Mixer;
  if (!m_Limiter) m_Limiter = new KLX_Limiter;
  if (!m_Flightmode) m_Flightmode = new KLX_Flightmode;
  if (!m_Curve) m_Curve = new KLX_Curve;
  if (!m_Sequencer) m_Sequencer = new KLX_Sequencer;
  if (!m_GPS) m_GPS = new KLX_GPS;
  if (!m_Stickdata) m_Stickdata = new KLX_Stickdata;
  if (!m_ServoConfig) m_ServoConfig = new KLX_ServoConfig;
  if (!m_SystemProperties) m_SystemProperties = new KLX_SystemProperties;
  if (!m_Telemetrie) m_Telemetrie = new KLX_Telemetrie;
  // Re-attached on every call, even when the telemetry store already existed.
  m_Telemetrie->KLX_TelemetrieSetLiveValues(&m_LiveValues);
  if (!m_Receiver) m_Receiver = new KLX_Receiver;
  if (!m_Version) m_Version = new KLX_Version;
  if (!m_VornProperties) m_VornProperties = new KLX_VornProperties;
  if (!m_XMLFileHandler) m_XMLFileHandler = new KLX_XMLFileHandler(QStringLiteral("KLX_DataBaseManager"));
  if (!m_GUITelemetrie) m_GUITelemetrie = new KLX_GUITelemetrie;
  // Re-attached on every call, like the telemetry store's live values.
  m_GUITelemetrie->KLX_GUITelemetrieSetLiveValues(&m_LiveValues);
  if (!m_Switch) m_Switch = new KLX_Switch;
  if (!m_FlightmodeAssign) m_FlightmodeAssign = new KLX_FlightmodeAssign;
  if (!m_ComplexTimer) m_ComplexTimer = new KLX_ComplexTimer;
  if (!m_Preflight) m_Preflight = new KLX_PreflightSettings;
  if (!m_VoiceAlarm) m_VoiceAlarm = new KLX_VoiceAlarm;
  if (!m_VoiceTelemetry) m_VoiceTelemetry = new KLX_VoiceTelemetry;
  if (!m_Vario) m_Vario = new KLX_VarioSettings;
  if (!m_Trim) m_Trim = new KLX_Trim;
  // Gets the facade itself, not one of the stores.
  if (!m_ModelRuntime) m_ModelRuntime = new KLX_ModelRuntime(*this);
  if (!m_SpecialSwitch) m_SpecialSwitch = new KLX_SpecialSwitch;
  if (!m_Modelmetadata) m_Modelmetadata = new KLX_Modelmetadata;
  if (!m_TutorPupil) m_TutorPupil = new KLX_TutorPupilCtrl;
  if (!m_TeleControl) m_TeleControl = new KLX_TeleControl;
  if (!m_Headup) m_Headup = new KLX_Headup;
  // Built from m_Headup, so it must come after the line that creates m_Headup.
  if (!m_HeadupWindow) m_HeadupWindow = new KLX_HeadupWindow(m_Headup, this);
}

// Counts the non-null pointers among the 31 owned objects: 31 after CreateObjects, 0 after
// FreeObjects.
int KLX_DataBaseManager::KLX_DataBaseManagerOwnedObjects() const {
  const void* objects[] = {m_Function,      m_Mixer,          m_Limiter,        m_Flightmode,    m_Curve,
                           m_Sequencer,     m_GPS,            m_Stickdata,      m_ServoConfig,   m_SystemProperties,
                           m_Telemetrie,    m_Receiver,       m_Version,        m_VornProperties, m_XMLFileHandler,
                           m_GUITelemetrie, m_Switch,         m_FlightmodeAssign, m_ComplexTimer, m_Preflight,
                           m_VoiceAlarm,    m_VoiceTelemetry, m_Vario,          m_Trim,          m_ModelRuntime,
                           m_SpecialSwitch, m_Modelmetadata,  m_TutorPupil,     m_TeleControl,   m_Headup,
                           m_HeadupWindow};
  int count = 0;
  for (const void* object : objects) count += object ? 1 : 0;
  return count;
}

// No null checks, so CreateObjects must have run first. Trim is initialized before Function, which
// receives m_Trim. The return value is the metadata store's alone; the other initializers' results
// are dropped.
int KLX_DataBaseManager::InitializeModelStores() {
  m_Trim->KLX_TrimInitialize(m_Protocol);
  m_Function->KLX_FunctionInitialize(m_Protocol, m_Trim);
  m_Mixer->KLX_MixerInitialize(m_Protocol, m_Switch);
  m_Limiter->KLX_LimiterInitialize(m_Protocol);
  m_Flightmode->KLX_FlightmodeInitialize(m_Protocol);
  m_Curve->KLX_CurveInitialize(m_Protocol);
  m_Sequencer->KLX_SequencerInitialize(m_Protocol, m_Switch);
  m_ServoConfig->KLX_ServoConfigInitialize(m_Protocol, m_Switch);
  m_GPS->KLX_GPSInitialize(m_Protocol);
  m_Stickdata->KLX_StickdataInitialize(m_Protocol);
  m_Telemetrie->KLX_TelemetrieInitialize(m_Protocol);
  m_GUITelemetrie->KLX_GUITelemetrieInitialize();
  m_Switch->KLX_SwitchInitialize(m_Protocol);
  m_FlightmodeAssign->KLX_FlightmodeAssignInitialize(m_Protocol, m_Switch);
  m_TeleControl->KLX_TeleControlInitialize(m_Protocol, m_Switch);
  // The timers are held by value, so they are cleared in place rather than created.
  for (KLX_Timer& timer : m_Timers) timer.Clear();
  m_ComplexTimer->KLX_ComplexTimerInitialize();
  m_Preflight->KLX_PreflightSettingsInitialize();
  // The voice alarms get the facade and the complex-timer store, so both must exist by now.
  m_VoiceAlarm->KLX_VoiceAlarmInitialize(this, m_ComplexTimer);
  m_VoiceTelemetry->KLX_VoiceTelemetryClear();
  m_Vario->KLX_VarioInitialize(this, m_Switch);
  m_TutorPupil->KLX_TutorPupilCtrl_Initialize(m_Protocol);
  m_SpecialSwitch->KLX_SpecialSwitchInitialize(m_Protocol);
  return m_Modelmetadata->KLX_ModelmetadataInitialize(m_Protocol);
}

// Each pointer is nulled, so a later CreateObjects builds fresh objects and a second FreeObjects
// deletes nothing.
void KLX_DataBaseManager::FreeObjects() {
  DeleteStore(m_Headup, "headup");
  DeleteStore(m_HeadupWindow, "headupwindow");
  DeleteStore(m_Function, "function");
  DeleteStore(m_Mixer, "mixer");
  DeleteStore(m_Limiter, "limiter");
  DeleteStore(m_Flightmode, "flightmode");
  DeleteStore(m_Curve, "curve");
  DeleteStore(m_Sequencer, "sequencer");
  DeleteStore(m_GPS, "GPS");
  DeleteStore(m_Stickdata, "Stickhandler");
  DeleteStore(m_ServoConfig, "Servo Config");
  DeleteStore(m_Telemetrie, "Telemetrie");
  DeleteStore(m_Receiver, "Receiver");
  DeleteStore(m_Version, "Version");
  DeleteStore(m_VornProperties, "vornproperties");
  DeleteStore(m_GUITelemetrie, "GUI Telemetrie");
  DeleteStore(m_Switch, "Switch");
  DeleteStore(m_FlightmodeAssign, "Flightmode Assigenmnet");
  DeleteStore(m_TeleControl, "TelemetryControl");
  DeleteStore(m_VoiceAlarm, "Voice Alarms");
  DeleteStore(m_VoiceTelemetry, "Voice Telemetry");
  DeleteStore(m_ComplexTimer, "ComplexTimer");
  DeleteStore(m_Trim, "Trim");
  DeleteStore(m_ModelRuntime, "Model Runtime");
  DeleteStore(m_SpecialSwitch, "Special Switch");
  DeleteStore(m_Modelmetadata, "Modelmetadata");
  DeleteStore(m_TutorPupil, "Trainer cord");
  DeleteStore(m_Vario, "Vario");
  DeleteStore(m_SystemProperties, "System Property");
  // These two have no line of their own.
  delete m_XMLFileHandler;
  // Nulled like the rest, so CreateObjects makes a new handler.
  m_XMLFileHandler = nullptr;
  delete m_Preflight;
  // Nulled so CreateObjects makes a new one.
  m_Preflight = nullptr;
}

// ---- The generated field accessors -----------------------------------------------

int KLX_DataBaseManager::ModelField(KLX_UnitKind kind, KLX_RecordStore* store, const KLX_Field& row, int index1,
                                    int index2, int value, int dir, bool update) {
  // A missing store yields KLX_Error for reads and writes alike. Any non-zero dir reads and
  // returns the store's answer unmarked; dir 0 writes.
  if (!store) return KLX_Error;
  const bool get = dir != 0;
  const int result = store->FieldAccess(row, index1, index2, value, get, update);
  if (get) return result;
  // A 32-bit field may read back below the failure codes; the store never
  // keeps a pattern equal to the two it answers.
  const bool failed =
      IsUnsignedRow(row) ? (result == KLX_Error || result == Indexes_Out_Of_Range) : result <= KLX_Error;
  // Only a successful write marks, by index1 alone. For a signed row, a write answered with
  // KLX_Error or lower leaves the unit and the model flag untouched.
  if (!failed) MarkUnit(kind, index1, true);
  return result;
}

// One accessor per field row, chosen by the row's shape: F1 takes one index and passes 0 as the
// second.
#define KLX_FACADE_DEF_F1(K, F, store, row)                                                            \
  int KLX_DataBaseManager::KLX_DataBaseManager##K##GetSet_##F(int index1, int value, int dir, bool update) { \
    return ModelField(KLX_UnitKind::K, store, row, index1, 0, value, dir, update);                     \
  }
// F2 takes both indexes.
#define KLX_FACADE_DEF_F2(K, F, store, row)                                                                \
  int KLX_DataBaseManager::KLX_DataBaseManager##K##GetSet_##F(int index1, int index2, int value, int dir, \
                                                              bool update) {                               \
    return ModelField(KLX_UnitKind::K, store, row, index1, index2, value, dir, update);                   \
  }
// An unsigned value is passed on as an int of the same bit pattern; IsUnsignedRow keeps such
// writes from looking like failures.
#define KLX_FACADE_DEF_FU(K, F, store, row)                                                             \
  int KLX_DataBaseManager::KLX_DataBaseManager##K##GetSet_##F(int index1, unsigned int value, int dir, \
                                                              bool update) {                            \
    return ModelField(KLX_UnitKind::K, store, row, index1, 0, static_cast<int>(value), dir, update);  \
  }
#define KLX_FACADE_DEF_FUI(K, F, store, row) KLX_FACADE_DEF_FU(K, F, store, row)
// Expands to nothing, so rows of this shape get no facade accessor here.
#define KLX_FACADE_DEF_FH(K, F, store, row)

// Each unit's row picks its definer by the FS column and hands over that store's kFields entry for
// row S.
#define KLX_FUNCTION_FACADE_DEF(S, F, SS, FS, ...) \
  KLX_FACADE_DEF_##FS(Function, F, m_Function, KLX_Function::kFields[KLX_FunctionRow::S])
#define KLX_FLIGHTMODE_FACADE_DEF(S, F, SS, FS, ...) \
  KLX_FACADE_DEF_##FS(Flightmode, F, m_Flightmode, KLX_Flightmode::kFields[KLX_FlightmodeRow::S])
#define KLX_SERVOCONFIG_FACADE_DEF(S, F, SS, FS, ...) \
  KLX_FACADE_DEF_##FS(ServoConfig, F, m_ServoConfig, KLX_ServoConfig::kFields[KLX_ServoConfigRow::S])
#define KLX_CURVE_FACADE_DEF(S, F, SS, FS, ...) \
  KLX_FACADE_DEF_##FS(Curve, F, m_Curve, KLX_Curve::kFields[KLX_CurveRow::S])
#define KLX_MIXER_FACADE_DEF(S, F, SS, FS, ...) \
  KLX_FACADE_DEF_##FS(Mixer, F, m_Mixer, KLX_Mixer::kFields[KLX_MixerRow::S])
#define KLX_SWITCH_FACADE_DEF(S, F, SS, FS, ...) \
  KLX_FACADE_DEF_##FS(Switch, F, m_Switch, KLX_Switch::kFields[KLX_SwitchRow::S])
#define KLX_LIMITER_FACADE_DEF(S, F, SS, FS, ...) \
  KLX_FACADE_DEF_##FS(Limiter, F, m_Limiter, KLX_Limiter::kFields[KLX_LimiterRow::S])

// Each field list expands into its unit's accessors through the definers above.
KLX_FUNCTION_FIELDS(KLX_FUNCTION_FACADE_DEF)
KLX_FLIGHTMODE_FIELDS(KLX_FLIGHTMODE_FACADE_DEF)
KLX_SERVOCONFIG_FIELDS(KLX_SERVOCONFIG_FACADE_DEF)
KLX_CURVE_FIELDS(KLX_CURVE_FACADE_DEF)
KLX_MIXER_FIELDS(KLX_MIXER_FACADE_DEF)
KLX_SWITCH_FIELDS(KLX_SWITCH_FACADE_DEF)
KLX_LIMITER_FIELDS(KLX_LIMITER_FACADE_DEF)

QString KLX_DataBaseManager::ModelName(KLX_UnitKind kind, KLX_RecordStore* store, unsigned errCode, int index1,
                                       const QString& name, int dir) {
  // An empty string when the store is missing.
  if (!store) return QString();
  // An element without record bytes is only read, whatever dir says, so nothing is written to an
  // unused element.
  if (!store->RecordBytes(index1)) return store->NameAccess(index1, QString(), true, errCode);
  const QString current = store->NameAccess(index1, QString(), true, errCode);
  // Non-zero dir reads.
  if (dir) return current;
  // An unchanged name is neither written nor marked.
  if (current == name) return current;
  // The check includes the element itself, so a change of letter case alone is refused.
  if (store->CheckForSameName(name)) return QString();
  // Marked before the write. An empty string is returned when the name is refused, otherwise the
  // store's answer to the write.
  MarkUnit(kind, index1, true);
  return store->NameAccess(index1, name, false, errCode);
}

// ---- Marks and modify flags --------------------------------------------------------

void KLX_DataBaseManager::MarkUnit(KLX_UnitKind kind, int index, bool modified) {
  // The runtime hears of every mark, modified or not.
  if (m_Runtime) m_Runtime->KLX_RuntimeDatabaseManagerMarkUnit(kind, index);
  // The home screen shows the trims (the engine's copy on every pass marks
  // them unmodified: nothing new to show).
  if (kind == KLX_UnitKind::Trim && modified) KLX_DataBaseManagerLiveValuesChanged(KLX_DatabaseValues::LIVE_Trims);
  // Only a modified mark sets the model flag; a mark with false informs the runtime alone.
  if (modified) KLX_DataBaseManagerSetModelModifyFlag(true);
}

#define KLX_FACADE_MARK_DEF(name, kind)                                        \
  void KLX_DataBaseManager::KLX_DataBaseManager##name(int index, bool modified) { \
    MarkUnit(KLX_UnitKind::kind, index, modified);                             \
  }
// One mark method per entry of KLX_FACADE_MARKS, each forwarding to MarkUnit with its unit kind.
KLX_FACADE_MARKS(KLX_FACADE_MARK_DEF)
#undef KLX_FACADE_MARK_DEF

void KLX_DataBaseManager::KLX_DataBaseManagerFunctionMarkFlightmodeAssign(bool modified) {
  // Flightmode assignment is a single unit, hence index 0.
  MarkUnit(KLX_UnitKind::FlightmodeAss, 0, modified);
}

void KLX_DataBaseManager::KLX_DataBaseManagerFunctionMarkSpecialSwitch(bool modified) {
  // Also a single unit, index 0.
  MarkUnit(KLX_UnitKind::SpecialSwitch, 0, modified);
}

void KLX_DataBaseManager::KLX_DataBaseManagerTelemetrieMarkTelemetry(bool modified) {
  // Telemetry has no runtime unit to mark, only the model flag.
  if (modified) KLX_DataBaseManagerSetModelModifyFlag(true);
}

void KLX_DataBaseManager::KLX_DataBaseManagerTutorPupilMarkTutorPupil(bool modified) {
  // Teacher/pupil settings live in the settings file, not in the model.
  if (modified) KLX_DataBaseManagerSetSystemModifyFlag(true);
}

// ---- Update bracket, forced saving, model reset -------------------------------------

int KLX_DataBaseManager::KLX_DataBaseManagerUpdateHoldModelChanges(int held) {
  // The same lock as the give-back and KLX_DataBaseManagerTakeModelChanges, so counts and taken
  // kinds never interleave.
  QMutexLocker lock(&m_UpdateHoldLock);
  const int taken = KLX_DataBaseManagerHoldModelChanges();
  // A kind this update holds already is counted once.
  for (int i = 0; i < kHeldKinds; ++i)
    if ((taken & ~held) & kChangeKinds[i]) ++m_UpdateHolds[i];
  // Example: held Edit, taken Edit|Own gives taken & ~held = Own, so only Own's count rises and
  // the result is Edit|Own.
  return held | taken;
}

// Each kind in held loses one count, never below zero.
void KLX_DataBaseManager::KLX_DataBaseManagerUpdateGiveBackModelChanges(int held) {
  QMutexLocker lock(&m_UpdateHoldLock);
  // Marked again before it is no longer held: the saver sees it in one place or the other.
  KLX_DataBaseManagerGiveBackModelChanges(held);
  for (int i = 0; i < kHeldKinds; ++i)
    if ((held & kChangeKinds[i]) && m_UpdateHolds[i] > 0) --m_UpdateHolds[i];
}

// Under the hold lock, so the held set matches the flag and kinds taken with it.
KLX_DataBaseManager::ModelChanges KLX_DataBaseManager::KLX_DataBaseManagerTakeModelChanges() {
  QMutexLocker lock(&m_UpdateHoldLock);
  ModelChanges changes;
  changes.modified = KLX_DataBaseManagerTakeModelModifyFlag();
  // Taken only with the flag: kinds held back with it stay.
  if (changes.modified) {
    changes.kinds = KLX_DataBaseManagerTakeModelChangeKinds();
    // A modified flag without recorded kinds counts as the pilot's edit.
    if (changes.kinds == 0) changes.kinds = ModelChangeEdit;
  }
  for (int i = 0; i < kHeldKinds; ++i)
    if (m_UpdateHolds[i] > 0) changes.held |= kChangeKinds[i];
  return changes;
}

// Keeps the phase to restore, then enters the model-update phase.
void KLX_DataBaseManager::KLX_DataBaseManagerUpdateBegin() {
  m_SavedStartupPhase = m_StartupPhase.load();
  m_StartupPhase = kPhaseModelUpdate;
  // The bits held so far go in, so a second Begin before End counts no kind twice.
  m_UpdateHeldModelChanges = KLX_DataBaseManagerUpdateHoldModelChanges(m_UpdateHeldModelChanges);
  // The runtime stops before the model is replaced.
  if (m_Runtime) m_Runtime->KLX_RuntimeDatabaseManagerStopProcessing();
}

void KLX_DataBaseManager::KLX_DataBaseManagerUpdateEnd() {
  // exchange(0): a second End finds 0 and neither restores a phase nor gives anything back twice.
  const int saved = m_SavedStartupPhase.exchange(0);
  if (saved != 0) m_StartupPhase = saved;
  // Given back with the kinds of change it held.
  KLX_DataBaseManagerUpdateGiveBackModelChanges(m_UpdateHeldModelChanges.exchange(0));
  // The reset empties the engine's block; the pending marks refill it.
  if (m_Runtime) m_Runtime->KLX_RuntimeDatabaseManagerStartProcessing(true);
}

// A final save pauses telemetry before the saver runs.
void KLX_DataBaseManager::KLX_DataBaseManagerForceSavingXMLFiles(bool stopForever) {
  if (stopForever) KLX_DataBaseManagerPauseTelemetrie(14);
  m_XMLFileSaver.KLX_XMLFileSaverSavingFiles(stopForever, false);
}

void KLX_DataBaseManager::KLX_DataBaseManagerForceModelFileSaveInDebug(bool dumpTimers) {
  m_XMLFileSaver.KLX_XMLFileSaverForceModelFileSave(dumpTimers);
}

// Clears every model unit, the receiver mode and binding, the timers, voice data and link values.
void KLX_DataBaseManager::KLX_DataBaseManagerResetAllModelData() {
  KLX_DataBaseManagerFunctionClearAll();
  KLX_DataBaseManagerFunctionDisplayedOrderClearAll();
  KLX_DataBaseManagerServoConfigClearAll();
  KLX_DataBaseManagerMixerClearAll();
  KLX_DataBaseManagerLimiterClearAll();
  KLX_DataBaseManagerFlightmodeClearAll();
  KLX_DataBaseManagerSequencerClearAll();
  KLX_DataBaseManagerCurveClearAll();
  KLX_DataBaseManagerFlightmodeAssignClearAll();
  KLX_DataBaseManagerSwitchClearAll();
  KLX_DataBaseManagerTTSLClearAll();
  KLX_DataBaseManagerHeadupClearAll();
  KLX_DataBaseManagerClearReceivers();
  if (m_Receiver) {
    m_Receiver->SetMode(KLX_Receiver::RX_MODE_NONE);
    m_Receiver->SetBindConfig(0);
  }
  KLX_DataBaseManagerGUITelemetrieClearAll();
  KLX_DataBaseManagerTelemetrieClearAllData(false);
  KLX_DataBaseManagerTimerClearAll();
  if (m_ComplexTimer) m_ComplexTimer->KLX_ComplexTimerClearAll();
  if (m_Preflight) m_Preflight->KLX_PreflightSettingsClearAll();
  KLX_DataBaseManagerTrimClearAll();
  KLX_DataBaseManagerRuntimeClearAll();
  KLX_DataBaseManagerSpecialSwitchClearAll();
  KLX_DataBaseManagerModelmetadataClearAll();
  if (m_VoiceAlarm) m_VoiceAlarm->KLX_VoiceAlarmClearAll();
  if (m_VoiceTelemetry) m_VoiceTelemetry->KLX_VoiceTelemetryClear();
  KLX_DataBaseManagerVarioParamsClear();
  KLX_DataBaseManagerTutorPupilClearActivator();
  KLX_DataBaseManagerTeleControlClearAll();
  KLX_DataBaseManagerGetSetTransLQI1(kNoLinkQuality, AtomicDirSet);
  KLX_DataBaseManagerGetSetTransLQI2(kNoLinkQuality, AtomicDirSet);
  KLX_DataBaseManagerGetSetTransRSSI1(kNoSignal, AtomicDirSet);
  KLX_DataBaseManagerGetSetTransRSSI2(kNoSignal, AtomicDirSet);
  // Last, so whatever the clears marked does not count as a change of the model.
  KLX_DataBaseManagerSetModelModifyFlag(false);
}

// ---- Emitters -----------------------------------------------------------------------

void KLX_DataBaseManager::KLX_DataBaseManagerEmitTeleRescanDone(unsigned char sensors) {
  // The captured flag is set under the telemetry lock.
  if (m_Telemetrie) {
    m_Telemetrie->KLX_TelemetrieLock();
    m_Telemetrie->KLX_TelemetrieGetSet_IsCaptured(1, AtomicDirSet);
    m_Telemetrie->KLX_TelemetrieUnlock();
  }
  // Read, then cleared; the value read goes out with the signal as wasFastStarted.
  const bool wasFastStarted = KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelSavedinTC(false, AtomicDirGet);
  KLX_DataBaseManagerGetSetVornPropertiesGetSet_ModelSavedinTC(false, AtomicDirSet);
  emit teleRescanDone(sensors, wasFastStarted);
}

// Only passes the value on as a signal; the answer is always KLX_Ok.
int KLX_DataBaseManager::KLX_DataBaseManagerSetSystemProperties_LockTimeoutEvent(int value) {
  emit lockTimeout(value);
  return KLX_Ok;
}

// Longitude and latitude go to the slots four and six past the reporting slave, the GPS mark to
// the slave itself, all under one lock.
int KLX_DataBaseManager::KLX_DataBaseManagerOnGpsDataReceived(unsigned char sensor, unsigned char slave, int lon,
                                                              int lat) {
  if (m_Telemetrie) {
    m_Telemetrie->KLX_TelemetrieLock();
    m_Telemetrie->KLX_TelemetrieGetSet_Slave_Longtitude(sensor, slave + 4, lon, AtomicDirSet);
    m_Telemetrie->KLX_TelemetrieGetSet_Slave_Latitude(sensor, slave + 6, lat, AtomicDirSet);
    m_Telemetrie->KLX_TelemetrieGetSet_Slave_HasGPS(sensor, slave, 1, AtomicDirSet);
    m_Telemetrie->KLX_TelemetrieUnlock();
  }
  // The transmitter's own receiver (sensor 4) is shown by the status strip, not announced.
  if (sensor != KLX_Telemetrie::kOwnSensor) emit gpsDataReceived();
  // 0 whether or not the telemetry store exists.
  return 0;
}

// With all, a fixed 8; otherwise the board's count, or 0 before the board is initialized.
int KLX_DataBaseManager::KLX_DataBaseManagerGetMaxTimer(bool all) {
  if (all) return 8;
  return Board::IsInitialized() ? Board::m_Instance->TimerCountMax() : 0;
}

// ---- Whole units for the engine thread and the tasks -------------------------------

#define KLX_UNIT_IMAGE_DEF(K)                                                                 \
  int KLX_DataBaseManager::KLX_DataBaseManager##K##CopyUnit(int index, unsigned char* buffer) { \
    return m_##K ? m_##K->KLX_##K##CopyUnit(index, buffer) : KLX_Error;                       \
  }
// One CopyUnit per unit in KLX_UNIT_IMAGES; a missing store gives KLX_Error.
KLX_UNIT_IMAGES(KLX_UNIT_IMAGE_DEF)
#undef KLX_UNIT_IMAGE_DEF

int KLX_DataBaseManager::KLX_DataBaseManagerFlightmodeAssignCopyUnit(unsigned char* buffer) {
  return m_FlightmodeAssign ? m_FlightmodeAssign->KLX_FlightmodeAssignCopyUnit(buffer) : KLX_Error;
}

// The index is ignored: the assignment is one unit. This form matches the indexed signature of the
// other copies.
int KLX_DataBaseManager::KLX_DataBaseManagerFlightmodeAssignCopyUnit_A(int, unsigned char* buffer) {
  return KLX_DataBaseManagerFlightmodeAssignCopyUnit(buffer);
}

// Forwarded as is, and not marked here; a missing store gives KLX_Error.
int KLX_DataBaseManager::KLX_DataBaseManagerCurveDelete(int index) {
  return m_Curve ? m_Curve->KLX_CurveDelete(index) : KLX_Error;
}

int KLX_DataBaseManager::KLX_DataBaseManagerFlightmodeDelete(int index) {
  return m_Flightmode ? m_Flightmode->KLX_FlightmodeDelete(index) : KLX_Error;
}

int KLX_DataBaseManager::KLX_DataBaseManagerLimiterDelete(int index) {
  return m_Limiter ? m_Limiter->KLX_LimiterDelete(index) : KLX_Error;
}

int KLX_DataBaseManager::KLX_DataBaseManagerMixerDelete(int index) {
  return m_Mixer ? m_Mixer->KLX_MixerDelete(index) : KLX_Error;
}

int KLX_DataBaseManager::KLX_DataBaseManagerSequencerDelete(int index) {
  return m_Sequencer ? m_Sequencer->KLX_SequencerDelete(index) : KLX_Error;
}

// Goes through the servo-function matrix, which also receives the facade and the list for the
// servos.
int KLX_DataBaseManager::KLX_DataBaseManagerFunctionDelete(int index, QList<int>* servos) {
  return m_SerFuncMatrix.KLX_SerFuncMatrixDeleteFunction(index, servos, this);
}

// ---- Control ids of virtual switches --------------------------------------------------

int KLX_DataBaseManager::KLX_DataBaseManagerSwitchGet_SwitchIdByContorlID(int index) {
  // A fixed range, not the board's count.
  return KLX_ControlIsVirtualSwitch(index) ? index - KLX_CONTROL_VS_FIRST : KLX_Error;
}

