/*
 * Reads an md5sum-style checksum list into KLX_MD5's fixed table and checks a folder's files
 * against it. IsEntry decides which lines name a file, both when counting and when reading.
 * KLX_MD5ListMatches walks the table, refuses any name that leaves the folder, and hashes each
 * file with KLX_MD5OfFile. KLX_UpdateCheckMD5Sum picks the folder and the list, reads it and runs
 * that match. KLX_UpdateCheckPackage also requires the program to be listed, then fills a
 * KLX_UpdatePackage whose methods allow only what the list named.
 */
#include "update/klx_md5.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "frame/klx_debuglog.h"
#include "frame/klx_filenamehandler.h"

namespace {
constexpr int kReadBlock = 64 * 1024;

QByteArray WithoutLineEnd(QByteArray line) {
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  return line;
}

// A line names a file when a digest, a blank and " ./" come in that order:
// where the blank and the path's " ./" stand, false for any other line.
bool IsEntry(const QByteArray& line, int* blank, int* separator) {
  *blank = line.indexOf(' ');
  // A line that starts with a space (no digest) or has no space at all names no file.
  if (*blank <= 0) return false;
  *separator = line.indexOf(" ./", *blank);
  return *separator >= 0;
}
}  // namespace

int KLX_MD5::KLX_MD5CountEntries(const QByteArray& text) {
  int count = 0;
  int blank = 0;
  int separator = 0;
  for (const QByteArray& line : text.split('\n'))
    if (IsEntry(line, &blank, &separator)) ++count;
  return count;
}

bool KLX_MD5::KLX_MD5ReadFile(const QString& path) {
  m_Count = 0;
  m_Whole = false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  int found = 0;
  bool whole = true;
  // Entries are gathered here first, so a refused list leaves m_Count at the 0 set above rather
  // than leaving a half-filled table.
  md5Data read[kMaxEntries];
  while (!file.atEnd()) {
    const QByteArray line = file.readLine();
    int blank = 0;
    int separator = 0;
    if (!IsEntry(line, &blank, &separator)) {
      // Only a non-blank line that is no entry clears whole; empty lines between entries leave it
      // set.
      whole = whole && line.trimmed().isEmpty();
      continue;
    }
    const QByteArray stripped = WithoutLineEnd(line);
    // The check comes before the write, so entry kMaxEntries+1 is refused instead of being written
    // past the table.
    if (found == kMaxEntries) {
      qWarning("checksum list %s names more than %d files: refused", qPrintable(path), kMaxEntries);
      return false;
    }
    read[found].checkSum = QString::fromUtf8(stripped.left(blank));
    read[found].fileName = QString::fromUtf8(stripped.mid(separator + 3));
    ++found;
  }
  for (int i = 0; i < found; ++i) m_Data[i] = read[i];
  m_Count = found;
  m_Whole = whole;
  return true;
}

bool KLX_MD5::KLX_MD5NameStaysInside(const QString& name) {
  if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QChar(0))) return false;
  // The name is split on '/', so "a/../b" and ".." fail, while "a/..b" and the empty part of
  // "a//b" pass.
  for (const QString& part : name.split(QLatin1Char('/')))
    if (part == QLatin1String("..")) return false;
  return true;
}

QString KLX_MD5::KLX_MD5GetFileName(int index) const {
  return index >= 0 && index < m_Count ? m_Data[index].fileName : QString();
}

QString KLX_MD5::KLX_MD5GetCheckSum(int index) const {
  return index >= 0 && index < m_Count ? m_Data[index].checkSum : QString();
}

bool KLX_MD5::KLX_MD5OfFile(const QString& path, QString* digest) {
  // A link may lead out of the package, a device never ends.
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isFile()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QCryptographicHash hash(QCryptographicHash::Md5);
  QByteArray block(kReadBlock, Qt::Uninitialized);
  for (;;) {
    // The file is read in 64 KiB blocks, so a large file is not held whole in memory.
    const qint64 n = file.read(block.data(), block.size());
    // A file that opens but cannot be read has no digest to compare.
    if (n < 0) return false;
    if (n == 0) break;
    hash.addData(block.constData(), int(n));
  }
  if (file.error() != QFileDevice::NoError) return false;
  *digest = QString::fromLatin1(hash.result().toHex());
  return true;
}

bool KLX_UpdateCheckMD5Sum(KLX_MD5& list, bool fromStick, unsigned char stick, QString folder,
                           const QString& listName, const QString& onlyFile) {
  QString name = listName;
  if (name.isEmpty()) {
    const KLX_FileNameHandler names;
    folder = fromStick ? names.KLX_FileNameHandlerGetUpdateUSBStickPath(stick)
                       : names.KLX_FileNameHandlerGetUpdateFilePath();
    if (folder.isEmpty()) return false;
    name = KLX_FileNameHandler::UPDATE_MD5FileName;
  } else {
    folder = KLX_FileNameHandler::KLX_FileNameHandlerCheckedPath(folder);
    if (folder.isEmpty()) return false;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  }
  // The read's answer is not needed here: an unreadable list leaves the table empty, and an empty
  // table makes the match below false.
  list.KLX_MD5ReadFile(folder + name);
  return KLX_MD5ListMatches(list, folder, name, onlyFile);
}

bool KLX_MD5ListMatches(const KLX_MD5& list, const QString& folder, const QString& listName, const QString& onlyFile) {
  bool result = false;
  for (int i = 0; i < list.KLX_MD5GetCount(); ++i) {
    const QString file = list.KLX_MD5GetFileName(i);
    // The list is never checked against itself.
    if (file == listName) continue;
    if (!onlyFile.isEmpty() && file != onlyFile) continue;
    QString digest;
    if (!KLX_MD5::KLX_MD5NameStaysInside(file) || !KLX_MD5::KLX_MD5OfFile(folder + file, &digest)) return false;
    if (digest != list.KLX_MD5GetCheckSum(i)) return false;
    result = true;
    // With onlyFile, the first matching entry settles the check; otherwise result turns true only
    // once a file was compared, so a list naming nothing but itself fails.
    if (!onlyFile.isEmpty()) return true;
  }
  return result;
}

bool KLX_UpdatePackage::Runs(const QString& script) const {
  if (Names(script)) return true;
  qWarning("%s is not in the package's checksum list: not run", qUtf8Printable(script));
  return false;
}

bool KLX_UpdatePackage::RunsAt(const QString& path) const {
  const QFileInfo script(path);
  // Only the file name is looked up in the list, so a script matches by name whichever folder
  // holds it.
  if (script.isFile()) return Runs(script.fileName());
  qCDebug(lcVornDebug, "file not found: %s", qUtf8Printable(path));
  return false;
}

QStringList KLX_UpdatePackage::Matching(const QString& filter) const {
  QStringList found;
  for (const QString& file : files)
    if (!file.contains(QLatin1Char('/')) && QDir::match(filter, file)) found << file;
  return found;
}

bool KLX_UpdateCheckPackage(KLX_MD5& list, const QString& folder, KLX_UpdatePackage* package) {
  package->files.clear();
  const QString listName = KLX_FileNameHandler::UPDATE_MD5FileName;
  // Passing a list name takes the given-folder branch, so the stick arguments go unused; on
  // failure the package's files stay cleared.
  if (!KLX_UpdateCheckMD5Sum(list, false, 0, folder, listName, QString())) return false;
  QStringList files;
  for (int i = 0; i < list.KLX_MD5GetCount(); ++i)
    if (list.KLX_MD5GetFileName(i) != listName) files << list.KLX_MD5GetFileName(i);
  if (!files.contains(KLX_FileNameHandler().KLX_FileNameHandlerGetLinuxAppFileName())) {
    qWarning("the checksum list of %s does not name the program", qUtf8Printable(folder));
    return false;
  }
  package->files = files;
  return true;
}
