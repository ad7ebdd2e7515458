/*
 * Updates device firmware over CAN as a state machine that one record at a time moves forward.
 * KLX_VornBaseStartTask resets the run and dispatches in KLX_FW_IDLE, where Selection picks
 * devices and firmware files and posts a record to itself. Worker then loads each file and takes
 * one of two paths. The direct path asks the state, switches to boot loader and update mode,
 * erases, and sends every row in parts, each followed by a write. The modem path sends the rows to
 * a receiver through the transceiver's modem, with part masks for resends. Every answer lands in
 * m_Update through KLX_VornBaseUpdateRunningTask and goes to the handler of m_State, while
 * KLX_VornBaseTimeout sends the awaited request again until the error count reaches its maximum.
 */
#include "update/klx_firmwareupdate.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstring>

#include "frame/klx_board.h"
#include "frame/klx_errorhandler.h"
#include "frame/klx_filenamehandler.h"
#include "frame/klx_version.h"
#include "link/klx_messageids.h"
#include "link/klx_protocol.h"
#include "model/klx_databasemanager.h"
#include "tasks/klx_runtimedatabasemanager.h"
#include "tasks/klx_vornhandler.h"
#include "update/klx_filefunctions.h"

namespace {
// Codes handed to the error handler, one for each kind of failure this task registers.
constexpr unsigned kErrInit = 0x23601;
constexpr unsigned kErrReadFile = 0x23602;
constexpr unsigned kErrNoInfo = 0x23603;
constexpr unsigned kErrSetInfo = 0x23604;
constexpr unsigned kErrSend = 0x23606;
constexpr unsigned kErrTarget = 0x23607;
constexpr unsigned kErrAnswer = 0x23608;
constexpr unsigned kErrRetries = 0x2360E;
constexpr unsigned kErrUpdateFile = 0x23610;
constexpr unsigned kErrRows = 0x23611;
constexpr unsigned kUnexpected = 0x53608;

// The record a task posts to itself.
constexpr int kSelfRecord = 5;

// Boot-loader commands of the direct transfer.
enum Command : unsigned char {
  CmdEnd = 1,
  CmdState = 2,
  CmdMode = 3,
  CmdRow = 5,
  CmdPart = 6,
  CmdWrite = 8,
  CmdErase = 9,
};
// Modes of the mode switch.
enum Mode : unsigned char { ModeApplication = 1, ModeBootLoader = 2, ModeUpdate = 3 };
// Device states.
constexpr int kApplicationRuns = 1;
// A device already in this state skips the mode switches and goes straight to Erase.
constexpr int kUpdateMode = 3;
// Answers of the direct transfer.
constexpr int kStateAnswer = 130;
// In this shorter state answer the state is in byte 5, and StateAnswer fails on any state above
// kApplicationRuns.
constexpr int kStateAnswerShort = 19;
constexpr int kWriteAnswer = 132;
// The kinds of modem answer (byte 1), and the receiver's end answer.
constexpr int kModemInfo = 1;
// The modem's acknowledgement; ModemParts sends the next part only when it sees this in Byte(1).
constexpr int kModemAck = 2;
constexpr int kReceiverAnswer = 128;
constexpr int kReceiverEnd = 129;
// The byte ModemAppStartAnswer posts to itself; ModemNext reads it through Byte(1) as the end of
// the task.
constexpr int kSelfAllDone = 0xFE;
// Modem-mode message: on, off, information.
constexpr unsigned char kModemOff = 0;
constexpr unsigned char kModemOn = 1;
constexpr unsigned char kModemInformation = 2;
// The answer flag that is no error: the receiver's application is not whole.
constexpr int kAppCorrupted = 0x08;
// OR-ed into the index byte of the last modem part of a row, which moves the state to the mask
// check.
constexpr int kEndFlag = 0x80;
// RowSetup and RowSizeError refuse a file whose row count reaches this, because row indexes travel
// as 16-bit values.
constexpr int kMaxRows = 65535;

// The same refusal serves both paths, so the log reads alike whichever transfer stops.
const QString kTooManyRows = QStringLiteral("Too many rows in the update file! Update won't start!");

// The time stamp that Mark appends, with milliseconds.
QString Stamp() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss,zzz")); }
void Mark(const char* what) {
  qInfo("----------------------------------------> %s %s", what, qPrintable(Stamp()));
}
// Empty while no Board exists; Selection skips empty device names before comparing, so an empty
// stick name then matches no device.
QString StickName() { return Board::IsInitialized() ? Board::m_Instance->SCName() : QString(); }
// Little-endian: 0x1234 gives the bytes 0x34, 0x12; only the low 16 bits of `value` are used.
QByteArray Le16(int value) {
  QByteArray b;
  b.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
  return b;
}
}  // namespace

// Cleaning up in the constructor gives every field the same start a finished task leaves.
KLX_FirmwareUpdate::KLX_FirmwareUpdate(QObject* parent) : QObject(parent) {
  setObjectName(QStringLiteral("KLX_FirmwareUpdate"));
  KLX_VornBaseCleanUp();
}

KLX_FirmwareUpdate::~KLX_FirmwareUpdate() = default;

// The base is set up first. When the links cannot be taken, nothing else is initialized. The XML
// handler's result is what the caller gets.
int KLX_FirmwareUpdate::KLX_VornBaseInit(KLX_DataBaseManager* db, KLX_Protocol* protocol, KLX_VornHandler* handler,
                                         KLX_RuntimeDatabaseManager* runtime) {
  KLX_VornBase::KLX_VornBaseInit(db, protocol, handler, runtime);
  if (!m_Links.Take(db, protocol, handler, runtime, kErrInit, "Initializing of KLX_FirmwareUpdate went wrong"))
    return KLX_Error;
  KLX_DataBaseTransmitterInitialize(protocol);
  m_State = KLX_FW_IDLE;
  if (m_Device.KLX_DevInterfaceCAN_Initialize(protocol) != KLX_Ok) {
    KLXErrorHandler.RegisterError(kErrInit, QStringLiteral("Initializing of KLX_FirmwareUpdate went wrong"));
    return KLX_Error;
  }
  return m_Xml.KLX_XMLFileHandlerInitialize(db);
}

// m_Holding keeps a second start from holding the database twice. Readouts stop for the whole
// update and Ended starts them again. The first dispatch runs in KLX_FW_IDLE, so it always goes to
// Selection.
int KLX_FirmwareUpdate::KLX_VornBaseStartTask(Task_Data_T task) {
  m_Task = task;
  KLX_VornBaseSetErrorMaxCount(task.repeat);
  KLX_VornBaseResetErrorCount();
  if (!m_Holding) {
    m_Hold.Hold(m_Links.db);
    m_Holding = true;
  }
  StopReadouts(true);
  m_IdleTimeouts = 0;
  m_State = KLX_FW_IDLE;
  m_Result = KLX_Ok;
  m_DevicesSelected = m_DevicesFinished = 0;
  m_LastOverall = -1;
  m_FileRepeats = 0;
  m_ModemMode = false;
  m_AllDone = false;
  m_Timer.start();
  return KLX_FirmwareUpdateHandleProgress();
}

// The record is kept so that Byte, Word and the handlers read this answer until the next one
// replaces it.
int KLX_FirmwareUpdate::KLX_VornBaseUpdateRunningTask(TaskUpdate_Data_T update, int*) {
  m_Update = update;
  return KLX_FirmwareUpdateHandleProgress();
}

// m_DeviceState starts at 1, the value of kApplicationRuns.
int KLX_FirmwareUpdate::KLX_VornBaseCleanUp() {
  KLX_VornBase::KLX_VornBaseCleanUp();
  ReleaseHold();
  m_Task.task = KLX_VornTask::KLX_TASK_NONE;
  m_Update.para = 0;
  m_Devices.clear();
  m_Files.clear();
  m_TargetPath = 0;
  m_DeviceState = 1;
  m_State = KLX_FW_IDLE;
  m_RowsCount = 0;
  m_DevicesSelected = m_DevicesFinished = 0;
  m_Row = nullptr;
  m_Entry = nullptr;
  m_Firmware.KLX_Firmware_Free();
  return KLX_Ok;
}

// ---- steps and their end --------------------------------------------------------------------

int KLX_FirmwareUpdate::KLX_FirmwareUpdateHandleProgress() { return Ended(Dispatch()); }

// KLX_FW_IDLE goes to Selection whatever m_Result holds. Every other state refuses once a failure
// set m_Result, so a late answer cannot carry an ended transfer on.
int KLX_FirmwareUpdate::Dispatch() {
  if (m_State == KLX_FW_IDLE) return Selection();
  if (m_Result != KLX_Ok) return KLX_Error;
  switch (m_State) {
    case KLX_FW_WORKER: return Worker();
    case KLX_FW_STATE_ANSWER: return StateAnswer();
    case KLX_FW_BOOT_MODE_ANSWER: return BootModeAnswer();
    case KLX_FW_UPDATE_MODE_ANSWER: return UpdateModeAnswer();
    case KLX_FW_ROW_SETUP: return RowSetup();
    case KLX_FW_FINAL_STATE_ANSWER: return FinalStateAnswer();
    case KLX_FW_MODEM_ON_ANSWER: return ModemOnAnswer();
    case KLX_FW_MODEM_INFO_ANSWER: return ModemInfoAnswer();
    case KLX_FW_REMOTE_INFO_ANSWER: return RemoteInfoAnswer();
    case KLX_FW_MODEM_NEXT: return ModemNext();
    case KLX_FW_REMOTE_STATE_ANSWER: return RemoteStateAnswer();
    case KLX_FW_MODEM_PARTS: return ModemParts();
    case KLX_FW_MODEM_MASK_CHECK:
    case KLX_FW_MODEM_WRITE_CHECK: return ModemMaskCheck();
    case KLX_FW_NEXT_ROW: return NextRow();
    case KLX_FW_WRITE_ROW_ANSWER: return WriteRowAnswer();
    case KLX_FW_MODEM_END_ANSWER: return ModemEndAnswer();
    case KLX_FW_MODEM_APP_START_ANSWER: return ModemAppStartAnswer();
    default:
      KLXErrorHandler.RegisterError(kErrRows, QString());
      return KLX_Error;
  }
}

// Any result at or below KLX_Error goes through Fail, and KLX_Done through Finish. On error, done
// or timeout the runtime readouts start again; KLX_Ok leaves them stopped.
int KLX_FirmwareUpdate::Ended(int result) {
  if (result <= KLX_Error)
    result = Fail();
  else if (result == KLX_Done)
    Finish(KLX_Done);
  if (result <= KLX_Error || result == KLX_Done || result == KLX_Timeout) StopReadouts(false);
  return result;
}

// The firmware and its row and entry pointers are dropped, so no later answer can write from a
// freed file.
int KLX_FirmwareUpdate::Fail() {
  qInfo("Request attempts = %d", KLX_VornBaseGetErrorCount());
  qInfo("Error exit, state = %d", m_State);
  m_Firmware.KLX_Firmware_Free();
  m_Row = nullptr;
  m_Entry = nullptr;
  m_Result = KLX_Error;
  // Only a receiver is reached through the modem: switching it off for a
  // controller was refused and only added a report of its own.
  SwitchModemOff();
  m_Links.db->KLX_DataBaseManagerEmitUpdateStatus(KLX_VornTask::KLX_UPDATE_STATUS_ERROR);
  return KLX_Error;
}

// The modem is switched off only when ModemOnAnswer switched it on; automatic rescans are turned
// off in either case.
void KLX_FirmwareUpdate::Finish(int result) {
  m_Firmware.KLX_Firmware_Free();
  m_Row = nullptr;
  m_Entry = nullptr;
  m_Result = result;
  if (m_ModemMode) SwitchModemOff();
  m_Links.db->KLX_DataBaseManagerTelemetrieGetSet_AutoRescanAllowed(false, AtomicDirSet);
}

// Without a runtime manager there is nothing to stop or start.
void KLX_FirmwareUpdate::StopReadouts(bool stop) {
  if (!m_Links.runtime) return;
  if (stop)
    m_Links.runtime->KLX_RuntimeDatabaseManagerStopProcessing();
  else
    m_Links.runtime->KLX_RuntimeDatabaseManagerStartProcessing(false);
}

// Every timeout counts as an error. At the maximum the task ends as KLX_Timeout. Below it, the
// request of the current state goes out again and the state stays, so its answer is still awaited.
int KLX_FirmwareUpdate::KLX_VornBaseTimeout() {
  KLX_VornBaseIncErrorCount();
  if (KLX_VornBaseCheckForMaxError()) {
    KLXErrorHandler.RegisterError(kErrRetries, QStringLiteral("to many retries in task firmwareupdate"));
    qInfo("Timeout exit, request attempts = %d", KLX_VornBaseGetErrorCount());
    qInfo("Max error level exeeded, state = %d", m_State);
    const bool allDone = m_AllDone;
    m_Firmware.KLX_Firmware_Free();
    m_Row = nullptr;
    m_Entry = nullptr;
    m_Result = KLX_Timeout;
    SwitchModemOff();
    // The screens hear how it ended: an update that had written every
    // device asks for the restart, any other ends as an error.
    m_Links.db->KLX_DataBaseManagerEmitUpdateStatus(allDone ? KLX_VornTask::KLX_UPDATE_STATUS_SWITCH_OFF
                                                            : KLX_VornTask::KLX_UPDATE_STATUS_ERROR);
    return Ended(KLX_Timeout);
  }
  int result = KLX_Ok;
  switch (m_State) {
    case KLX_FW_IDLE:
      // A start that never left idle ends at the first timeout. Counting from a worker timeout
      // (1), idle timeouts go on up to kIdleTimeouts and then end the task as done. For example,
      // with kIdleTimeouts at 3, the worker timeout sets 1, two idle timeouts raise it to 3, and
      // the next one ends the task.
      if (m_IdleTimeouts == 0 || m_IdleTimeouts >= kIdleTimeouts) {
        m_Links.db->KLX_DataBaseManagerEmitUpdateStatus(KLX_VornTask::KLX_UPDATE_STATUS_SWITCH_OFF);
        result = KLX_Done;
      } else {
        ++m_IdleTimeouts;
      }
      break;
    // The worker's self record did not arrive in time, so the next timeouts count in idle.
    case KLX_FW_WORKER:
      m_State = KLX_FW_IDLE;
      ++m_IdleTimeouts;
      break;
    case KLX_FW_STATE_ANSWER: result = SendPacket(CmdState); break;
    case KLX_FW_BOOT_MODE_ANSWER: result = SendModeSwitch(ModeBootLoader); break;
    case KLX_FW_UPDATE_MODE_ANSWER: result = SendModeSwitch(ModeUpdate); break;
    case KLX_FW_ROW_SETUP: result = SendPacket(CmdErase); break;
    // Rows are all written, so the firmware is dropped again before only the state question is
    // repeated.
    case KLX_FW_FINAL_STATE_ANSWER:
      m_Firmware.KLX_Firmware_Free();
      m_Row = nullptr;
      m_Entry = nullptr;
      result = SendPacket(CmdState);
      break;
    // Repeating the information request is not tried: the task fails through Fail at once.
    case KLX_FW_MODEM_INFO_ANSWER: result = KLX_Error; break;
    case KLX_FW_REMOTE_INFO_ANSWER: result = SendRemote(CmdErase); break;
    case KLX_FW_REMOTE_STATE_ANSWER: result = SendRemote(CmdState); break;
    case KLX_FW_MODEM_PARTS:
      // Nothing of the row went yet: announce it again; else ask which
      // parts the receiver holds.
      result = m_SentMask == 0 ? AnnounceModemRow() : WriteRemoteRow();
      // The receiver's answer to the write is then judged in the mask check.
      if (m_SentMask != 0 && result == KLX_Ok) m_State = KLX_FW_MODEM_MASK_CHECK;
      break;
    case KLX_FW_MODEM_MASK_CHECK:
    case KLX_FW_MODEM_WRITE_CHECK: result = WriteRemoteRow(); break;
    case KLX_FW_MODEM_END_ANSWER: result = SendRemote(CmdEnd); break;
    case KLX_FW_MODEM_APP_START_ANSWER:
      // The same application start as in ModemEndAnswer: bytes 0x01 0x00, then entry fields 2 and
      // 3, little-endian.
      result = SendRemote(CmdMode, QByteArray("\x01\x00", 2) + Le16(EntryField(2)) + Le16(EntryField(3)));
      // On the last attempt before the maximum, KLX_FW_MODEM_NEXT takes over, where a modem
      // acknowledgement ends the task as done without the receiver's answer.
      if (KLX_VornBaseGetErrorCount() >= KLX_VornBaseGetMaxErrorCount() - 1) m_State = KLX_FW_MODEM_NEXT;
      break;
    default:
      qInfo("Timeout exit in unknown state, request attempts = %d", KLX_VornBaseGetErrorCount());
      qInfo("Unknown state, state = %d", m_State);
      result = KLX_Error;
      break;
  }
  return Ended(result);
}

// ---- selection and worker -------------------------------------------------------------------

void KLX_FirmwareUpdate::SelectDevice(const QString& name) {
  // m_Devices and m_Files grow together, so Worker's two takeFirst calls always take a device and
  // its file. The path is the update folder followed by the file name the database holds for the
  // device.
  m_Devices << name;
  ++m_DevicesSelected;
  m_Files << KLX_FileNameHandler().KLX_FileNameHandlerGetUpdateFilePath() +
                 m_Links.db->KLX_DataBaseManagerUpdateSetGetDeviceFilename(QString(), name, AtomicDirGet);
}

// m_Task.paraint2 chooses where the device list comes from. Each mode that finds work sets
// KLX_FW_WORKER and posts itself, so Worker runs on the next dispatch.
int KLX_FirmwareUpdate::Selection() {
  KLX_VornBaseSetPercent(0, 0, 0);
  m_Devices.clear();
  m_Files.clear();
  KLX_DataBaseManager* db = m_Links.db;
  switch (m_Task.paraint2) {
    case KLX_FW_MODE_UPDATE_XML: {
      if (m_Xml.KLX_XMLFileHandlerReadUpdatelFile(KLX_FileNameHandler().KLX_FileNameHandlerGetUpdateFileName()) != KLX_Ok) {
        KLXErrorHandler.RegisterError(kErrUpdateFile, QStringLiteral("could not read firmware update file"));
        return KLX_Error;
      }
      const QString stick = StickName();
      for (int i = 0; i < KLX_Version::kDevices; ++i) {
        const QString name = db->KLX_DataBaseManagerUpdate_Get_DeviceNameAtIndex(i);
        if (name.isEmpty()) continue;
        // A controller is entered by the process state as well: one that the
        // package brings no file for has nothing to be written.
        if (db->KLX_DataBaseManagerUpdateSetGetDeviceFilename(QString(), name, AtomicDirGet).isEmpty()) continue;
        // Only the transceiver and the board's stick are written, and only when the database
        // reports their installed version as different.
        if ((name == QLatin1String("TC") || name == stick) && db->KLX_DataBaseManagerIsDeviceUpdateDifferent(name, 0))
          SelectDevice(name);
      }
      if (m_Devices.isEmpty()) {
        // Nothing to write: the package counts as installed at once, and
        // the start goes straight on to the model.
        AllDevicesDone();
        db->KLX_DataBaseManagerEmitUpdateStatus(KLX_VornTask::KLX_UPDATE_STATUS_SWITCH_OFF);
        return KLX_Done;
      }
      // The start shows the firmware screen only for a write.
      db->KLX_DataBaseManagerGetSetBootStatus(KLX_VornTask::KLX_BOOT_STATUS_UPDATE, AtomicDirSet);
      m_State = KLX_FW_WORKER;
      Mark("FIRMWARE_EXIT_IDLE_1");
      return PostSelf();
    }
    case KLX_FW_MODE_RECEIVER_FILE: {
      // The folder comes in the board's form; the file is read where the
      // path scheme puts it.
      const QString path = KLX_FileNameHandler::KLX_FileNameHandlerMapPath(KLX_FileFunctions::KLX_FileFunctionsBoardPath(
          KLX_TaskText(m_Task.parastr2) + KLX_TaskText(m_Task.parastr1)));
      if (!QFileInfo::exists(path)) {
        KLXErrorHandler.RegisterError(kErrUpdateFile, QStringLiteral("could not read firmware update file"));
        return KLX_Error;
      }
      // This mode always writes the one receiver, from exactly the file named by the task.
      m_Devices << QString::fromLatin1(KLX_DevInterfaceCAN::kReceiver);
      m_DevicesSelected = 1;
      m_Files << path;
      m_State = KLX_FW_WORKER;
      Mark("FIRMWARE_EXIT_IDLE_2");
      return PostSelf();
    }
    // Bits of m_Task.paraint3 select the stick and the transceiver. When neither bit is set, the
    // task ends as done and stays in idle.
    case KLX_FW_MODE_CONTROLLERS:
      m_DevicesSelected = 0;
      if (m_Task.paraint3 & kSelectStick) SelectDevice(StickName());
      if (m_Task.paraint3 & kSelectTransceiver) SelectDevice(QStringLiteral("TC"));
      if (m_Files.isEmpty()) return KLX_Done;
      m_State = KLX_FW_WORKER;
      Mark("FIRMWARE_EXIT_IDLE_3");
      return PostSelf();
    default: return KLX_Error;
  }
}

// Worker runs once per device and ends the run when the lists are empty. AllDevicesDone returns
// KLX_Ok, so the task then waits in KLX_FW_WORKER until the timeouts carry it through idle to
// done.
int KLX_FirmwareUpdate::Worker() {
  Mark("FIRMWARE_ENTER_WORKER");
  if (m_Devices.isEmpty()) return AllDevicesDone();
  const QString name = m_Devices.takeFirst();
  const QString file = m_Files.takeFirst();
  if (!m_Firmware.KLX_Firmware_Load(file)) {
    KLXErrorHandler.RegisterError(kErrReadFile, QStringLiteral("Reading update file error"));
    return KLX_Error;
  }
  // The stick is shown by its display name while a Board exists; any other device is shown under
  // its own name.
  KLX_VornBaseSetDetailName(name == StickName() && Board::IsInitialized() ? Board::m_Instance->SCDisplayName() : name);
  const bool receiver = name == QLatin1String(KLX_DevInterfaceCAN::kReceiver);
  // The receiver's index comes from the masked bits of m_Task.paraint3; controllers pass it on
  // too.
  const int receiverIndex = m_Task.paraint3 & kReceiverIndexMask;
  unsigned char version[2] = {0, 0};
  if (receiver) {
    const CVersion stored = m_Links.db->KLX_DataBaseManagerGetReceiverVersion(receiverIndex);
    version[0] = stored.Major();
    version[1] = stored.Minor();
  }
  // A receiver's interface entry is looked up with 2, any other device's with 1.
  m_Entry = m_Firmware.KLX_Firmware_FindDiInfo(receiver ? 2 : 1);
  if (!m_Entry) {
    KLXErrorHandler.RegisterError(kErrNoInfo, QStringLiteral("No device infomation found, or error reading"));
    return KLX_Error;
  }
  // Only the low byte of the hardware type is kept and handed to the device interface.
  m_HwType = static_cast<unsigned char>(m_Firmware.KLX_Firmware_GetHwType() & 0xFF);
  m_ReceiverVersion[0] = version[0];
  m_ReceiverVersion[1] = version[1];
  // The receiver's 2-byte fields 2 to 5, behind the id and the 4-byte field 1.
  m_EntryFields.fill(0);
  m_HaveEntryFields = false;
  if (receiver) {
    unsigned char b[12];
    m_Entry->CDevInterfaceInfo_ReadBegin();
    if (m_Entry->CDevInterfaceInfo_Read(b, sizeof(b))) {
      // Field n comes from bytes 2n and 2n+1, low byte first; for example b[4]=0x34 and b[5]=0x12
      // give field 2 = 0x1234. A failed read leaves m_HaveEntryFields false, so ModemSetup uses
      // its defaults.
      for (int i = 0; i < 4; ++i) m_EntryFields[size_t(i)] = uint16_t(b[4 + 2 * i] | (b[5 + 2 * i] << 8));
      m_HaveEntryFields = true;
    }
  }
  m_Device.KLX_DevInterfaceCAN_SetDevice(name, static_cast<unsigned char>(receiverIndex), m_HwType, version[0],
                                         version[1]);
  if (!m_Device.KLX_DevInterfaceCAN_SetInfo(m_Entry)) {
    KLXErrorHandler.RegisterError(kErrSetInfo, QStringLiteral("No device infomation found, or error reading"));
    return KLX_Error;
  }
  // The target's CAN id goes to the protocol under the path chosen next, so answers from it can be
  // told apart.
  const unsigned short target = static_cast<unsigned short>(m_Device.KLX_DevInterfaceCAN_GetHTargetID());
  if (receiver) {
    m_TargetPath = KLX_UPDATE_KIND_TRANSCEIVER;
    m_Protocol->KLX_ProtocolSet_Update_CANID_Transceiverontroller(target);
  } else {
    // The low byte of the host id decides whether a controller is reached as the stick or as the
    // transceiver; any other value ends the update.
    switch (m_Device.KLX_DevInterfaceCAN_GetHostID() & 0xFF) {
      case 0:
        m_TargetPath = KLX_UPDATE_KIND_STICK;
        m_Protocol->KLX_ProtocolSet_Update_CANID_Stickcontroller(target);
        break;
      case 1:
        m_TargetPath = KLX_UPDATE_KIND_TRANSCEIVER;
        m_Protocol->KLX_ProtocolSet_Update_CANID_Transceiverontroller(target);
        break;
      default:
        KLXErrorHandler.RegisterError(kErrTarget, QStringLiteral("unknown target"));
        return KLX_Error;
    }
    // Clears the controller's file-name flag in the database; receivers leave it as it is.
    m_Links.db->KLX_DataBaseManagerUpdateGetSetDeviceFilenameFlag(name, 0);
  }
  m_RowIndex = 0;
  m_RowsCount = m_Firmware.KLX_Firmware_GetRowsCount();
  m_SentMask = m_ResendMask = 0;
  m_WriteAttempts = 0;
  qInfo("\n\n  ->   updatefile is: %s", qPrintable(file));
  CalculateProgress();
  // A receiver reached through the modem starts with the modem switch-on. Every other device
  // starts with the direct state question and waits for its answer.
  if (receiver && (m_Task.paraint3 & kViaModem)) {
    m_State = KLX_FW_MODEM_NEXT;
    return PostSelf();
  }
  if (SendPacket(CmdState) != KLX_Ok) return KLX_Error;
  m_State = KLX_FW_STATE_ANSWER;
  return KLX_Ok;
}

// The installed version becomes the Linux application's own, and the pending update is cleared.
// The hold is released before the forced save, so its edits are saved with them.
int KLX_FirmwareUpdate::AllDevicesDone() {
  KLX_DataBaseManager* db = m_Links.db;
  m_AllDone = true;
  KLX_VornBaseSetPercent(100, 100, m_Timer.elapsed());
  qInfo("update progress: %d", 100);
  unsigned char major = 0;
  unsigned char minor = 0;
  db->KLX_DataBaseManagerVornLinuxAppGetVersion(&major, &minor);
  db->KLX_DataBaseManagerUpdate_SetGetVersion_Major_Installed(major, AtomicDirSet);
  db->KLX_DataBaseManagerUpdate_SetGetVersion_Minor_Installed(minor, AtomicDirSet);
  db->KLX_DataBaseManagerUpdate_SetGetVersion_UpdateFlag(0, AtomicDirSet);
  db->KLX_DataBaseManagerUpdate_SetGetPendingFor(QString(), AtomicDirSet);
  // What was held goes with the forced save: the pending edits are written
  // beside the cleared update flag.
  ReleaseHold();
  db->KLX_DataBaseManagerSetVornModifyFlag(true);
  db->KLX_DataBaseManagerForceSavingXMLFiles(false);
  return KLX_Ok;
}

void KLX_FirmwareUpdate::ReleaseHold() {
  if (!m_Holding || !m_Links.db) return;
  m_Hold.Release(m_Links.db);
  m_Holding = false;
}

int KLX_FirmwareUpdate::DeviceDone() {
  ++m_DevicesFinished;
  m_State = KLX_FW_WORKER;
  return PostSelf();
}

void KLX_FirmwareUpdate::CalculateProgress() {
  // Worked example: with 2 devices, one finished, and the second at 50 of 200 rows, detail is 25
  // and overall is 100/2 + 25/2 = 50 + 12 = 62. A file without rows shows detail 0.
  const int detail = m_RowsCount == 0 ? 0 : int(qint64(m_RowIndex) * 100 / m_RowsCount);
  const int n = m_DevicesSelected;
  const int overall = n == 0 ? 0 : m_DevicesFinished * 100 / n + detail / n;
  KLX_VornBaseSetPercent(overall, detail, m_Timer.elapsed());
  if (overall != m_LastOverall) {
    qInfo("update progress: %d", overall);
    m_LastOverall = overall;
  }
}

// The record comes back through the handler as the next update. `byte1` lands in data[0], which
// the handlers read as Byte(1). A failed post ends the step as an error.
int KLX_FirmwareUpdate::PostSelf(unsigned char byte1) {
  TaskUpdate_Data_T self;
  self.updateKind = kSelfRecord;
  self.para = 0;
  self.data[0] = byte1;
  return m_Links.handler->KLX_VornHandlerUpdateSelfProcessTask(self) == KLX_Ok ? int(KLX_Ok) : int(KLX_Error);
}

// Byte(0) is the record's para and Byte(k) is data[k-1]; any index outside the data reads 0.
int KLX_FirmwareUpdate::Byte(int k) const {
  if (k == 0) return m_Update.para;
  return k >= 1 && k <= int(sizeof(m_Update.data)) ? m_Update.data[k - 1] : 0;
}

// Only fields 2 to 5 were read from the entry; any other number gives 0.
uint16_t KLX_FirmwareUpdate::EntryField(int n) const {
  return n >= 2 && n <= 5 ? m_EntryFields[size_t(n - 2)] : 0;
}

int KLX_FirmwareUpdate::RowSizeError(const QString& text) {
  KLXErrorHandler.RegisterError(kErrRows, text);
  return KLX_Error;
}

int KLX_FirmwareUpdate::TooManyAttempts() {
  KLXErrorHandler.RegisterError(
      kErrSend, QStringLiteral("Row %1 cannot be written after %2 attempts!").arg(m_RowIndex).arg(kWriteAttempts));
  return KLX_Error;
}

// Registered, but KLX_Ok keeps the state, so the awaited answer may still come.
int KLX_FirmwareUpdate::Unexpected() {
  KLXErrorHandler.RegisterError(kUnexpected, QStringLiteral("unexpected answer"));
  return KLX_Ok;
}

// ---- the direct transfer --------------------------------------------------------------------

int KLX_FirmwareUpdate::SendPacket(unsigned char command, unsigned length, const unsigned char* data) {
  if (m_Device.KLX_DevInterfaceCAN_PacketSend(command, length, data)) return KLX_Ok;
  KLXErrorHandler.RegisterError(kErrSend, QStringLiteral("sending package error"));
  return KLX_Error;
}

int KLX_FirmwareUpdate::SendModeSwitch(unsigned char mode) {
  // Six bytes with the mode first; the others are sent as 0.
  const unsigned char payload[6] = {mode, 0, 0, 0, 0, 0};
  return SendPacket(CmdMode, sizeof(payload), payload);
}

int KLX_FirmwareUpdate::StateAnswer() {
  // A record with para 0 passes for a transceiver update or a notice and fails the step otherwise.
  if (Byte(0) == 0)
    return m_Update.updateKind == KLX_UPDATE_KIND_TRANSCEIVER || IsNotice() ? int(KLX_Ok) : int(KLX_Error);
  if (FromTarget() && Byte(0) == kStateAnswer) {
    m_DeviceState = static_cast<unsigned char>(Byte(1));
  } else if (FromTarget() && Byte(0) == kStateAnswerShort) {
    m_DeviceState = static_cast<unsigned char>(Byte(5));
    if (m_DeviceState > kApplicationRuns) return KLX_Error;
  } else {
    return Unexpected();
  }
  // Already in update mode, the device is erased at once. Otherwise the boot loader is asked for,
  // and the answer is awaited after the pause.
  if (m_DeviceState == kUpdateMode) return Erase();
  if (SendModeSwitch(ModeBootLoader) != KLX_Ok) return KLX_Error;
  // The device leaves its application for the boot loader.
  m_Clock->KLX_ClockSleep(kBootModeWaitMs);
  // A receiver goes on through the modem; a controller waits for the boot loader's state.
  m_State = m_Device.KLX_DevInterfaceCAN_IsReceiver() ? KLX_FW_MODEM_NEXT : KLX_FW_BOOT_MODE_ANSWER;
  return KLX_Ok;
}

// A device that reaches update mode here is erased; otherwise it is asked for update mode next.
// Notices are passed over.
int KLX_FirmwareUpdate::BootModeAnswer() {
  if (FromTarget() && Byte(0) == kStateAnswer) {
    m_DeviceState = static_cast<unsigned char>(Byte(1));
    if (m_DeviceState == kUpdateMode) return Erase();
    if (SendModeSwitch(ModeUpdate) != KLX_Ok) return KLX_Error;
    m_State = KLX_FW_UPDATE_MODE_ANSWER;
    return KLX_Ok;
  }
  return IsNotice() ? int(KLX_Ok) : Unexpected();
}

// Whatever state this answer holds, the erase follows.
int KLX_FirmwareUpdate::UpdateModeAnswer() {
  if (FromTarget() && Byte(0) == kStateAnswer) {
    m_DeviceState = static_cast<unsigned char>(Byte(1));
    return Erase();
  }
  return IsNotice() ? int(KLX_Ok) : Unexpected();
}

// The erase answer, awaited in KLX_FW_ROW_SETUP, starts the rows.
int KLX_FirmwareUpdate::Erase() {
  if (SendPacket(CmdErase) != KLX_Ok) return KLX_Error;
  m_State = KLX_FW_ROW_SETUP;
  return KLX_Ok;
}

// The first row's size fixes the part layout for all rows: up to 256 bytes gives 2 parts, up to
// 1024 gives 4, up to 2048 gives 8, and anything larger gives kPartCount. Part size rounds up; for
// example 1001 bytes in 4 parts gives 251.
int KLX_FirmwareUpdate::RowSetup() {
  if (m_RowsCount >= kMaxRows) return RowSizeError(kTooManyRows);
  KLX_FwRow* first = m_Firmware.KLX_Firmware_GetFirstRow();
  if (!first) return KLX_Error;
  const uint32_t size = first->KLX_FwRow_GetSize();
  m_PartCount = static_cast<uint8_t>(size <= 256 ? 2 : size <= 1024 ? 4 : size <= 2048 ? 8 : kPartCount);
  m_PartSize = (size + m_PartCount - 1) / m_PartCount;
  m_RowIndex = 0;
  m_SentMask = m_ResendMask = 0;
  m_WriteAttempts = 0;
  m_State = KLX_FW_NEXT_ROW;
  return NextRow();
}

int KLX_FirmwareUpdate::NextRow() {
  auto burst = [this](unsigned char command, unsigned length, const unsigned char* data) {
    // The row's answer tells whether it must go again.
    if (!m_Device.KLX_DevInterfaceCAN_PacketSend(command, length, data))
      KLXErrorHandler.RegisterError(kErrSend, QStringLiteral("sending CAN package error"));
  };
  auto writeRow = [&]() {
    // Eight bytes: the row index and the sent mask, each low byte first, then four zero bytes.
    const unsigned char write[8] = {static_cast<unsigned char>(m_RowIndex & 0xFF),
                                    static_cast<unsigned char>(m_RowIndex >> 8),
                                    static_cast<unsigned char>(m_SentMask & 0xFF),
                                    static_cast<unsigned char>(m_SentMask >> 8),
                                    0, 0, 0, 0};
    burst(CmdWrite, sizeof(write), write);
    m_State = KLX_FW_WRITE_ROW_ANSWER;
    return int(KLX_Ok);
  };
  // The row came back with an error bit: only the write goes again.
  if (m_ResendMask != 0 && m_SentMask != 0) return writeRow();
  m_Row = m_Firmware.KLX_Firmware_GetRow(m_RowIndex);
  if (!m_Row) return KLX_Error;
  m_RowSize = m_Row->KLX_FwRow_GetSize();
  // Every row goes in the first row's parts: one that does not fit them,
  // or parts beyond a length byte, would reach the device cut or wrapped.
  if (m_PartSize > uint32_t(kMaxPartBytes))
    return RowSizeError(QStringLiteral("Row is too long to be transmitted in %1 parts of at most %2 bytes! "
                                       "Terminated on row# %3")
                            .arg(m_PartCount)
                            .arg(kMaxPartBytes)
                            .arg(m_RowIndex));
  // Example: with a first row of 1024 bytes (4 parts of 256), a later row of 1025 bytes exceeds 4
  // × 256 and ends the update.
  if (m_RowSize > uint32_t(m_PartCount) * m_PartSize)
    return RowSizeError(QStringLiteral("Row is too long for %1 parts of %2 bytes! Terminated on row# %3")
                            .arg(m_PartCount)
                            .arg(m_PartSize)
                            .arg(m_RowIndex));
  // A new row starts with empty masks and offset 0. The row announcement goes first and its parts
  // follow without waiting for answers.
  m_ResendMask = 0;
  m_SentMask = 0;
  m_PartOffset = 0;
  const unsigned char announce[2] = {static_cast<unsigned char>(m_RowIndex & 0xFF),
                                     static_cast<unsigned char>(m_RowIndex >> 8)};
  burst(CmdRow, sizeof(announce), announce);
  const unsigned char* bytes = m_Row->KLX_FwRow_GetData();
  for (int i = 0; i < m_PartCount; ++i) {
    // Parts past the row's end go with length 0. For example, a 700-byte row in parts of 256 sends
    // 256, 256, 188 and 0, and the mask becomes 0b1111.
    const uint32_t length = m_PartOffset < m_RowSize ? qMin(m_PartSize, m_RowSize - m_PartOffset) : 0;
    // Each part header is the part index in the low four bits, the offset low byte first, and the
    // length byte; the data follows the header.
    m_Tx[0] = static_cast<unsigned char>(i & 0x0F);
    m_Tx[1] = static_cast<unsigned char>(m_PartOffset & 0xFF);
    m_Tx[2] = static_cast<unsigned char>(m_PartOffset >> 8);
    m_Tx[3] = static_cast<unsigned char>(length);
    if (length > 0) std::memcpy(m_Tx + kPartHeaderLength, bytes + m_PartOffset, length);
    burst(CmdPart, kPartHeaderLength + length, m_Tx);
    m_PartOffset = static_cast<uint16_t>(m_PartOffset + length);
    m_SentMask = static_cast<uint16_t>(m_SentMask | (1u << i));
  }
  return writeRow();
}

// Notices are passed over. A record with para 0, or an answer of another kind, fails the step. An
// answer from some other sender is unexpected and keeps the wait.
int KLX_FirmwareUpdate::WriteRowAnswer() {
  if (IsNotice()) return KLX_Ok;
  if (Byte(0) == 0) return KLX_Error;
  if (!FromTarget()) return Unexpected();
  if (Byte(0) != kWriteAnswer) return KLX_Error;
  m_DeviceState = static_cast<unsigned char>(Byte(1));
  // A state other than update mode is logged, but the write is still judged.
  if (Byte(1) != kUpdateMode)
    KLXErrorHandler.RegisterError(kErrAnswer, QStringLiteral("unexpected answer to write row"));
  m_AnswerFlags = static_cast<unsigned char>(Byte(2));
  // Row and mask must both match what was sent. With no error bit the next row follows. An error
  // bit keeps m_SentMask, so NextRow repeats only the write. A mismatch clears m_SentMask, so the
  // whole row goes again.
  if (Word(3) == m_RowIndex && Word(5) == m_SentMask) {
    if (!ErrorBit(m_AnswerFlags)) {
      ++m_RowIndex;
      m_SentMask = m_ResendMask = 0;
      m_WriteAttempts = 0;
      CalculateProgress();
      // After the last row the device's state is asked for.
      if (m_RowIndex >= m_RowsCount) return AfterLastRow();
      return NextRow();
    }
    m_ResendMask = 0xFFFF;
  } else {
    m_SentMask = 0;
    m_ResendMask = 0xFFFF;
  }
  // A device that never takes the row ends the update instead of keeping
  // it going for ever.
  if (++m_WriteAttempts > kWriteAttempts) return TooManyAttempts();
  CalculateProgress();
  return NextRow();
}

// The firmware is no longer needed once every row is written, so it is freed before the last state
// question.
int KLX_FirmwareUpdate::AfterLastRow() {
  m_Firmware.KLX_Firmware_Free();
  m_Row = nullptr;
  m_Entry = nullptr;
  if (SendPacket(CmdState) != KLX_Ok) return KLX_Error;
  m_State = KLX_FW_FINAL_STATE_ANSWER;
  return KLX_Ok;
}

int KLX_FirmwareUpdate::FinalStateAnswer() {
  if (IsNotice()) return KLX_Ok;
  if (!FromTarget() || Byte(0) != kStateAnswer) return Unexpected();
  m_DeviceState = static_cast<unsigned char>(Byte(1));
  // A device not yet running its application is sent back to it. DeviceDone then hands over to
  // Worker for the next device.
  if (m_DeviceState != kApplicationRuns && SendModeSwitch(ModeApplication) != KLX_Ok) return KLX_Error;
  qInfo("\n  ->   update of device done!");
  return DeviceDone();
}

// ---- the modem transfer ---------------------------------------------------------------------

int KLX_FirmwareUpdate::SendModem(unsigned char id, const QByteArray& data) {
  // A modem message is the id byte followed by `data`.
  QByteArray message(1, char(id));
  message += data;
  if (m_Device.KLX_DevInterfaceCAN_SendViaModem(unsigned(message.size()),
                                                reinterpret_cast<const unsigned char*>(message.constData())))
    return KLX_Ok;
  KLXErrorHandler.RegisterError(kErrSend, QStringLiteral("sending package error"));
  return KLX_Error;
}

// Remote commands travel inside a modem data message, the command byte first.
int KLX_FirmwareUpdate::SendRemote(unsigned char command, const QByteArray& payload) {
  return SendModem(KLX_MSG_MODEM_DATA, QByteArray(1, char(command)) + payload);
}

// The set-up is the mode byte, three bytes (the low bytes of entry fields 2 to 4, or
// m_SetupDefaults), m_LinkWord low byte first, and the low byte of field 5, or 0. "above" is
// strict: version 2.1 is above (2, 0), but 2.0 is not.
QByteArray KLX_FirmwareUpdate::ModemSetup(unsigned char mode) const {
  // Newer receivers take their radio set-up from their interface entry,
  // unless the transfer goes through the modem from the start.
  auto above = [this](int major, int minor) {
    return m_ReceiverVersion[0] > major || (m_ReceiverVersion[0] == major && m_ReceiverVersion[1] > minor);
  };
  const bool newer = ((m_HwType == 28 || m_HwType == 29 || m_HwType == 31) && above(2, 0)) ||
                     (m_HwType == 30 && above(1, 1));
  const bool fromEntry =
      m_HaveEntryFields && (mode == kModemInformation || (newer && !(m_Task.paraint3 & kViaModem)));
  QByteArray b(1, char(mode));
  for (int n = 2; n <= 4; ++n) b.append(char((fromEntry ? EntryField(n) : m_SetupDefaults[n - 2]) & 0xFF));
  b += Le16(m_LinkWord);
  b.append(char(fromEntry ? EntryField(5) & 0xFF : 0));
  return b;
}

// Only a receiver was put into modem mode, so any other device is left alone.
void KLX_FirmwareUpdate::SwitchModemOff() {
  if (!m_Device.KLX_DevInterfaceCAN_IsReceiver()) return;
  if (SendModem(KLX_MSG_MODEM_MODE, ModemSetup(kModemOff)) == KLX_Ok) qInfo("Exited TC modem mode!");
  m_ModemMode = false;
}

// While rows remain, the modem is switched on. Once all rows are written, the task ends as done on
// the self record from ModemAppStartAnswer or on a modem acknowledgement; any other record is
// waited past.
int KLX_FirmwareUpdate::ModemNext() {
  if (m_RowIndex < m_RowsCount) {
    if (SendModem(KLX_MSG_MODEM_MODE, ModemSetup(kModemOn)) != KLX_Ok) return KLX_Error;
    qInfo("TC in modem mode now!");
    m_State = KLX_FW_MODEM_ON_ANSWER;
    return KLX_Ok;
  }
  if (Byte(1) == kSelfAllDone || Byte(1) == kModemAck) {
    m_Protocol->KLX_ProtocolIsClearBootUpdateFlag();
    return KLX_Done;
  }
  return KLX_Ok;
}

int KLX_FirmwareUpdate::ModemOnAnswer() {
  // The answer must have para 0 and report modem mode (1) in byte 2.
  if (Byte(0) != 0 || Byte(2) != 1) {
    KLXErrorHandler.RegisterError(kErrAnswer, QStringLiteral("Unexpected state of TC (not in modem state)"));
    return KLX_Error;
  }
  m_ModemMode = true;
  if (SendModem(KLX_MSG_MODEM_MODE, ModemSetup(kModemInformation)) != KLX_Ok) return KLX_Error;
  m_State = KLX_FW_MODEM_INFO_ANSWER;
  return KLX_Ok;
}

int KLX_FirmwareUpdate::ModemInfoAnswer() {
  if (Byte(0) != 0 || Byte(1) != kModemInfo) return KLX_Error;
  // The longest message the modem forwards fixes the part size in RemoteInfoAnswer.
  m_ModemMaxLength = static_cast<unsigned char>(Byte(3));
  qDebug("modem forwards at most %d bytes", m_ModemMaxLength);
  if (SendRemote(CmdState) != KLX_Ok) return KLX_Error;
  m_State = KLX_FW_REMOTE_STATE_ANSWER;
  return KLX_Ok;
}

int KLX_FirmwareUpdate::RemoteStateAnswer() {
  // The receiver's state answer leads to the erase. A modem acknowledgement only records the modem
  // mode and keeps the wait.
  if (Byte(1) == kReceiverAnswer) {
    m_DeviceState = static_cast<unsigned char>(Byte(2));
    if (SendRemote(CmdErase) != KLX_Ok) return KLX_Error;
    m_State = KLX_FW_REMOTE_INFO_ANSWER;
    return KLX_Ok;
  }
  if (Byte(1) == kModemAck) {
    m_ModemMode = Byte(2) != 0;
    return KLX_Ok;
  }
  return KLX_Error;
}

int KLX_FirmwareUpdate::RemoteInfoAnswer() {
  // The rows start only when the receiver answers in update mode with its application marked not
  // whole; any other answer keeps the wait.
  if (Byte(1) != kReceiverAnswer || Byte(3) != kUpdateMode || !(Byte(4) & kAppCorrupted)) return KLX_Ok;
  // The stored receiver version is cleared, since the receiver's application is being rewritten.
  m_Links.db->KLX_DataBaseManagerClearReceiverVersion(unsigned(m_Task.paraint3 & kReceiverIndexMask));
  if (m_RowsCount >= kMaxRows) return RowSizeError(kTooManyRows);
  // The part data fits the modem's limit after the part header and the command byte. A limit too
  // small for them gives 0, which ModemParts refuses with a size error.
  m_PartSize = uint32_t(qMax(0, int(m_ModemMaxLength) - kPartHeaderLength - 1));
  m_RowIndex = 0;
  m_SentMask = m_ResendMask = 0;
  m_WriteAttempts = 0;
  return AnnounceModemRow();
}

int KLX_FirmwareUpdate::AnnounceModemRow() {
  if (SendRemote(CmdRow, Le16(m_RowIndex)) != KLX_Ok) return KLX_Error;
  m_State = KLX_FW_MODEM_PARTS;
  return KLX_Ok;
}

int KLX_FirmwareUpdate::WriteRemoteRow() { return SendRemote(CmdWrite, Le16(m_RowIndex) + Le16(m_SentMask)); }

// Each part waits for the modem's acknowledgement; other records keep the wait. An empty
// m_SentMask starts the row, including a row sent again after an error, where m_ResendMask 0xFFFF
// is replaced by 0 here.
int KLX_FirmwareUpdate::ModemParts() {
  if (Byte(1) != kModemAck) return KLX_Ok;
  if (m_SentMask == 0) {
    // A row starts (again).
    m_Row = m_Firmware.KLX_Firmware_GetRow(m_RowIndex);
    if (!m_Row) return KLX_Error;
    m_RowSize = m_Row->KLX_FwRow_GetSize();
    const uint32_t cap = m_PartSize;
    const uint32_t length = qMin(cap, m_RowSize);
    if (length == 0 || m_RowSize == 0)
      return RowSizeError(
          QStringLiteral("Max. row part length or row size are given 0 bytes! Terminated on row# %1").arg(m_RowIndex));
    // Example with parts of 50 bytes: a 256-byte row gives 5 parts and a rest, so 6 parts. An
    // 800-byte row gives exactly 16. An 801-byte row gives 16 with a rest and is refused.
    uint32_t parts = m_RowSize / length;
    const bool rest = m_RowSize % length != 0;
    if (parts > uint32_t(kPartCount))
      return RowSizeError(
          QStringLiteral("Row is too long to be transmitted over TC in 16 parts, max part size is %1 bytes").arg(length));
    if (parts == uint32_t(kPartCount) && rest)
      return RowSizeError(
          QStringLiteral("Row is too long to be transferred via TC in 16 parts! Terminated on row# %1").arg(m_RowIndex));
    if (rest) ++parts;
    m_PartCount = static_cast<uint8_t>(parts);
    // A one-part row still counts two bits for the resend mask width in ModemMaskCheck.
    m_PartsInRow = parts == 1 ? 2 : int(parts);
    m_ResendMask = 0;
    m_PartIndex = 0;
    m_PartOffset = 0;
    return SendModemPart(0, false);
  }
  // Parts go in order; the last one carries the end flag.
  if (m_ResendMask == 0) {
    ++m_PartIndex;
    return SendModemPart(m_PartIndex, m_PartIndex >= m_PartCount - 1);
  }
  // Resends go lowest bit first. The part that empties m_ResendMask carries the end flag, which
  // leads to the mask check.
  int index = 0;
  while (!(m_ResendMask & (1u << index))) ++index;
  m_ResendMask = static_cast<uint16_t>(m_ResendMask & ~(1u << index));
  m_PartIndex = static_cast<uint8_t>(index);
  return SendModemPart(index, m_ResendMask == 0);
}

int KLX_FirmwareUpdate::SendModemPart(int index, bool end) {
  const uint32_t cap = m_PartSize;
  // Modem parts all have the full part size except the last, so the offset follows from the index
  // alone.
  const uint32_t offset = uint32_t(index) * cap;
  const uint32_t length = offset < m_RowSize ? qMin(cap, m_RowSize - offset) : 0;
  QByteArray payload;
  payload.append(char(index | (end ? kEndFlag : 0)));
  payload += Le16(int(offset));
  payload.append(char(length));
  if (length > 0) payload.append(reinterpret_cast<const char*>(m_Row->KLX_FwRow_GetData()) + offset, int(length));
  if (SendRemote(CmdPart, payload) != KLX_Ok) return KLX_Error;
  m_PartOffset = static_cast<uint16_t>(offset + length);
  m_SentMask = static_cast<uint16_t>(m_SentMask | (1u << index));
  // After the end part, the receiver's mask answer is awaited; until then each acknowledgement
  // brings the next part.
  if (end) m_State = KLX_FW_MODEM_MASK_CHECK;
  return KLX_Ok;
}

int KLX_FirmwareUpdate::ModemMaskCheck() {
  // Only the receiver's answers are judged, and each one resets the error count, so timeouts count
  // afresh from there.
  if (Byte(1) != kReceiverAnswer) return KLX_Ok;
  if (Byte(0) != 0) return KLX_Error;
  KLX_VornBaseResetErrorCount();
  m_DeviceState = static_cast<unsigned char>(Byte(3));
  m_AnswerFlags = static_cast<unsigned char>(Byte(4));
  const int row = Word(5);
  const int mask = Word(7);
  if (row == m_RowIndex && mask == m_SentMask) {
    // A matching mask first triggers the write. Only the answer to the write is judged for the
    // error bit.
    if (m_State == KLX_FW_MODEM_MASK_CHECK) {
      if (WriteRemoteRow() != KLX_Ok) return KLX_Error;
      m_State = KLX_FW_MODEM_WRITE_CHECK;
      return KLX_Ok;
    }
    qDebug("Mask MATCHES : %d, Row-id MATCHES : %d", mask, row);
    if (!ErrorBit(m_AnswerFlags)) {
      ++m_RowIndex;
      CalculateProgress();
      m_SentMask = m_ResendMask = 0;
      // The attempts count per row: a receiver that keeps losing parts of
      // one row is given up on, however many parts it acknowledged.
      m_WriteAttempts = 0;
    } else {
      m_SentMask = 0;
      m_ResendMask = 0xFFFF;
      ++m_WriteAttempts;
    }
    if (m_RowIndex < m_RowsCount) {
      if (m_WriteAttempts > kWriteAttempts) return TooManyAttempts();
      return AnnounceModemRow();
    }
    // After the last row, a whole application ends the transfer. An application still marked not
    // whole restarts the file from row 0.
    if (!(m_AnswerFlags & kAppCorrupted)) {
      if (SendRemote(CmdEnd) != KLX_Ok) return KLX_Error;
      m_State = KLX_FW_MODEM_END_ANSWER;
      return KLX_Ok;
    }
    qInfo("APP_CORRUPTED flag is received, restart firmware update");
    // A receiver that asks for the whole file again and again is given up on.
    if (++m_FileRepeats > kWriteAttempts) {
      KLXErrorHandler.RegisterError(
          kErrSend, QStringLiteral("Firmware cannot be written after %1 attempts!").arg(kWriteAttempts));
      return KLX_Error;
    }
    m_RowIndex = 0;
    return AnnounceModemRow();
  }
  // A mismatch counts as an attempt for this row, whichever part was lost.
  ++m_WriteAttempts;
  qDebug("BAD: Mask received : %d, Mask sent : %d", mask, m_SentMask);
  qDebug("BAD: Row-id received : %d, Row-id sent : %d", row, m_RowIndex);
  if (m_WriteAttempts > kWriteAttempts) return TooManyAttempts();
  if (row == m_RowIndex) {
    // Only the parts of this row that the receiver lacks go again.
    const uint16_t resend = static_cast<uint16_t>((m_SentMask ^ mask) & ((1u << m_PartsInRow) - 1));
    if (resend != 0) {
      m_SentMask = static_cast<uint16_t>(mask);
      m_ResendMask = resend;
      m_State = KLX_FW_MODEM_PARTS;
      return PostSelf(kModemAck);
    }
  }
  // Another row index, or nothing missing, sends the whole row again from its announcement.
  m_SentMask = 0;
  m_ResendMask = 0xFFFF;
  return AnnounceModemRow();
}

int KLX_FirmwareUpdate::ModemEndAnswer() {
  if (Byte(1) != kReceiverAnswer) return KLX_Ok;
  // Byte 2 must be the receiver's end answer.
  if (Byte(0) != 0 || Byte(2) != kReceiverEnd) return KLX_Error;
  // The receiver's new version is stored from bytes 13 and 14, except for a transfer through the
  // modem from the start.
  if (!(m_Task.paraint3 & kViaModem)) {
    CVersion version;
    version.Set(static_cast<unsigned char>(Byte(13)), static_cast<unsigned char>(Byte(14)));
    m_Links.db->KLX_DataBaseManagerSetReceiverVersion(unsigned(m_Task.paraint3 & kReceiverIndexMask), version);
  }
  if (SendRemote(CmdMode, QByteArray("\x01\x00", 2) + Le16(EntryField(2)) + Le16(EntryField(3))) != KLX_Ok)
    return KLX_Error;
  m_State = KLX_FW_MODEM_APP_START_ANSWER;
  return KLX_Ok;
}

// Only the receiver's answer moves on; the self record with kSelfAllDone then lets ModemNext end
// the task as done.
int KLX_FirmwareUpdate::ModemAppStartAnswer() {
  if (Byte(1) != kReceiverAnswer) return KLX_Ok;
  m_State = KLX_FW_MODEM_NEXT;
  return PostSelf(kSelfAllDone);
}
