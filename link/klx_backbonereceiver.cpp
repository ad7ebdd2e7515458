/*
 * Receives CAN frames on a thread of its own and hands each one to the protocol. Frames with the
 * extended-identifier flag go to its long-message handler and the rest to its short one.
 * Initialize opens the socket, or takes one it is given, and keeps the protocol. Start runs the
 * thread, Stop ends it and wakes it from a failed-read pause, and Close closes the socket. The
 * thread reads the protocol and socket once when it begins, so both must be set before Start, and
 * the socket is closed only after the thread has ended.
 */
#include "link/klx_backbonereceiver.h"
#include "frame/klx_debuglog.h"

#include <cerrno>

#include "frame/klx_databasevalues.h"
#include "frame/klx_errorhandler.h"
#include "frame/klx_filenamehandler.h"
#include "link/klx_protocol.h"

#include <QtGlobal>

namespace {
constexpr unsigned kReceiverInit = 0x10101;  // fatal, receiver module
constexpr unsigned kSocketSetup = 0x10102;   // fatal, receiver module
constexpr unsigned kBadRead = 0x50103;       // logged only
// The read waits this long at a time, so that a stop is seen even when no
// frame comes.
constexpr int kReadWaitMs = 100;
// After a failed read, so that a dead socket does not spin a core.
constexpr unsigned long kFailedReadPauseMs = 20;
}  // namespace

KLX_BackboneReceiver::KLX_BackboneReceiver() : KLX_BaseClassThread("BackBoneReceiver", false) {
  setObjectName("BackBoneReceiver");
}

KLX_BackboneReceiver::~KLX_BackboneReceiver() {
  if (isRunning()) {
    KLX_BackboneReceiverStop();
    // Destroying a running thread ends the process: wait for it, however long.
    wait();
  }
  // Closed only after the wait: the thread reads from this socket number until it ends, and once
  // closed the number can belong to another file.
  KLX_BackboneReceiverClose();
}

// On success this returns the socket's number, which the protocol hands on to the sender so both
// threads share one socket. A second call or a null protocol is refused before any member changes.
int KLX_BackboneReceiver::KLX_BackboneReceiverInitialize(KLX_Protocol* protocol) {
  if (m_Initialized || !protocol) {
    KLXErrorHandler.RegisterError(kReceiverInit,
                                  "KLX_BackboneReceiverInitialize(): Initializing went wrong");
    return KLX_Error;
  }
  m_Protocol = protocol;
  m_Initialized = true;
  m_Socket = KLX_BackboneReceiverOpenCANSocket();
  if (m_Socket < 0) {
    KLXErrorHandler.RegisterError(kReceiverInit,
                                  "KLX_BackboneReceiverInitialize(): Could not open CAN socket");
    m_Socket = -1;
    return KLX_Error;
  }
  return m_Socket;
}

int KLX_BackboneReceiver::KLX_BackboneReceiverInitializeOnSocket(KLX_Protocol* protocol, int socket) {
  if (m_Initialized || !protocol || socket < 0) {
    KLXErrorHandler.RegisterError(kReceiverInit,
                                  "KLX_BackboneReceiverInitialize(): Initializing went wrong");
    return KLX_Error;
  }
  m_Protocol = protocol;
  m_Initialized = true;
  m_Socket = socket;
  return m_Socket;
}

// CanOpen reports in `step` how far it got. A step not listed below, Done included, keeps the
// general text.
int KLX_BackboneReceiver::KLX_BackboneReceiverOpenCANSocket() {
  KLX_Platform::CanOpenStep step = KLX_Platform::CanOpenStep::Done;
  const int fd = KLX_Platform::CanOpen(KLX_FileNameHandler::KLX_FileNameHandlerMapPath("/run/can0"), &step);
  if (fd >= 0) {
    qCDebug(lcVornDebug, "  ->   can socket opened succesfully");
    return fd;
  }
  const char* text = "KLX_BackboneReceiverOpenCANSocket(): failed to open can socket";
  switch (step) {
    case KLX_Platform::CanOpenStep::ReceiveBuffer:
      text = "KLX_BackboneReceiverOpenCANSocket(): set size of receiving socket failed";
      break;
    case KLX_Platform::CanOpenStep::SendBuffer:
      text = "KLX_BackboneReceiverOpenCANSocket(): set size of sending socket failed";
      break;
    case KLX_Platform::CanOpenStep::Interface:
      text = "KLX_BackboneReceiverOpenCANSocket(): failed to initialize socket";
      break;
    case KLX_Platform::CanOpenStep::Bind:
      text = "KLX_BackboneReceiverOpenCANSocket(): failed to bind socket";
      break;
    default:
      break;
  }
  KLXErrorHandler.RegisterError(kSocketSetup, QString::fromLatin1(text));
  return KLX_Error;
}

bool KLX_BackboneReceiver::KLX_BackboneReceiverStart() { return KLX_ThreadControl::Start(this, &m_Running); }

int KLX_BackboneReceiver::KLX_BackboneReceiverStop() {
  KLX_ThreadControl::Stop(this, *m_Clock.load(), &m_PauseMutex, &m_PauseWake, &m_Running);
  return KLX_Ok;
}

int KLX_BackboneReceiver::KLX_BackboneReceiverClose() {
  // The exchange takes the number and leaves -1 in one step, so a second Close closes nothing.
  // That happens when the protocol's close has already run and this object's destructor calls
  // Close again.
  const int socket = m_Socket.exchange(-1);
  if (socket >= 0) KLX_Platform::CanClose(socket);
  m_Protocol = nullptr;
  m_Initialized = false;
  return KLX_Ok;
}

void KLX_BackboneReceiver::run() {
  // Stopped before it ran (it started late): the stop holds, and the socket
  // may be closed (its number another file's) already.
  if (!m_Running) return;
  // Taken once: a Close during the run changes the members, not the values this loop uses.
  KLX_Protocol* const protocol = m_Protocol.load();
  const int socket = m_Socket.load();
  if (!m_Initialized || !protocol) {
    KLXErrorHandler.RegisterError(kReceiverInit, "run(): did not call KLX_BackboneReceiverInitialize()");
    return;
  }
  qCDebug(lcVornDebug, "  ->   starting KLX_BackboneReceiver thread");
  KLX_ThreadControl::Entered();
  while (m_Running) {
    if (!KLX_Platform::CanWaitReadable(socket, kReadWaitMs)) continue;
    const ssize_t count = KLX_Platform::CanRead(socket, &m_Frame);
    // A frame read after a stop is not handed on, as the stop already holds.
    if (!m_Running) break;
    // Nothing there after all (the bus stand-in lost its controllers): no failed read.
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    // A short frame, or any error other than EAGAIN or EINTR, counts as a failed read and is
    // reported only while processing. The stop flag is checked under the pause mutex that the stop
    // is given, before the pause begins.
    if (count != KLX_CAN_FRAME_SIZE) {
      if (KLX_BaseClassThreadIsProcessing()) KLXErrorHandler.RegisterError(kBadRead, QString());
      QMutexLocker pause(&m_PauseMutex);
      if (m_Running) m_Clock.load()->KLX_ClockWait(m_PauseWake, m_PauseMutex, kFailedReadPauseMs);
      continue;
    }
    // While not processing, frames are still read and counted but handed to no one.
    if (KLX_BaseClassThreadIsProcessing()) {
      if (m_Frame.can_id & KLX_CAN_EFF_FLAG)
        protocol->KLX_ProtocolHandleLongMessage(&m_Frame);
      else
        protocol->KLX_ProtocolHandleShortMessage(&m_Frame);
    }
    ++m_FramesRead;
  }
  qCDebug(lcVornDebug, "  ->   exit KLX_BackboneReceiver thread");
}
