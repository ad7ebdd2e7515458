/*
 * Routes each message of the transceiver controller by its id. RcvMsg refuses null and remote
 * messages, and every message while Initialize has not set the store. It logs short error reports
 * and sends long and short messages to helpers. Some helpers pack the payload into a
 * TaskUpdate_Data_T record for the task handler (Update, UpdateSingle, Answer); others write live
 * values into the store under its stick-data lock (TrimData, SpecialSwitch). m_LoadUnderWay is set
 * from outside and cleared by the loader's successful end answer; it decides whether reported
 * trims and toggles also overwrite the model's values.
 */
#include "link/klx_transceivermessagehandler.h"

#include "frame/klx_databasevalues.h"
#include "frame/klx_errorhandler.h"
#include "link/klx_messageids.h"
#include "model/klx_databasemanager.h"
#include "tasks/klx_unitkinds.h"
#include "tasks/klx_vornhandler.h"

#include <cstring>

namespace {
// Codes registered with the error handler for a failed initialization and for trim and
// special-switch messages of the wrong length.
constexpr unsigned kInitFailed = 0x10901;
constexpr unsigned kTrimLength = 0x10804;
constexpr unsigned kSpecialSwitchLength = 0x10807;
// The first byte of the controller's answer to a loader control message.
constexpr unsigned char kLoaderAnswer = 1;

// Where one trim sits in a trims message. low is the byte offset its 16-bit value is read from,
// fmTrim the index for the flight-mode dependency test, trim the store's index, and control the
// live control that also gets the value.
struct TrimRow {
  unsigned char low, high;
  int fmTrim, trim;
  unsigned short control;
};
// Trims A, B, C (rows 0-2) and D, E, F (rows 3-5).
constexpr TrimRow kTrimRows[6] = {
    {0, 1, 0, 0, CONTROLID_RE_TRA_GUI}, {2, 3, 1, 1, CONTROLID_RE_TRB_GUI}, {4, 5, 2, 2, CONTROLID_RE_TRC_GUI},
    {0, 1, 3, 3, CONTROLID_RE_TRD_GUI}, {2, 3, 4, 4, CONTROLID_RE_TRE_GUI}, {4, 5, 5, 5, CONTROLID_RE_TRF_GUI},
};
// Live controls for the four 16-bit values of the special-switch message, in message order.
constexpr unsigned short kSpecialSwitchControls[4] = {CONTROLID_SW_CTO_GUI, CONTROLID_SW_GTO_GUI,
                                                      CONTROLID_SW_LTO_GUI, CONTROLID_SW_HTO_GUI};

// Element kind of the unit read-back messages (-1: none).
int UnitKind(unsigned id) {
  // The sub-code a unit read-back message carries into Update with para 2; a KLX_MSG_UNIT_CURVE
  // long message, for example, becomes para 2 with data[0] 6.
  switch (id) {
    case KLX_MSG_UNIT_FUNCTION: return 0;
    case KLX_MSG_UNIT_MIXER: return 3;
    case KLX_MSG_UNIT_LIMITER: return 2;
    case KLX_MSG_UNIT_FLIGHTMODE: return 1;
    case KLX_MSG_UNIT_CURVE: return 6;
    case KLX_MSG_UNIT_SEQUENCER: return 4;
    case KLX_MSG_UNIT_SERVOCONFIG: return 5;
    case KLX_MSG_UNIT_VSWITCH: return 7;
    case KLX_MSG_UNIT_FMASSIGN: return 8;
    case KLX_MSG_UNIT_TRIM: return 9;
    case KLX_MSG_UNIT_SPECIALSWITCH: return 10;
    case KLX_MSG_UNIT_TELECONTROL: return 11;
    default: return -1;
  }
}
}  // namespace

KLX_TransceiverMessageHandler::KLX_TransceiverMessageHandler(QObject* parent) : QObject(parent) {}

int KLX_TransceiverMessageHandler::KLX_TransceiverMessageHandlerInitialize(KLX_DataBaseManager* database,
                                                                           KLX_VornHandler* handler) {
  // Both pointers are needed. On failure the members keep their values, so with a null store
  // RcvMsg keeps refusing every message.
  if (!database || !handler) {
    KLXErrorHandler.RegisterError(kInitFailed, "KLX_TransceiverMessageHandlerInitialize gone wrong");
    return KLX_Error;
  }
  m_Db = database;
  m_Vorn = handler;
  return KLX_Ok;
}

void KLX_TransceiverMessageHandler::KLX_TransceiverMessageHandlerSet_UpdateCAN_ID(unsigned short id) {
  // 65535 selects the default answer id; any other value is stored as it is.
  m_UpdateId = id == 65535 ? static_cast<unsigned short>(KLX_MSG_BOOT_ANSWER_DEFAULT) : id;
}

int KLX_TransceiverMessageHandler::KLX_TransceiverMessageHandlerRcvMsg(const KLX_ProtLongData_t* message) {
  if (!message || message->remoteFlag || !m_Db) return KLX_Error;
  // Error reports are only logged, with the 32-bit value at byte 0 as the error code, and are not
  // passed on.
  if (!message->longFlag && (message->id == KLX_MSG_ERROR_REPORT || message->id == KLX_MSG_ERROR_REPORT_2)) {
    KLXErrorHandler.RegisterError(KLX_ProtUint32(message, 0), QString());
    return KLX_Error;
  }
  const int result = message->longFlag ? LongMessage(message) : ShortMessage(message);
  // The update answer id is tested after normal handling, so such a message is both acted on and
  // forwarded to the task.
  if (message->id == m_UpdateId) Answer(message);
  return result;
}

int KLX_TransceiverMessageHandler::LongMessage(const KLX_ProtLongData_t* message) {
  // Long ids that are not listed here are looked up as unit read-backs; ids that are neither give
  // KLX_Error.
  switch (message->id) {
    case KLX_MSG_TC_BIND_CONFIG: return Update(message, 1, 2);
    case KLX_MSG_TC_BIND_RESULT: return Update(message, 1, 3);
    case KLX_MSG_TC_SENSOR_INFO: return UpdateSingle(message, 11);
    case KLX_MSG_TC_SENSOR_VALUE_INFO: return UpdateSingle(message, 12);
    case KLX_MSG_TC_SENSOR_FRAME: return Z2BusData(message);
    case KLX_MSG_TC_RESPONSE_LONG: return Update(message, 0, 128, true);
    default: break;
  }
  const int kind = UnitKind(message->id);
  return kind >= 0 ? Update(message, 2, kind) : int(KLX_Error);
}

int KLX_TransceiverMessageHandler::ShortMessage(const KLX_ProtLongData_t* message) {
  switch (message->id) {
    // The four state bytes go into m_DevState, and the engine states it derives from them go to
    // the store.
    case KLX_MSG_TC_DEVICE_STATE: {
      char state[4];
      for (unsigned i = 0; i < 4; ++i) state[i] = static_cast<char>(KLX_ProtByte(message, i));
      m_DevState.KLX_TCDevStateUpdateData(state);
      m_Db->KLX_DatabaseManagerSetTCDeviceState(m_DevState.KLX_TCDevStateGetDeviceEngineStates());
      return KLX_Ok;
    }
    case KLX_MSG_TC_TELEMETRY_STATUS: return UpdateSingle(message, 14);
    case KLX_MSG_TC_BIND_CONFIG: return Update(message, 1, 2);
    case KLX_MSG_TC_BIND_SET_RESULT: return Update(message, 1, 4);
    case KLX_MSG_TC_CONTROLS_ANSWER: return Update(message, 1, 9);
    case KLX_MSG_TC_TRIMS_ABC: return TrimData(message, 0);
    case KLX_MSG_TC_TRIMS_DEF: return TrimData(message, 3);
    case KLX_MSG_TC_SPECIAL_SWITCHES: return SpecialSwitch(message);
    case KLX_MSG_TC_SENSOR_FRAME: return Z2BusData(message);
    case KLX_MSG_TC_SENSOR_NO_ANSWER: return m_Db->KLX_DataBaseManagerHandleTelemetrieNoResp(KLX_ProtByte(message, 0));
    // Bytes 2 and 3 are signed RSSI values. After the four writes, four transmitter telemetry
    // entries starting at index 4 are refreshed.
    case KLX_MSG_TC_LINK_QUALITY:
      m_Db->KLX_DataBaseManagerGetSetTransLQI1(KLX_ProtByte(message, 0), 0);
      m_Db->KLX_DataBaseManagerGetSetTransLQI2(KLX_ProtByte(message, 1), 0);
      m_Db->KLX_DataBaseManagerGetSetTransRSSI1(static_cast<signed char>(KLX_ProtByte(message, 2)), 0);
      m_Db->KLX_DataBaseManagerGetSetTransRSSI2(static_cast<signed char>(KLX_ProtByte(message, 3)), 0);
      m_Db->KLX_DataBaseManagerHandleVornTelemetrieData(4, 4);
      return KLX_Ok;
    case KLX_MSG_TC_RADIO_TEST_GAIN:
      m_Db->KLX_DataBaseManagerSetGainValueFCC_CAN(KLX_ProtByte(message, 0));
      return KLX_Error;
    case KLX_MSG_LOADER:
      // Read here, in the order the controller sent: a report after this
      // answer is of the model just loaded.
      if (KLX_ProtByte(message, 0) == kLoaderAnswer && KLX_ProtByte(message, 1) == KLX_UnitKinds::kEnd &&
          KLX_ProtByte(message, 2) == KLX_UnitKinds::kStatusOk)
        m_LoadUnderWay = false;
      // Every loader message goes on to the task, whether or not it ended a load.
      Answer(message);
      return KLX_Ok;
    case KLX_MSG_SYNC_TRANSCEIVER:
      Answer(message);
      return KLX_Ok;
    case KLX_MSG_TC_RESPONSE: return Update(message, 0, 2, true);
    case KLX_MSG_TC_UPDATE: return Update(message, 0, 1);
    case KLX_MSG_TC_FRONT_PLUG_MODE: {
      const char mode = static_cast<char>(KLX_ProtByte(message, 0));
      m_DevState.KLX_TCFrontPlugUpdateData(&mode);
      m_Db->KLX_DatabaseManagerGetSetFrontPlugModeInSystemProp(static_cast<unsigned char>(mode), 2);
      return KLX_Ok;
    }
    case KLX_MSG_TC_EXT_CHANNEL:
      m_Db->KLX_DataBaseManagerTutorPupilGetSetItemAwaitingForExtChannelChanged(KLX_ProtByte(message, 0), 0);
      return KLX_Error;
    case KLX_MSG_TC_CHECKSUM_PART: return Update(message, 1, 6);
    case KLX_MSG_TC_SEQUENCER_INFO: {
      // The words behind byte 3, aligned; bytes beyond the message read as 0.
      unsigned int words[2] = {0, 0};
      unsigned char raw[sizeof(words)] = {};
      for (unsigned i = 0; i < sizeof(raw); ++i) raw[i] = KLX_ProtByte(message, 3 + i);
      // Copying through a byte buffer avoids an unaligned read. With 4-byte ints, bytes 3-6 fill
      // words[0] and bytes 7-10 fill words[1], in host byte order.
      std::memcpy(words, raw, sizeof(words));
      return m_Db->KLX_DataBaseManagerSequencerUpdateInfo(KLX_ProtByte(message, 0),
                                                          KLX_ProtByte(message, 1) != 0,
                                                          KLX_ProtByte(message, 2), words);
    }
    default: return KLX_Error;
  }
}

// Byte 0 becomes para and the rest of the message becomes data; bytes {1, 7, 0} give para 1 and
// data {7, 0}. Unlike Update, this returns KLX_Error without a task handler, and otherwise returns
// that handler's result.
int KLX_TransceiverMessageHandler::Answer(const KLX_ProtLongData_t* message) {
  if (!m_Vorn) return KLX_Error;
  TaskUpdate_Data_T update;
  update.updateKind = KLX_UPDATE_KIND_TRANSCEIVER;
  // A message of length 0 carries no first byte: the answer is 0.
  update.para = KLX_ProtByte(message, 0);
  if (message->length > 1) std::memcpy(update.data, message->data + 1, message->length - 1);
  return m_Vorn->KLX_VornHandlerUpdateProcessTask(update);
}

// Packs a as para and b as the sub-code in data[0], with the message bytes after it. A 5-byte bind
// result gives para 1 and data {3, b0..b4}. response routes the record to the response queue
// instead of the update queue. Without a task handler the message is dropped but KLX_Ok is
// returned.
int KLX_TransceiverMessageHandler::Update(const KLX_ProtLongData_t* message, int a, int b, bool response) {
  if (!m_Vorn) return KLX_Ok;
  TaskUpdate_Data_T update;
  update.updateKind = KLX_UPDATE_KIND_TRANSCEIVER;
  update.para = a;
  update.data[0] = static_cast<unsigned char>(b);
  // The record holds 999 message bytes behind the sub-code.
  const unsigned n = message->length < sizeof(update.data) - 1 ? message->length : sizeof(update.data) - 1;
  std::memcpy(update.data + 1, message->data, n);
  if (response)
    m_Vorn->KLX_VornHandlerResponseProcessTask(update);
  else
    m_Vorn->KLX_VornHandlerUpdateProcessTask(update);
  return KLX_Ok;
}

// Like Update but with no sub-code: the payload starts at data[0] and is cut at the record's size.
int KLX_TransceiverMessageHandler::UpdateSingle(const KLX_ProtLongData_t* message, int a) {
  if (!m_Vorn) return KLX_Ok;
  TaskUpdate_Data_T update;
  update.updateKind = KLX_UPDATE_KIND_TRANSCEIVER;
  update.para = a;
  const unsigned n = message->length < sizeof(update.data) ? message->length : sizeof(update.data);
  std::memcpy(update.data, message->data, n);
  m_Vorn->KLX_VornHandlerUpdateProcessTask(update);
  return KLX_Ok;
}

// A trims message is 7 bytes: three 16-bit values at offsets 0, 2 and 4, then the flight mode in
// byte 6. firstRow is 0 for trims A-C and 3 for D-F. A wrong length is logged but still returns
// KLX_Ok.
int KLX_TransceiverMessageHandler::TrimData(const KLX_ProtLongData_t* message, int firstRow) {
  if (message->length != 7) {
    KLXErrorHandler.RegisterError(kTrimLength, "wrong length in KLX_StickMessageHandlerTrimData");
    return KLX_Ok;
  }
  const int flightMode = message->data[6];
  const bool ofTheModel = !m_LoadUnderWay;
  // All three values are written under one lock, so a reader holding the lock sees the whole set.
  m_Db->KLX_DataBaseManager_StickdataLock();
  for (int r = firstRow; r < firstRow + 3; ++r) {
    const TrimRow& row = kTrimRows[r];
    const int value = KLX_ProtInt16(message, row.low);
    if (ofTheModel) {
      // A trim that depends on the flight mode is stored under the reported mode, any other under
      // mode 0. With byte 6 = 2, trim B goes to mode 2 only when it is dependent.
      const int fm =
          m_Db->KLX_DataBaseManager_IsTrimFlightModeDependent(row.fmTrim, flightMode) == KLX_True ? flightMode : 0;
      m_Db->KLX_DataBaseManagerTrimGetSetTrimValueBeep(row.trim, fm, value, 0, false);
    }
    // The live control is written even while a load is under way, when the model's own trim is
    // left alone.
    m_Db->KLX_DataBaseManagerGetSet_ControlValueByControl(row.control, value, 0);
  }
  m_Db->KLX_DataBaseManager_StickdataUnlock();
  return KLX_Ok;
}

int KLX_TransceiverMessageHandler::SpecialSwitch(const KLX_ProtLongData_t* message) {
  if (message->length != 8) {
    KLXErrorHandler.RegisterError(kSpecialSwitchLength,
                                  "wrong length in KLX_TransceiverMessageHandlerSpecialSwitch");
    return KLX_Ok;
  }
  const bool ofTheModel = !m_LoadUnderWay;
  // The live values are shared with the GUI: written under the store's lock.
  m_Db->KLX_DataBaseManager_StickdataLock();
  // Switch i is read from byte offset 2*i, so the four values take all 8 bytes.
  for (int i = 0; i < 4; ++i) {
    const int value = KLX_ProtInt16(message, 2 * i);
    if (ofTheModel) m_Db->KLX_DataBaseManagerSpecialSwitchGetSet_Value(i, value, 0, false);
    m_Db->KLX_DataBaseManagerGetSet_ControlValueByControl(kSpecialSwitchControls[i], value, 0);
  }
  m_Db->KLX_DataBaseManager_StickdataUnlock();
  return KLX_Ok;
}

// Command 0 is a telemetry frame. It is copied into a zeroed buffer of KLX_PROT_MAX_DATA bytes,
// because the parser reads a whole frame. Commands 3 to 7 go to the task as para 15 to 19 (command
// 4 gives para 16); any other command is ignored with KLX_Ok.
int KLX_TransceiverMessageHandler::Z2BusData(const KLX_ProtLongData_t* message) {
  const unsigned char command = KLX_Z2Bus::KLX_Z2BusGetZ2BusCommand(message->data, message->length);
  if (command == 0) {
    // The parser reads a whole frame: bytes beyond the message are 0.
    unsigned char frame[KLX_PROT_MAX_DATA] = {};
    std::memcpy(frame, message->data, message->length);
    return m_Db->KLX_DataBaseManagerHandleTelemetrieData(frame);
  }
  if (command >= 3 && command <= 7) return UpdateSingle(message, 12 + command);
  return KLX_Ok;
}
