/*
 * Runs a text-to-speech engine on its own thread, as one process-wide instance reached through
 * static calls. Start creates the instance and starts run, which connects a dispatcher and a
 * server context, scans the installed voices into records, then waits for text. SayThisText hands
 * text and a voice index to the thread; the thread opens a channel for that voice when it changes
 * and passes the text on. The engine's callbacks write samples to the pipe and clear the busy flag
 * at speech end. Stop ends and deletes the instance, and AllowRestart must run before Start will
 * build another.
 */
#include "audio/klx_tts.h"
#include "frame/klx_debuglog.h"

#include <QDebug>
#include <QReadLocker>
#include <QWriteLocker>

#include <cstdio>
#include <cstring>
#include <new>

// FindLanguage tests both words of an entry as substrings of a voice's language field, so the "es"
// entry also finds voices whose field contains "Catalan".
const KLX_TTS::Language KLX_TTS::m_LanguagesList[8] = {
    {"en", {"British", "English"}},  {"de", {"German", "Deutsch"}},     {"fr", {"French", "Fran\xc3\xa7" "ais"}},
    {"es", {"Spanish", "Catalan"}},  {"it", {"Italian", "Italiano"}},   {"no", {"Norwegian", "Norsk"}},
    {"fi", {"Finnish", "Finland"}},  {"cn", {"Chinese", "China"}}};

// Replaced only under the write lock of s_InstanceLock; the static queries hold the read lock
// while they use it, so Stop's delete waits for them.
std::atomic<KLX_TTS*> KLX_TTS::m_pTTS{nullptr};
// Set by StartThread and cleared only by AllowRestart, so after a Stop a new Start still returns
// TTS_Busy until AllowRestart runs.
std::atomic<bool> KLX_TTS::m_Started{false};
// Set when run's connection or first voice scan fails; like m_Started, only AllowRestart clears
// it.
std::atomic<bool> KLX_TTS::m_ttsInitFailed{false};
// Readers lock it for as long as they dereference m_pTTS; Start and Stop take it for writing when
// they change the pointer.
QReadWriteLock KLX_TTS::s_InstanceLock;

namespace {
// Exact match on the code; an unknown code gives nullptr, which GetVoiceIndex reports as -2.
const KLX_TTS::Language* LanguageOf(const QString& code) {
  for (const KLX_TTS::Language& l : KLX_TTS::m_LanguagesList)
    if (code == QLatin1String(l.code)) return &l;
  return nullptr;
}

// One zero-terminated text of a record.
QByteArray RecordText(const NscVoiceRecord& r, size_t offset) {
  // strnlen caps the length at kTextMax, so a field without a terminating zero yields at most
  // kTextMax bytes and nothing past it.
  return QByteArray(r.bytes + offset, int(::strnlen(r.bytes + offset, NscVoiceRecord::kTextMax)));
}
}  // namespace

KLX_TTS::KLX_TTS(const KLX_SpeechEngine& engine) : m_Engine(engine) {}

// Stop deletes the object only once wait has seen the thread end, so this runs with the thread
// already gone; the pipe is closed last.
KLX_TTS::~KLX_TTS() {
  FreeVoices();
  m_VoiceCount = 0;
  m_CurrentVoice = -1;
  m_RequestedVoice = -2;
  qCDebug(lcVornDebug, "  ->   TTS is destroyed");
  if (m_Pipe) m_Pipe->Close();
}

// ---- Start and stop -------------------------------------------------------------------

int KLX_TTS::Start(const CAplayFifo& pipe, const char* folder, const KLX_SpeechEngine* engine) {
  // The write lock makes the check and the publication of m_pTTS one step, so two callers cannot
  // both create an instance.
  QWriteLocker instance(&s_InstanceLock);
  if (m_Started || m_pTTS) return TTS_Busy;
  // std::nothrow turns a failed allocation into nullptr; without an engine argument the platform's
  // engine is used.
  KLX_TTS* tts = new (std::nothrow) KLX_TTS(engine ? *engine : KLX_Platform::SpeechEngine());
  if (!tts) return TTS_NoMemory;
  // The folder is checked after allocating, which is why the object is deleted here before
  // returning.
  if (!folder || !*folder) {
    delete tts;
    return TTS_BadArgument;
  }
  tts->m_Folder = QByteArray(folder);
  m_pTTS = tts;
  // StartThread returns 0 only when m_Started is already set, and that was checked above under the
  // same lock.
  return tts->StartThread(pipe, QThread::InheritPriority) == 1 ? TTS_Ok : TTS_NoMemory;
}

int KLX_TTS::StartThread(const CAplayFifo& pipe, QThread::Priority priority) {
  if (m_Started) return 0;
  // The pipe is copied into an owned object; m_Running is set before start so run's loop does not
  // end at once.
  m_Pipe = std::make_unique<CAplayFifo>(pipe);
  m_Running = true;
  m_Started = true;
  start(priority);
  return 1;
}

// Returns 1 when there is no instance or once it has been deleted, and 0 when the thread did not
// end within timeoutMs, leaving the instance in place.
int KLX_TTS::Stop(unsigned long timeoutMs) {
  KLX_TTS* tts = m_pTTS;
  if (!tts) return 1;
  tts->Log("stop...");
  {
    // Setting the flags under the request mutex means the wait in run cannot miss the wake; m_Poke
    // ends that wait even when no text is pending.
    QMutexLocker lock(&tts->m_RequestMutex);
    tts->m_Running = false;
    tts->m_Poke = true;
    tts->m_Wake.wakeAll();
  }
  const bool ended = tts->wait(timeoutMs);
  tts->Log("stoped");
  if (!ended) {
    qDebug("  ->  TTS thread NOT finished!");
    return 0;
  }
  // Taken only after the thread has ended; it blocks until every static query holding the read
  // lock has finished with the object.
  QWriteLocker instance(&s_InstanceLock);
  m_pTTS = nullptr;
  delete tts;
  return 1;
}

// Does nothing while an instance exists; only after a successful Stop does it clear both flags so
// Start may run again.
void KLX_TTS::AllowRestart() {
  QWriteLocker instance(&s_InstanceLock);
  if (m_pTTS) return;
  m_Started = false;
  m_ttsInitFailed = false;
}

// ---- The thread -----------------------------------------------------------------------

void KLX_TTS::run() {
  m_Ready = false;
  m_Status = TTS_Ok;
  qCDebug(lcVornDebug, "  ->   TTS thread started");
  // run holds the request mutex throughout, releasing it only while it waits on m_Wake, so Offer
  // and the voice-update calls act between loop passes.
  QMutexLocker request(&m_RequestMutex);
  // The connection is made once per object; each engine call returns 0 on success.
  if (!m_Context) {
    FreeVoices();
    bool ok = m_Engine.createDispatcher(&m_Dispatcher) == 0;
    if (!ok) {
      m_Dispatcher = nullptr;
      m_Status = TTS_DispatcherFailed;
    } else if (m_Engine.createServerContext(1, 0, "127.0.0.1", &m_Context) != 0) {
      m_Context = nullptr;
      m_Status = TTS_ContextFailed;
      ok = false;
    } else {
      qCDebug(lcVornDebug, "  ->   TTS connected");
    }
    // A failure clears m_Running, and a Stop that came first stays in effect.
    m_Running = ok && m_Running;
  }
  if (m_Running && !HasRecords()) {
    const int scan = InitVoices();
    // TTS_NoVoice counts as success, so the thread runs with no voices and scans again on each
    // wake.
    const bool ok = scan == TTS_Ok || scan == TTS_NoVoice;
    if (!ok) m_Status = scan;
    m_Running = ok;
    m_Ready = ok;
  }
  if (m_Status != TTS_Ok) {
    qDebug("  TTS: init error %d", int(m_Status));
    m_ttsInitFailed = true;
    // Exit locks the same non-recursive mutex, so it must be released first or the thread would
    // block on itself.
    request.unlock();
    Exit();
    return;
  }
  while (m_Running) {
    Log("pause");
    while (m_Running && !m_HasText && !m_Poke) m_Wake.wait(&m_RequestMutex);
    m_Poke = false;
    // While m_Ready is false, between BeginVoicesUpdate and EndVoicesUpdate, pending text is kept
    // rather than spoken.
    if (!m_Ready || !m_Running) continue;
    Log("resume");
    if (!HasRecords()) {
      // The voices were updated (or none were installed): scan again.
      const int scan = InitVoices();
      m_Running = scan == TTS_Ok || scan == TTS_NoVoice;
      if (!m_Running) m_Status = scan;
      if (!HasRecords()) continue;
    }
    // Example with five voices: a request of 3 makes voice 3 current; a request of 7 while the
    // current voice is -1 falls back to m_DefaultVoice.
    if (m_RequestedVoice != m_CurrentVoice) {
      const int count = m_VoiceCount;
      if (m_RequestedVoice >= 0 && m_RequestedVoice < count)
        m_CurrentVoice = m_RequestedVoice;
      else if (m_CurrentVoice < 0 || m_CurrentVoice >= count)
        m_CurrentVoice = m_DefaultVoice;
      if (m_CurrentVoice < 0) {
        qCDebug(lcVornDebug, "++++++++++++++++++++ GREAT_PROBLEM: m_CurrentVoiceId is (-1)!!! +++++++++++++++");
      } else {
        const NscVoiceRecord& r = m_Records[size_t(m_CurrentVoice)];
        const QByteArray name = RecordText(r, NscVoiceRecord::kVoiceName);
        qCDebug(lcVornDebug, "++++++++++ m_CurrentVoiceId: %d, cVoiceName: %s", m_CurrentVoice, name.constData());
        qCDebug(lcVornDebug, "           cSpeakerName: %s", RecordText(r, NscVoiceRecord::kSpeakerName).constData());
        qCDebug(lcVornDebug, "           cDisplayName: %s", RecordText(r, NscVoiceRecord::kDisplayName).constData());
        qCDebug(lcVornDebug, "           cVoiceLanguage: %s", RecordText(r, NscVoiceRecord::kLanguage).constData());
        // A failed switch stops the thread and clears m_Busy, since no speech-end event will come
        // for this text.
        const int set = SetVoice(name.constData());
        m_Status = set;
        m_Running = set == TTS_Ok;
        if (set != TTS_Ok) {
          qDebug("TTS error: SetVoice(%s) == %d", name.constData(), set);
          m_Busy = false;
        }
      }
    }
    if (m_Running && m_HasText) {
      // The text is taken out and the flag cleared before the engine call, so the slot is free
      // again; Offer still refuses until m_Busy drops.
      const QByteArray text = m_Text;
      m_Text.clear();
      m_HasText = false;
      // The text goes to the engine as UTF-8 with its length. On failure m_Busy is cleared here,
      // because otherwise only the speech-end event clears it.
      if (!m_Lock || m_Engine.addTextEx(m_Lock, "UTF-8", text.constData(), size_t(text.size()), nullptr) != 0) {
        m_Status = TTS_AddTextFailed;
        m_Busy = false;
      }
    }
  }
  // A text that was offered and never reached the engine ends here.
  if (m_HasText) {
    // Text offered but never handed on is dropped, and m_Busy is cleared so is_TTS_Operable does
    // not stay false.
    m_HasText = false;
    m_Busy = false;
  }
  request.unlock();
  Exit();
}

// Releases what the thread created, under the request mutex.
void KLX_TTS::Exit() {
  // Tears down in order: unlock the channel, close it, open and close a throwaway channel, then
  // release the context.
  QMutexLocker request(&m_RequestMutex);
  Log("exit...");
  // Keeps the first failure, so a later step's error never hides an earlier one.
  auto record = [this](int failure) {
    if (m_Status == TTS_Ok) m_Status = failure;
  };
  if (m_Lock) {
    if (m_Engine.unlockChannel(m_Lock) != 0) record(TTS_UnlockFailed);
    m_Lock = nullptr;
  }
  if (m_Channel) {
    if (m_Engine.closeChannel(m_Context, m_Channel) != 0) record(TTS_CloseFailed);
    m_Channel = nullptr;
  }
  if (m_Context && m_Dispatcher) {
    NscHandle empty = nullptr;
    // Only a result of 2 or more counts as a failure here; the channel is closed whenever one was
    // created.
    if (m_Engine.initChannel(m_Context, "EmtyvoiceForexit", 0, 0, m_Dispatcher, &empty, "") >= 2)
      record(TTS_InitChannelFailed);
    if (empty) m_Engine.closeChannel(m_Context, empty);
  }
  if (m_Context) {
    if (m_Engine.releaseServerContext(m_Context) != 0) record(TTS_ReleaseFailed);
    m_Context = nullptr;
  }
  // Clearing m_Ready makes SayThisText return TTS_NotReady from here on.
  FreeVoices();
  m_Ready = false;
  qCDebug(lcVornDebug, "  ->   exit TTS thread.");
  Log("exit");
}

int KLX_TTS::InitVoices() {
  // Both values are cleared first, so a scan that fails partway leaves no default voice and
  // m_VoicesScanned false.
  m_DefaultVoice = -1;
  m_VoicesScanned = false;
  if (!m_Context || m_Folder.isEmpty()) return TTS_BadArgument;
  if (m_Engine.setVoicesPaths(m_Context, m_Folder.constData()) != 0) return TTS_SetPathFailed;
  NscServerInfo info;
  std::memset(&info, 0, sizeof(info));
  if (m_Engine.getServerInfo(m_Context, &info) != 0) return TTS_ServerInfoFailed;
  const int count = int(info.words[3]);
  // The records stay write-locked for the whole engine search, so voice queries wait until the
  // scan is over.
  QWriteLocker records(&m_RecordsLock);
  m_VoiceCount = count < 0 ? 0 : count;
  if (count < 1) {
    m_Records.clear();
    return TTS_NoVoice;
  }
  m_Records.clear();
  // Resetting the current voice makes run select a voice again after a rescan.
  m_CurrentVoice = -1;
  try {
    m_Records.resize(size_t(count));
  } catch (const std::bad_alloc&) {
    m_VoiceCount = 0;
    return TTS_NoMemory;
  }
  qCDebug(lcVornDebug, " TTS: Voice searching...\n");
  int filled = 0;
  NscHandle search = nullptr;
  // Record 0 comes from findFirstVoice, the rest from findNextVoice, until count is reached or a
  // call fails.
  if (m_Engine.findFirstVoice(m_Context, nullptr, 0, 0, 0, &m_Records[0], &search) == 0) {
    filled = 1;
    while (filled < count && m_Engine.findNextVoice(search, &m_Records[size_t(filled)]) == 0) ++filled;
  }
  // Shrinks to the records actually filled: with a count of 4 and a failure on the third
  // findNextVoice, 3 remain.
  m_Records.resize(size_t(filled));
  m_VoiceCount = filled;
  qCDebug(lcVornDebug, " TTS: Found %d voice(s)\n", filled);
  if (search) m_Engine.closeFindVoice(search);
  int def = -1;
  // The default is the first voice whose language contains "British", else the first containing
  // "English", else voice 0. Languages [German, English, British English] give 2.
  for (const char* word : {"British", "English"}) {
    for (int i = 0; i < filled && def < 0; ++i)
      if (RecordText(m_Records[size_t(i)], NscVoiceRecord::kLanguage).contains(word)) def = i;
    if (def >= 0) break;
  }
  if (def < 0 && filled > 0) def = 0;
  m_DefaultVoice = def;
  qCDebug(lcVornDebug, " TTS: Default voice: %s",
          def >= 0 ? RecordText(m_Records[size_t(def)], NscVoiceRecord::kVoiceName).constData() : "NONE");
  m_VoicesScanned = true;
  return TTS_Ok;
}

int KLX_TTS::SetVoice(const char* voiceName) {
  // A close result, if a channel existed, overwrites the unlock result; either nonzero one returns
  // TTS_NotReady.
  int released = 0;
  if (m_Lock) {
    released = m_Engine.unlockChannel(m_Lock);
    m_Lock = nullptr;
  }
  if (m_Channel) {
    released = m_Engine.closeChannel(m_Context, m_Channel);
    m_Channel = nullptr;
  }
  if (released != 0 || !m_Running) return TTS_NotReady;
  if (m_Engine.initChannel(m_Context, voiceName, 0, 0, m_Dispatcher, &m_Channel, "") != 0) {
    m_Channel = nullptr;
    return TTS_InitChannelFailed;
  }
  // m_Running is checked again after each engine step, so a stop request ends the setup before the
  // channel starts.
  if (!m_Running) return TTS_InitChannelFailed;
  if (m_Engine.lockChannel(m_Context, m_Channel, m_Dispatcher, &m_Lock) != 0) {
    m_Lock = nullptr;
    return TTS_LockFailed;
  }
  if (!m_Running) return TTS_LockFailed;
  // this rides along as the user pointer, which both static callbacks cast back to the instance.
  NscCallbacks callbacks{CallBackSpeechData, CallBackSpeechEvent, {1, 1, 0, 0}, this};
  const int started = m_Engine.startChannel(m_Lock, &callbacks);
  // Besides 0, the engine's 10 is also taken as a started channel.
  return started == 0 || started == 10 ? TTS_Ok : TTS_StartChannelFailed;
}

void KLX_TTS::FreeVoices() {
  QWriteLocker records(&m_RecordsLock);
  m_Records.clear();
  // shrink_to_fit returns the storage as well as emptying the list.
  m_Records.shrink_to_fit();
}

// ---- Speaking -------------------------------------------------------------------------

int KLX_TTS::SayThisText(const char* text, int voiceIndex) {
  QReadLocker instance(&s_InstanceLock);
  KLX_TTS* tts = m_pTTS;
  // NotReady when there is no instance or it is not ready, which covers the time before the first
  // scan and any voice update.
  if (!tts || !tts->m_Ready) return TTS_NotReady;
  // tryLock makes the call return TTS_Busy instead of blocking while the thread is between waits.
  if (!tts->m_RequestMutex.tryLock()) return TTS_Busy;
  const int answer = tts->Offer(text, voiceIndex);
  tts->m_RequestMutex.unlock();
  return answer;
}

// Under the request mutex.
int KLX_TTS::Offer(const char* text, int voiceIndex) {
  // One text at a time: m_Busy is set here and cleared by the speech-end event or by a failure in
  // run.
  if (m_Busy) return TTS_Busy;
  // The index must fall within the last scanned count; a null text is also refused.
  if (!text || voiceIndex < 0 || voiceIndex >= m_VoiceCount) return TTS_BadArgument;
  try {
    m_Text = QByteArray(text);
  } catch (const std::bad_alloc&) {
    return TTS_NoMemory;
  }
  m_HasText = true;
  m_RequestedVoice = voiceIndex;
  m_Busy = true;
  m_Wake.wakeAll();
  return TTS_Ok;
}

void KLX_TTS::WriteSpeechData(const void* data, size_t count) {
  // tryLock drops a block of samples rather than waiting when another write holds the mutex.
  if (!m_WriteMutex.tryLock()) return;
  if (data && count > 0 && m_Pipe && !m_Pipe->Write(data, count)) qDebug("KLX_TTS: pipe write error!");
  m_WriteMutex.unlock();
}

int KLX_TTS::CallBackSpeechData(const void* samples, uint32_t byteCount, void*, void* user) {
  if (user) static_cast<KLX_TTS*>(user)->WriteSpeechData(samples, byteCount);
  return 0;
}

int KLX_TTS::CallBackSpeechEvent(int event, int, void*, void* user) {
  // Only the speech-end event clears m_Busy; every other event is ignored.
  if (user && event == NscEventSpeechEnd) static_cast<KLX_TTS*>(user)->m_Busy = false;
  return 0;
}

// ---- Flags ----------------------------------------------------------------------------

bool KLX_TTS::is_TTS_initFailed() { return m_ttsInitFailed; }

// All five must hold. During speech m_Busy is true, so the result is false until the speech-end
// event.
bool KLX_TTS::is_TTS_Operable() {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  return tts && tts->m_Ready && !tts->m_Busy && tts->m_Running && tts->m_VoicesScanned;
}

bool KLX_TTS::is_TTS_Voiceable() {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  if (!tts) return false;
  // The records lock is also taken, so the answer never mixes a rescan's old and new state.
  QReadLocker records(&tts->m_RecordsLock);
  return tts->HasRecords() && tts->m_VoiceCount >= 1 && tts->m_DefaultVoice >= 0;
}

bool KLX_TTS::is_TTS_Ready() {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  return tts && tts->m_Ready && tts->m_Running;
}

int KLX_TTS::GetStatus() {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  // 0 when there is no instance.
  return tts ? int(tts->m_Status) : 0;
}

void KLX_TTS::BeginVoicesUpdate() {
  QReadLocker instance(&s_InstanceLock);
  KLX_TTS* tts = m_pTTS;
  // Acts only on a ready instance; it saves the ready flag and clears it so SayThisText refuses
  // during the update.
  if (!tts || !tts->m_Ready) return;
  QMutexLocker request(&tts->m_RequestMutex);
  tts->m_SavedReady = tts->m_Ready;
  tts->m_Ready = false;
}

void KLX_TTS::EndVoicesUpdate() {
  QReadLocker instance(&s_InstanceLock);
  KLX_TTS* tts = m_pTTS;
  if (!tts) return;
  QMutexLocker request(&tts->m_RequestMutex);
  // Needs a matching BeginVoicesUpdate. Freeing the records makes run's HasRecords check fail, and
  // m_Poke wakes it to rescan without any text.
  if (!tts->m_SavedReady) return;
  tts->m_VoicesScanned = false;
  tts->FreeVoices();
  tts->m_CurrentVoice = -1;
  tts->m_Ready = tts->m_SavedReady;
  tts->m_SavedReady = false;
  tts->m_Poke = true;
  tts->m_Wake.wakeAll();
}

// ---- Voice queries --------------------------------------------------------------------

QString KLX_TTS::Field(int index, size_t offset) const {
  QReadLocker records(&m_RecordsLock);
  // An index outside the records gives an empty string.
  if (index < 0 || index >= int(m_Records.size())) return QString();
  return QString::fromUtf8(RecordText(m_Records[size_t(index)], offset));
}

int KLX_TTS::FindLanguage(const Language& language, int start) const {
  QReadLocker records(&m_RecordsLock);
  const int count = int(m_Records.size());
  // start lets a caller continue past an earlier match. With languages [German, Spanish, Catalan],
  // "es" from 0 finds 1 and from 2 finds 2; -1 means start is out of range or nothing matched.
  if (start < 0 || start >= count) return -1;
  for (int i = start; i < count; ++i) {
    const QByteArray field = RecordText(m_Records[size_t(i)], NscVoiceRecord::kLanguage);
    if (field.contains(language.words[0]) || field.contains(language.words[1])) return i;
  }
  return -1;
}

int KLX_TTS::GetVoicesCount() {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  // -1 without an instance, so it differs from an instance with no voices (0).
  return tts ? int(tts->m_VoiceCount) : -1;
}

int KLX_TTS::GetVoiceIndex(const QString& code, int start) {
  const Language* language = LanguageOf(code);
  // An unknown code gives -2 before any lock is taken; a missing instance or no match gives -1.
  if (!language) return -2;
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  return tts ? tts->FindLanguage(*language, start) : -1;
}

int KLX_TTS::GetVoiceIndex(const QString& language, const QString& displayName) {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  if (!tts) return -1;
  QReadLocker records(&tts->m_RecordsLock);
  // Both fields must equal the arguments exactly, not as substrings.
  for (size_t i = 0; i < tts->m_Records.size(); ++i) {
    const NscVoiceRecord& r = tts->m_Records[i];
    if (QString::fromUtf8(RecordText(r, NscVoiceRecord::kLanguage)) == language &&
        QString::fromUtf8(RecordText(r, NscVoiceRecord::kDisplayName)) == displayName)
      return int(i);
  }
  return -1;
}

int KLX_TTS::GetFirstDialectVoiceIndex(const QString& language) {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  if (!tts) return -1;
  QReadLocker records(&tts->m_RecordsLock);
  for (size_t i = 0; i < tts->m_Records.size(); ++i)
    if (QString::fromUtf8(RecordText(tts->m_Records[i], NscVoiceRecord::kLanguage)) == language) return int(i);
  return -1;
}

int KLX_TTS::GetDefVoiceIndex(const QString& code) {
  const int first = GetVoiceIndex(code, 0);
  // Only for "es": when the first match has the display name tested here, the next "es" voice is
  // preferred if there is one. Matches at 2 and 5 give 5.
  if (code != QLatin1String("es") || first < 0 || GetVoiceDisplayName(first) != QLatin1String("Laia")) return first;
  const int next = GetVoiceIndex(code, first + 1);
  return next >= 0 ? next : first;
}

QString KLX_TTS::GetVoiceDisplayName(int index) {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  return tts ? tts->Field(index, NscVoiceRecord::kDisplayName) : QString();
}

QString KLX_TTS::GetVoiceLanguage(int index) {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  return tts ? tts->Field(index, NscVoiceRecord::kLanguage) : QString();
}

// Returns the same language field as GetVoiceLanguage.
QString KLX_TTS::GetVoiceDialect(int index) { return GetVoiceLanguage(index); }

QString KLX_TTS::GetVoiceFilePath(int index) {
  QReadLocker instance(&s_InstanceLock);
  const KLX_TTS* tts = m_pTTS;
  // The path answer is the record's voice-name field.
  return tts ? tts->Field(index, NscVoiceRecord::kVoiceName) : QString();
}
