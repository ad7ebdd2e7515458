#pragma once
// A download of the application's program against the card's reserve, the
// room a model save asks for (500 KiB), on either road: a program of
// 150 MiB whose length the list's size line and the server both announce,
// or the server alone; or the package's own program sent without a length.
// The card has room for the program and `beyond` bytes more; the list, the
// description and their folders take a few KiB of it.
#include <QtTest>

#include "update/klx_filefunctions.h"
#include "update_fixture.h"

namespace ReserveCase {
constexpr qint64 kLargeProgram = 150 << 20;
constexpr qint64 kBeyond = 200 * 1024;
constexpr qint64 kReserve = qint64(KLX_FileFunctions::kModelSaveKiB) * 1024;
enum Announced { SizeLineAndLength, LengthAlone, NoLength };

inline void Rows() {
  QTest::addColumn<int>("announced");
  QTest::addColumn<qint64>("beyond");
  QTest::addColumn<bool>("taken");
  QTest::newRow("150 MiB by its size line and length, 200 KiB beside") << int(SizeLineAndLength) << kBeyond << false;
  QTest::newRow("150 MiB by its length alone, 200 KiB beside") << int(LengthAlone) << kBeyond << false;
  QTest::newRow("150 MiB by its size line and length, the reserve and 200 KiB beside")
      << int(SizeLineAndLength) << kReserve + kBeyond << true;
  QTest::newRow("no length, the reserve less 200 KiB beside") << int(NoLength) << kReserve - kBeyond << false;
  QTest::newRow("no length, the reserve and 200 KiB beside") << int(NoLength) << kReserve + kBeyond << true;
}

// The row's program, in place of `package`'s before the server holds it.
inline void Program(CSimAppPackage* package) {
  QFETCH(int, announced);
  if (announced == NoLength) return;
  QByteArray program(int(kLargeProgram), Qt::Uninitialized);
  char* byte = program.data();
  for (int i = 0; i < program.size(); ++i) byte[i] = char((i * 13 + i / 8191) & 0xFF);
  package->program = program;
}

// The row's card and server for `program`; the program's writes are
// counted by `filling`. Answers the card's free room.
inline qint64 Prepare(FillingCard& filling, const QString& root, UpdateServerRig& server, const QByteArray& program) {
  QFETCH(int, announced);
  QFETCH(qint64, beyond);
  const qint64 room = program.size() + beyond;
  if (!SetRoomOnCard(root, room)) return -1;
  if (announced == LengthAlone) {
    const QByteArray sizeLine = "SZ:" + QByteArray::number(program.size()) + "B;\n";
    QByteArray list = ReadFile(server.AppFile("KLX32MD5fold.txt"));
    if (list.count(sizeLine) != 1 || !WriteFile(server.AppFile("KLX32MD5fold.txt"), list.replace(sizeLine, "")))
      return -1;
  }
  if (announced == NoLength) server.SetFaults({"nolength /software/KL_Vorn/KLX32LinuxApp"});
  filling.Fill(root, "KLX32LinuxApp", CardCase::kAny, false);
  return room;
}

// What a refused download wrote of the program: nothing when its length
// was announced, else no more than the card had beyond its reserve.
inline bool WroteWithinTheRoom(qint64 written, qint64 room) {
  QFETCH(int, announced);
  return announced == NoLength ? written <= room - kReserve : written == 0;
}
}  // namespace ReserveCase
