/*
 * Records error codes for the whole program through the single global KLXErrorHandler. Each
 * registration time-stamps the code, updates the text and class that a dialog can read back,
 * passes the code through a short-term repeat table and appends one line to a log written by
 * m_Writer. m_Mutex guards this shared state, a second mutex guards the observer, and the klxError
 * signal is sent only after both are released. KLX_ErrorHandler_Initialize must succeed before
 * anything reaches the file; until then, and after a normal stop, codes go only to debug output.
 */
#include "frame/klx_errorhandler.h"
#include "frame/klx_debuglog.h"

#include "frame/klx_databasevalues.h"

#include <QDebug>
#include <QDir>
#include <QTextStream>

KLX_ErrorHandler KLXErrorHandler;

namespace {
constexpr unsigned kStartUp = 0x00000001;
constexpr unsigned kGoingDown = 0x00000002;
constexpr unsigned kRepeatOverflow = 0x00000003;
constexpr unsigned kErrorFoldersRemoved = 0x00042209;
constexpr unsigned kTeleFoldersRemoved = 0x00042207;
constexpr unsigned kRunappFilesRemoved = 0x0004220D;
constexpr int kTeleLogDays = 30;
constexpr int kErrorLogDays = 60;
constexpr long kMinFreeKiB = 100;
constexpr int kBufferSize = 8192;
constexpr int kPartSize = 8000;
constexpr unsigned kFirstLoggedOnlyClass = 5;

QString TwoDigits(int value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); }
}  // namespace

KLX_ErrorHandler::KLX_ErrorHandler(QObject* parent) : QObject(parent) { ClearRepeatTable(); }

KLX_ErrorHandler::~KLX_ErrorHandler() = default;

// The table must be 0–2, and neither the module nor the number byte may be 255; 0x00034907 passes,
// 0x030349FF fails on both its table and its number.
bool KLX_ErrorHandler::IsValidCode(unsigned code) {
  const unsigned table = code >> 24;
  const unsigned module = (code >> 8) & 0xFF;
  const unsigned number = code & 0xFF;
  return table <= 2 && module != 255 && number != 255;
}

QDateTime KLX_ErrorHandler::Now() const {
  return m_Clock ? m_Clock() : QDateTime::currentDateTime();
}

void KLX_ErrorHandler::ClearRepeatTable() {
  for (RepeatEntry& entry : m_Repeat) entry = RepeatEntry();
}

void KLX_ErrorHandler::RegisterError(unsigned code, QString text) {
  bool signal = false;
  {
    QMutexLocker lock(&m_Mutex);
    // An invalid code still replaces the last code and clears the line, but it sets no text or
    // class and writes no file entry.
    m_Line.clear();
    m_LastCode = code;
    if (IsValidCode(code)) {
      const unsigned cls = (code >> 16) & 0xFF;
      // Classes 0–4 update what the user is shown and raise the signal; class 5 and above are only
      // logged. For example, 0x00042209 has class 4 and shows as Hint.
      if (cls < kFirstLoggedOnlyClass) {
        static const char* const words[] = {"---", "Fatal", "Error", "Warning", "Hint"};
        m_ErrorText = m_ErrorData.KLX_ErrorDataGetTextOfCode(code);
        m_ClassWord = QString::fromLatin1(words[cls]);
        // The class keeps its bit position: 0x00034907 gives 0x00030000, not 3.
        m_ClassValue = code & 0x00FF0000u;
        signal = true;
      }
      // The clock is read once, so the repeat check and the line use the same second.
      m_Now = Now();
      m_Date = m_Now.date();
      m_Time = m_Now.time();
      // Before initialization, or after a normal stop, the code goes only to debug output and
      // never touches the repeat table.
      if (!m_Started) {
        qCDebug(lcVornDebug, "Error handler stopped or not started!");
        qDebug("\tErr: 0x%x - %s", code, text.toLatin1().constData());
      } else {
        // Reading the writer's new-part flag also resets it; the line is written whatever value it
        // returned.
        m_Writer.KLX_FileWriter_isNewFilePart();
        unsigned logged = code;
        // The repeat table may drop the code or turn it into kRepeatOverflow, so logged is what
        // reaches the file.
        if (KLX_ErrorHandler_HandleError(&logged)) {
          QTextStream line(&m_Line, QIODevice::WriteOnly);
          line.setCodec("UTF-8");
          // The line holds the code in decimal, then DD.MM.YYYY and hh:mm:ss, each after two tabs,
          // then the text if there is one, and ends in CRLF; 0x00034907 is written as 215303.
          line << logged << "\t\t" << TwoDigits(m_Date.day()) << "." << TwoDigits(m_Date.month()) << "."
               << m_Date.year() << "\t\t" << TwoDigits(m_Time.hour()) << ":" << TwoDigits(m_Time.minute())
               << ":" << TwoDigits(m_Time.second());
          if (!text.isEmpty()) line << "\t\t" << text;
          line << "\r\n";
          line.flush();
          // The line is handed over as non-final text, so the log stays open for the next
          // registration.
          m_Writer.KLX_FileWriterWritetoFile(m_Line.constData(), m_Line.size(), false);
          if (!text.isEmpty()) qDebug().noquote() << "ERR_INFO: " + text;
        }
      }
    }
  }
  {
    // Its own lock: once the observer is replaced, no call to the old one is
    // still running in another thread.
    QMutexLocker lock(&m_ObserverMutex);
    // Called for every code, valid or not and started or not, with the original code even when the
    // file gets kRepeatOverflow.
    if (m_Observer) m_Observer(code, text);
  }
  // Outside the lock: a directly connected receiver may register in turn.
  if (signal) emit klxError();
}

bool KLX_ErrorHandler::KLX_ErrorHandler_ErrorEntryOlder(int entry, int seconds) const {
  const RepeatEntry& e = m_Repeat[entry];
  const QDate date(e.year, e.month, e.day);
  if (!date.isValid() || date < m_Date) return true;
  // Within one day; "now" shifted back before midnight is earlier than any
  // time of this day, not later (no wrap).
  const int shifted = m_Time.msecsSinceStartOfDay() + seconds * 1000;
  const int stored = QTime(e.hour, e.minute, e.second, 999).msecsSinceStartOfDay();
  return shifted > stored;
}

// Decides whether a code goes to the file. A code never holds more than one slot, and a repeat is
// accepted only once its slot is older than one second as computed above, so one code is logged at
// most once every two seconds.
bool KLX_ErrorHandler::KLX_ErrorHandler_HandleError(unsigned* code) {
  int hit = -1;
  int free = -1;
  for (int i = 0; i < kRepeatEntries; ++i) {
    if (m_Repeat[i].code == 0) {
      if (free < 0) free = i;
    } else if (hit < 0 && unsigned(m_Repeat[i].code) == *code) {
      hit = i;
    }
  }

  auto store = [this](int i, unsigned value) {
    m_Repeat[i] = {int(value),           m_Time.hour(),  m_Time.minute(), m_Time.second(),
                   m_Date.year(),        m_Date.month(), m_Date.day()};
  };

  bool accept = false;
  if (*code == 0) {
    // Code 0 is the table's free mark and cannot be remembered.
    accept = true;
  } else if (hit >= 0) {
    if (KLX_ErrorHandler_ErrorEntryOlder(hit, -1)) {
      store(hit, *code);
      accept = true;
    }
  } else if (free >= 0) {
    store(free, *code);
    m_RepeatOverflow = false;
    accept = true;
  } else if (!m_RepeatOverflow) {
    *code = kRepeatOverflow;
    m_RepeatOverflow = true;
    accept = true;
  }

  // A slot whose stored second plus 3.999 s has passed is freed, so the table holds only recent
  // codes; a slot just stored carries the current time and stays.
  for (int i = 0; i < kRepeatEntries; ++i) {
    if (m_Repeat[i].code != 0 && KLX_ErrorHandler_ErrorEntryOlder(i, -3)) m_Repeat[i] = RepeatEntry();
  }
  return accept;
}

QString KLX_ErrorHandler::KLX_ErrorHandlerGetErrorText() const {
  QMutexLocker lock(&m_Mutex);
  return m_ErrorText;
}

QString KLX_ErrorHandler::KLX_ErrorClassAsString() const {
  QMutexLocker lock(&m_Mutex);
  return m_ClassWord;
}

unsigned KLX_ErrorHandler::KLX_ErrorClassAsUI() const {
  QMutexLocker lock(&m_Mutex);
  return m_ClassValue;
}

unsigned KLX_ErrorHandler::KLX_ErrorHandlerGetError() const {
  QMutexLocker lock(&m_Mutex);
  return m_LastCode;
}

// A started handler whose writer thread is running is left as it is; otherwise the repeat table
// and the removal counts start afresh.
int KLX_ErrorHandler::KLX_ErrorHandler_Initialize() {
  {
    QMutexLocker lock(&m_Mutex);
    if (m_Started && m_Writer.isRunning()) return int(KLX_Ok);
    m_Started = false;
    ClearRepeatTable();
    m_RepeatOverflow = false;
    m_TeleFoldersRemoved = 0;
    m_ErrorFoldersRemoved = 0;
    m_RunappFilesRemoved = 0;
  }
  // Without an SD card the handler stays unstarted, and codes go only to debug output.
  if (!m_Files.KLX_FileFunctionsCheckForSDCard(false)) return int(KLX_Error);

  // Telemetry folders are kept 30 days, error folders and run-app files 60; the counts of removed
  // items are read back below.
  KLX_ErrorHandlerCleanOldLogs(false, kTeleLogDays);
  KLX_ErrorHandlerCleanOldLogs(true, kErrorLogDays);

  const QString folder = m_Names.KLX_FileNameHandlerGetErrorLogFilePath();
  if (!m_Files.KLX_FileFileFunctionsCheckFolder(folder, true)) return int(KLX_Error);
  if (!m_Files.KLX_FileFunctionsGetAvailSpaceOnFolder(folder, kMinFreeKiB)) return int(KLX_Error);
  // The writer gets an 8192-byte buffer, 8000-byte parts and the cached mode, so its parts are
  // written under the mapped /tmp folder and copied to the error-log folder when it stops.
  if (m_Writer.KLX_FileWriterInitialize(kBufferSize, m_Names.KLX_FileNameHandlerGetErrorLogFileName(),
                                        folder, kPartSize, "Errors log", true) != int(KLX_Ok))
    return int(KLX_Error);
  // A writer whose thread started but could not begin a log is stopped again, so Initialize can be
  // called once more.
  if (m_Writer.KLX_FileWriterStart(QString()) != int(KLX_Ok)) {
    m_Writer.KLX_FileWriterStop();
    return int(KLX_Error);
  }

  // The counts are copied under the lock and registered after it is released, because
  // RegisterError locks m_Mutex itself.
  quint16 errorFolders, teleFolders, runappFiles;
  {
    QMutexLocker lock(&m_Mutex);
    m_Started = true;
    errorFolders = m_ErrorFoldersRemoved;
    teleFolders = m_TeleFoldersRemoved;
    runappFiles = m_RunappFilesRemoved;
  }
  // Start-up is registered only after m_Started is set, so it reaches the file; its class 0 shows
  // as "---".
  RegisterError(kStartUp, "Vorn Start-up");
  if (errorFolders)
    RegisterError(kErrorFoldersRemoved, "Error log FOLDERS removed: " + QString::number(errorFolders));
  if (teleFolders)
    RegisterError(kTeleFoldersRemoved, "Tele log FOLDERS removed: " + QString::number(teleFolders));
  if (runappFiles)
    RegisterError(kRunappFilesRemoved, "Runapp log files removed: " + QString::number(runappFiles));
  return int(KLX_Ok);
}

// A normal stop logs its line and then marks the handler unstarted, so later codes go only to
// debug output. A forced stop leaves m_Started set, and a later Initialize sets up again because
// the writer no longer runs.
int KLX_ErrorHandler::KLX_ErrorHandler_Stop(bool normal) {
  if (normal) {
    RegisterError(kGoingDown, "Vorn goes down!");
    QMutexLocker lock(&m_Mutex);
    m_Started = false;
  } else {
    RegisterError(kGoingDown, "Error logging stopped forcibly!");
  }
  return m_Writer.KLX_FileWriterStop();
}

bool KLX_ErrorHandler::KLX_ErrorHandlerIsStarted() const {
  QMutexLocker lock(&m_Mutex);
  return m_Started;
}

void KLX_ErrorHandler::KLX_ErrorHandlerSetObserver(Observer observer) {
  QMutexLocker lock(&m_ObserverMutex);
  m_Observer = std::move(observer);
}

// Handler and writer share one clock, so the time in a line agrees with the date folder and part
// names.
void KLX_ErrorHandler::KLX_ErrorHandlerSetClock(Clock clock) {
  QMutexLocker lock(&m_Mutex);
  m_Clock = clock;
  m_Writer.KLX_FileWriterSetClock(std::move(clock));
}

void KLX_ErrorHandler::KLX_ErrorHandlerCleanOldLogs(bool errorLogs, int days) {
  QDate today;
  {
    QMutexLocker lock(&m_Mutex);
    // Now reads m_Clock, which KLX_ErrorHandlerSetClock changes under this mutex.
    today = Now().date();
  }
  const QString folder = errorLogs ? m_Names.KLX_FileNameHandlerGetErrorLogFilePath()
                                   : m_Names.KLX_FileNameHandlerGetTelemetrieLogFilePath();
  if (QFileInfo(folder).isDir()) {
    const QList<QFileInfo> entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // With days 30, a folder dated 31 days before today is selected, and one dated 30 days before
    // is kept.
    const QStringList selected = getItemsToDeleteList(entries, today, days, '_');
    quint16 removed = 0;
    for (const QString& name : selected) {
      if (m_Files.KLX_FileFunctionsDeleteFolder(folder + name, false)) ++removed;
    }
    if (!selected.isEmpty()) {
      if (errorLogs)
        qDebug("  ->   error Log folder cleaning (>%d days ago)...", days);
      else
        qDebug("  ->   telemetry Log folder cleaning (>%d days ago)...", days);
      QMutexLocker lock(&m_Mutex);
      (errorLogs ? m_ErrorFoldersRemoved : m_TeleFoldersRemoved) = removed;
    }
  }
  if (!errorLogs) return;

  // Run-app files use '-' between their date fields instead of '_', and they are kept as long as
  // the error logs.
  const QString runapp = m_Names.KLX_FileNameHandlerGetRunappLogFilePath();
  if (!QFileInfo(runapp).isDir()) return;
  const QList<QFileInfo> files =
      QDir(runapp).entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Unsorted);
  const QStringList selected = getItemsToDeleteList(files, today, days, '-');
  if (selected.isEmpty()) return;
  quint16 removed = 0;
  for (const QString& name : selected) {
    if (QFile::remove(runapp + name)) ++removed;
  }
  qDebug("  ->   RunApp Log folder cleaning (>%d days ago)...", days);
  QMutexLocker lock(&m_Mutex);
  m_RunappFilesRemoved = removed;
}

// Reads a date from the first ten characters of a name: the year at 0–3, the month at 5–6 and the
// day at 8–9. A name that is too short, not numeric or not a real date gives the none sentinel.
QDate GetFileDateFromFilenameTemplate(const QString& name, char separator) {
  const QDate none(1970, 1, 1);
  if (name.size() < 10) return none;
  if (name.at(4) != QLatin1Char(separator) && name.at(7) != QLatin1Char(separator)) return none;
  bool okYear = false, okMonth = false, okDay = false;
  const int year = name.mid(0, 4).toInt(&okYear, 10);
  const int month = name.mid(5, 2).toInt(&okMonth, 10);
  const int day = name.mid(8, 2).toInt(&okDay, 10);
  const QDate date(year, month, day);
  if (!okYear || !okMonth || !okDay || !date.isValid()) return none;
  return date;
}

// Names that are too short or have no parsable date are never selected, and neither is a name
// whose parsed date equals the sentinel.
QStringList getItemsToDeleteList(const QList<QFileInfo>& entries, const QDate& today, int days,
                                 char separator) {
  const QDate none(1970, 1, 1);
  QStringList names;
  for (const QFileInfo& entry : entries) {
    const QString name = entry.fileName();
    if (name.size() <= 9) continue;
    const QDate date = GetFileDateFromFilenameTemplate(name, separator);
    if (date == none) continue;
    if (date.addDays(days) < today) names.append(name);
  }
  return names;
}
