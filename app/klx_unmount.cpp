/*
 * Detaches the USB mount points /media/usb0 to /media/usb7 with a forced umount2, then runs
 * "umount -r" on /Vorn and then /app, pausing for kSettleMicroseconds after each successful USB
 * unmount and after every partition command.
 */
#include "app/klx_unmount.h"
#include "frame/klx_debuglog.h"

#include "platform/klx_commandrunner.h"
#include "platform/klx_platform.h"

#include <QByteArray>
#include <QDebug>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace {
constexpr unsigned long kSettleMicroseconds = 262143;

void UnmountPartition(const char* mountPoint) {
  // With -r, umount remounts the partition read-only when it cannot be unmounted.
  const QString command = QStringLiteral("umount -r ") + QLatin1String(mountPoint);
  if (KLX_Platform::System(command, KLX_Platform::kQuickToolMs) == 0)
    qInfo("umount -r of %s ok\n", mountPoint);
  else
    qInfo("umount -r error: %s\n", std::strerror(errno));
  // The pause follows failure as well as success.
  QThread::usleep(kSettleMicroseconds);
}
}  // namespace

void KLX_UnmountAll() {
  QThread::sleep(4);
  // The bound is inclusive, so n runs from 0 to 7, which is eight ports.
  for (int n = 0; n <= 7; ++n) {
    const QByteArray point = QByteArray("/media/usb") + QByteArray::number(n);
    if (KLX_Platform::Umount2(QString::fromLatin1(point), MNT_FORCE) == 0) {
      qInfo("umount2 %s ok", point.constData());
      QThread::usleep(kSettleMicroseconds);
    } else if (errno == EINVAL) {
      // A port without a stick: nothing was mounted there.
      qCDebug(lcVornDebug, "umount2 %s: nothing mounted", point.constData());
    } else {
      qInfo("umount2 %s error!", point.constData());
    }
  }
  UnmountPartition("/Vorn");
  UnmountPartition("/app");
}
