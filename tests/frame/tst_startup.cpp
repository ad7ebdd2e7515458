// Start-up in the program's own process: the nine bring-up steps, the QML
// context objects, the synchronisation request and message 246; and the
// switch-off that meets an install under way or an update waiting for the
// pilot.
#include <QtTest>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>

#include "frame/klx_board.h"
#include "frame/klx_databasevalues.h"
#include "frame/klx_filecalls.h"
#include "frame/klx_filenamehandler.h"
#include "frame/klx_xmlfilesaver.h"
#include "frame/klx_errorhandler.h"
#include "frame/klx_languagehandler.h"
#include "frame/klx_system.h"
#include "frame/qguitouchhandlerapplication.h"
#include "link/klx_messageids.h"
#include "sim/csimbluez.h"
#include "sim/csimboard.h"
#include "sim/csimcontrollers.h"
#include "sim/csimcontrols.h"
#include "sim/csimupdateserver.h"
#include "tasks/klx_vorntask.h"
#include "update/cupdatemanager.h"
#include "../update/update_server_rig.h"
#include "vorn_fixture.h"
#include "vorn_testroot.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <climits>

namespace {
QGuiTouchHandlerApplication* g_app = nullptr;
constexpr unsigned kStartupFailed = 0x11601;
constexpr unsigned kStartingVersion = 0x41606;
constexpr unsigned kNoCard = 0x31603;
constexpr unsigned kCardTooSmall = 0x31608;
constexpr unsigned kGpioCannotOpen = 0x11901;
constexpr unsigned kPowerPinLow = 0x11909;
constexpr unsigned kNoTimezones = 0x22814;
constexpr unsigned kStateFileSkipped = 0x228A5;
constexpr unsigned kInstallStarted = 0x33620;
constexpr unsigned kStickInstallStarted = 0x33621;
constexpr unsigned kPartsInUse = 0x21609;
constexpr unsigned kStepNotEnded = 0x21907;
// Every stop's wait for a thread.
constexpr qint64 kStopWaitMs = 3000;
// A voice deletion's third parameter from the voice screen: speech pauses
// while the folder goes and goes on after.
constexpr int kSpeechPaused = -2;
// Longer than any real wait of a case: only a hang takes it.
constexpr int kHangMs = 60000;
// A fresh card has no current model: the start-up load finds no file to read.

struct Started {
  VornTestRoot root;
  CSimBoard board;
  std::unique_ptr<CSimControllers> controllers;
  VornErrorWatch errors;
  QQmlApplicationEngine engine;
  int result = 0;

  // The button thread waits on it: no sample is taken unless a case steps it.
  KLX_ManualClock clock;
  // The battery thread's, never stepped: it sends no brightness here.
  KLX_ManualClock batteryClock;
  KLX_System system;

  Started(CSimBoard::Variant variant, qint64 cardBytes = 8LL << 30, bool gpio = true) : board(root.Path(), variant) {
    Board::Free();
    board.Prepare(cardBytes);
    if (!gpio) QDir(root.Path() + "/sys/class/gpio").removeRecursively();
    system.OnOffHandler().KLX_OnOffHandlerSetClock(&clock);
    system.BatteryHandler().KLX_BatteryHandlerSetClock(&batteryClock);
    // This board has no time-zone list, so the settings files of a fresh card
    // are not read; the program's own runs check a quiet first start.
    errors.Expect({kNoTimezones, kStateFileSkipped});
    // The controllers listen before the program opens its bus.
    controllers.reset(new CSimControllers(root.Path()));
    controllers->SetStreaming(false);
    controllers->Serve(root.Path() + "/run/can0");
  }
  int Start() { return result = system.KLX_SystemStart(&engine, g_app); }
  ~Started() {
    system.KLX_SystemBringDownOnOffHandler();
    system.KLX_SystemStop(1);
    system.KLX_SystemFree();
  }
  // What reached the controllers before a marker sent now, which no
  // controller answers (an empty radio-test bandwidth): the sender keeps the
  // order, so all sent before it has arrived with it. None when it did not
  // come.
  QList<CSimMessage> Sent() {
    const int before = controllers->Received(KLX_MSG_RADIO_TEST_BANDWIDTH);
    if (system.Protocol().KLX_ProtocolSendMessage(0, nullptr, KLX_MSG_RADIO_TEST_BANDWIDTH, KLX_NODE_APPLICATION) !=
            KLX_Ok ||
        !QTest::qWaitFor([&] { return controllers->Received(KLX_MSG_RADIO_TEST_BANDWIDTH) > before; }, kVornHangMs))
      return {};
    QList<CSimMessage> sent;
    for (const CSimMessage& m : controllers->ReceivedMessages())
      if (m.id != KLX_MSG_RADIO_TEST_BANDWIDTH) sent << m;
    return sent;
  }
};
// The model checksum requests that reached the transceiver controller
// (fast start's at the switch-off).
int ChecksumRequests(Started& s) {
  int requests = 0;
  for (const CSimMessage& m : s.controllers->ReceivedMessages())
    requests += m.id == SimLoader && m.data.size() > 1 && m.data.at(1) == char(SimLoaderChecksum) ? 1 : 0;
  return requests;
}

// Lays the model "Demo" down as the current model, as `vorn-sim prepare
// --model-demo` does, with its trims at rest.
bool LayDownDemo(const QString& root) {
  QFile demo(QStringLiteral(":/factory/Demo.xml"));
  return demo.open(QIODevice::ReadOnly) && WriteFile(root + "/Vorn/Model/Plane/Demo.xml", demo.readAll()) &&
         WriteFile(root + "/Vorn/Vornstate/Vornstate.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vornstate version=\"1.0\">\n    <VORNSTATE>\n"
                   "        <Modelname>Demo</Modelname>\n        <ModelTyp>1</ModelTyp>\n"
                   "        <ModelStoredInTC>0</ModelStoredInTC>\n    </VORNSTATE>\n</vornstate>\n");
}

// The first trim's value in the model file (none: INT_MIN).
int FileTrim(const QString& root) {
  static const QRegularExpression trim("<TrimValue>(-?\\d+)</TrimValue>");
  const QRegularExpressionMatch match = trim.match(QString::fromUtf8(ReadFile(root + "/Vorn/Model/Plane/Demo.xml")));
  return match.hasMatch() ? match.captured(1).toInt() : INT_MIN;
}

// Begins an install from USB stick 1 on `road`: the application install of
// the update manager ("manager", the pilot's yes given) or of the package
// update task in the task engine ("task"), that task's voice install
// ("voice", started as the voice screen starts it) or its deletion of the
// voice "anna" ("deletion", as the voice screen's "Delete" starts it).
bool BeginInstall(Started& s, const QString& road, const CSimAppPackage& package) {
  const QString stick = s.root.Path() + "/media/usb0";
  if (!s.board.SetUsbStickInserted(0, true)) return false;
  if (road == "manager") {
    CUpdateManager& manager = s.system.UpdateManager();
    QSignalSpy decisions(&manager, &CUpdateManager::sigUserDecisionRequired);
    if (!CSimUpdateServer::WriteFiles(stick, package.ServerFiles()) || !manager.beginAppUpdate(CUpdateManager::Src_USB) ||
        !QTest::qWaitFor([&] { return !decisions.isEmpty(); }, kHangMs) ||
        decisions.first().at(0).toInt() != CUpdateManager::UD_ReadyToInstall)
      return false;
    manager.resume(CUpdateManager::UD_ReadyToInstall);
    return true;
  }
  KLX_DataBaseManager& db = s.system.Database();
  db.KLX_DataBaseManagerGetSetSystemProperties_Akku1Percent(80, AtomicDirSet);
  db.KLX_DataBaseManagerGetSetSystemProperties_Akku2Percent(80, AtomicDirSet);
  const int none = KLX_VornTask::KLX_TASK_PARA_NONE;
  if (road == "deletion") {
    const KLX_FileNameHandler names;
    return WriteFile(names.KLX_FileNameHandlerGetVoicePackagesFilePath() + "anna.zip", "anna's pack") &&
           WriteFile(names.KLX_FileNameHandlerGetVornSoundVoiceFolderPath() + "anna/data/anna.inf", "anna") &&
           s.system.GuiCommandHandler().KLX_GuiCommandHandlerDoTask(
               KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE, KLX_VornTask::KLX_TASK_PARA_UPDATE_USB,
               KLX_VornTask::KLX_UNINSTALL_VOICEPACKS, kSpeechPaused, 0, none, none, "anna", "", "") > KLX_Error;
  }
  if (road == "voice")
    return CSimUpdateServer::WriteFiles(stick, {{"Voices/anna.zip", CSimUpdateServer::VoicePack("anna", "de", "Anna", "de")}}) &&
           s.system.GuiCommandHandler().KLX_GuiCommandHandlerDoTask(
               KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE, KLX_VornTask::KLX_TASK_PARA_UPDATE_USB,
               KLX_VornTask::KLX_LOAD_VOICEPACKS, 0, 0, none, none, "", "", "") > KLX_Error;
  Task_Data_T t;
  t.task = KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE;
  t.paraint1 = KLX_VornTask::KLX_TASK_PARA_UPDATE_USB;
  t.paraint2 = KLX_VornTask::KLX_UPDATE_SELF;
  t.paraint3 = 0;
  t.paraint4 = 0;
  t.timeout = 900000;
  return CSimUpdateServer::WriteFiles(stick, package.Files()) &&
         s.system.VornHandler().KLX_VornHandlerQueueProcessTask(t) == KLX_Ok;
}

// Holds an install's copy of a file at its first piece, or a voice's
// deletion at the removal of its pack, until let go: a switch-off comes
// while it is under way. Made before the system, so that it outlives the
// install's thread.
class CopyHeld : public KLX_FileCalls {
 public:
  ~CopyHeld() override {
    LetGo();
    KLX_FileCalls::Set(nullptr);
  }
  // The copy whose staged file's path begins with `staged`.
  void Hold(const QString& staged) {
    m_Staged = staged;
    KLX_FileCalls::Set(this);
  }
  // The removal of `path`.
  void HoldRemoval(const QString& path) {
    m_Removed = path;
    KLX_FileCalls::Set(this);
  }
  bool Write(int fd, const char* data, qint64 size) override {
    const QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
    if (!m_Staged.isEmpty() && path.startsWith(m_Staged)) Wait();
    return KLX_FileCalls::Write(fd, data, size);
  }
  bool Remove(const QString& path) override {
    if (!m_Removed.isEmpty() && path == m_Removed) Wait();
    return KLX_FileCalls::Remove(path);
  }
  bool Held() { return m_Held.tryAcquire(1, kHangMs); }
  void LetGo() { m_Go.release(); }

 private:
  // The first call held waits until let go.
  void Wait() {
    if (m_Seen.exchange(true)) return;
    m_Held.release();
    m_Go.tryAcquire(1, kHangMs);
  }
  QString m_Staged;
  QString m_Removed;
  std::atomic<bool> m_Seen{false};
  QSemaphore m_Held;
  QSemaphore m_Go;
};

// Holds an install's script on a pipe until it is ended or let go: the
// package's prolog, or for voice packs unzip (a wrapper found first on
// PATH that waits before it unpacks).
class ScriptHeld {
 public:
  explicit ScriptHeld(const QString& root)
      : m_Began(root + "/run/script-began"), m_Fifo(QFile::encodeName(root + "/run/script-waits")),
        m_Path(qgetenv("PATH")), m_Unzip(root + "/bin/unzip") {}
  ~ScriptHeld() {
    LetGo();
    qputenv("PATH", m_Path);
  }
  // The package's prolog, which waits.
  bool Prolog(CSimAppPackage* package) {
    package->prolog = QStringLiteral("#!/bin/sh\n: > '%1'\nread line < '%2'\n").arg(m_Began, QFile::decodeName(m_Fifo)).toUtf8();
    return ::mkfifo(m_Fifo.constData(), 0600) == 0;
  }
  // unzip, which waits before it unpacks.
  bool Unzip() {
    const QString unzip = QStandardPaths::findExecutable("unzip");
    if (unzip.isEmpty() || ::mkfifo(m_Fifo.constData(), 0600) != 0 ||
        !WriteFile(m_Unzip, QStringLiteral("#!/bin/sh\n: > '%1'\nread line < '%2'\nexec '%3' \"$@\"\n")
                                .arg(m_Began, QFile::decodeName(m_Fifo), unzip)
                                .toUtf8()) ||
        !QFile::setPermissions(m_Unzip, QFile::permissions(m_Unzip) | QFileDevice::ExeOwner))
      return false;
    qputenv("PATH", QFile::encodeName(QFileInfo(m_Unzip).absolutePath()) + ':' + m_Path);
    return true;
  }
  bool Began() { return QTest::qWaitFor([&] { return QFileInfo::exists(m_Began); }, kHangMs); }
  // A script still waiting goes on.
  void LetGo() {
    const int writer = ::open(m_Fifo.constData(), O_WRONLY | O_NONBLOCK);
    if (writer < 0) return;
    const ssize_t written = ::write(writer, "go\n", 3);
    ::close(writer);
    Q_UNUSED(written);
  }

 private:
  const QString m_Began;
  const QByteArray m_Fifo;
  const QByteArray m_Path;
  const QString m_Unzip;
};

// Begins an install on `road` and holds it at `step` ("copy", "removal" or
// "script").
bool BeginHeldInstall(Started& s, const QString& road, const QString& step, CopyHeld& copy, ScriptHeld& script) {
  CSimAppPackage package;
  package.program = "the new program";
  const KLX_FileNameHandler names;
  bool held = true;
  if (step == "copy")
    copy.Hold(road == "voice" ? names.KLX_FileNameHandlerGetVoicePackagesFilePath() + "anna.zip"
                              : names.KLX_FileNameHandlerGetLinuxAppPath() + ".KLX32LinuxApp.new");
  else if (step == "removal")
    copy.HoldRemoval(names.KLX_FileNameHandlerGetVoicePackagesFilePath() + "anna.zip");
  else
    held = road == "voice" ? script.Unzip() : script.Prolog(&package);
  return held && BeginInstall(s, road, package) && (step == "script" ? script.Began() : copy.Held());
}

// A thread waits on `clock` now: one woken that has not left it yet no
// longer counts.
bool Waiting(KLX_ManualClock& clock) { return clock.KLX_ManualClockAwaitWaiters(1, 0); }

// The switch-off as the power button makes it: the button thread's own
// steps (the switch-off asked for, the save, then the stop and the way
// down), each of its samples let pass on its clock once it waits for it:
// the first, whose end saves, at once; a later one only once the system
// turns off. A switch-off that waits for an answer which cannot come hangs
// here, where the button thread would wait 900 samples (90 s) on the board.
class SwitchOff {
 public:
  explicit SwitchOff(Started& s) : m_S(s) {
    m_Time.start();
    s.system.KLX_SystemRequestSwitchOff();
  }
  // The button thread has ended: the transmitter switched off.
  bool Done() { return Step(false); }
  // The same for a switch-off that hangs: every sample passes.
  bool Forced() { return Step(true); }
  // Real time from the request to the end.
  qint64 Ms() const { return m_Ms; }
  // The samples the button thread waited for on its clock.
  int Samples() const { return m_Samples; }

 private:
  bool Step(bool any) {
    if (Waiting(m_S.clock) && (any || m_Samples == 0 || m_S.system.KLX_SystemIsTurningOff())) {
      m_S.clock.KLX_ManualClockAdvance(KLX_OnOffHandler::kHeldSampleMs);
      ++m_Samples;
    }
    if (!m_S.system.OnOffHandler().isFinished()) return false;
    if (m_Ms < 0) m_Ms = m_Time.elapsed();
    return true;
  }
  Started& m_S;
  QElapsedTimer m_Time;
  qint64 m_Ms = -1;
  int m_Samples = 0;
};
}  // namespace

class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  // The private bus first: Qt D-Bus keeps the system bus it finds first.
  void initTestCase() { QVERIFY(!CSimBluez::BusAddress().isEmpty()); }
  void startsOnEitherBoard_data() {
    QTest::addColumn<int>("variant");
    QTest::newRow("larger board") << int(CSimBoard::Vorn);
    QTest::newRow("smaller board") << int(CSimBoard::Fenk);
  }
  void startsOnEitherBoard() {
    QFETCH(int, variant);
    const bool vorn = variant == CSimBoard::Vorn;
    Started s(static_cast<CSimBoard::Variant>(variant));
    QCOMPARE(s.Start(), KLX_Ok);
    QCOMPARE(Board::m_Instance->IsVorn(), vorn);
    QCOMPARE(KLX_DataBaseManager::m_MySelf, &s.system.Database());

    // The context objects, each the object that owns it.
    QQmlContext* ctx = s.engine.rootContext();
    const QList<QPair<const char*, QObject*>> objects = {
        {"TouchHandler", g_app},
        {"Database", &s.system.Database()},
        {"RuntimeDatabase", &s.system.RuntimeDatabase()},
        {"Language", &KLXlanguageHandler},
        {"VornTasks", &s.system.VornHandler()},
        {"Command", &s.system.GuiCommandHandler()},
        {"ErrorHndlr", &KLXErrorHandler},
        {"Battery", &s.system.BatteryHandler()},
        {"TTSList", s.system.Database().KLX_TTSListPtr()},
        {"Headup", s.system.Database().KLX_HeadupPtr()},
        {"TimersAlarms", s.system.RuntimeDatabase().KLX_RuntimeDatabaseManagerGetRuntimeCalcPtr()},
        {"BTConnection", s.system.Database().KLX_DatabaseManagerBTConnPointer()},
        {"AudioHandler", s.system.Database().KLX_DatabaseManagerAudioHandlerPointer()},
        {"WlanConnection", s.system.Database().KLX_DatabaseManagerWlanConnPointer()},
        {"TeacherPupil", s.system.Database().KLX_DatabaseManagerTutorPupilPointer()},
        {"XMLFileSaver", s.system.Database().KLX_DatabaseManagerXMLFileSaverPtr()},
        {"System", &s.system},
    };
    for (const auto& o : objects) {
      QVERIFY2(o.second, o.first);
      QCOMPARE(ctx->contextProperty(o.first).value<QObject*>(), o.second);
    }
    QVERIFY(ctx->contextProperty("VornKeyboard").value<QObject*>());
    QVERIFY(ctx->contextProperty("UpdateManager").value<QObject*>());
    for (const char* flag : {"DEBUG_MODE_QML", "QML_LOGGING", "QML_TIME_ELAPSE", "QML_FASTSTART"}) {
      QVERIFY(ctx->contextProperty(flag).isValid());
      QCOMPARE(ctx->contextProperty(flag).toBool(), false);
    }
    QVERIFY(qmlTypeId("DBValues", 1, 0, "DatabaseValue") >= 0);
    QVERIFY(qmlTypeId("GuiData", 1, 0, "GuiCmdData") >= 0);
    QVERIFY(qmlTypeId("UpdateManager", 1, 0, "CUpdateManager") >= 0);
    QVERIFY(qmlTypeId("FileManagerBackend", 1, 0, "FileManager") >= 0);

    // The synchronisation with the controllers runs and the start-up chain
    // reaches its end; message 246 with one zero byte follows the start-up.
    QTRY_COMPARE(s.system.Database().KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet),
                 int(KLX_VornTask::KLX_PHASE_SYSTEM_UP));
    for (int request : {SimRequestTransceiverSync, SimRequestStickSync, SimRequestDirections})
      QCOMPARE(s.controllers->Received(request), 1);
    QList<CSimMessage> done;
    for (const CSimMessage& m : s.Sent())
      if (m.id == SimRadioTestGain) done << m;
    QCOMPARE(done.size(), 1);
    QCOMPARE(done[0].node, 3);
    QCOMPARE(done[0].data, QByteArray(1, '\0'));

    QVERIFY(s.system.Protocol().KLX_ProtocolIsProcessing());
    QVERIFY(s.system.VornHandler().KLX_VornHandlerIsProcessing());
    QVERIFY(s.system.GuiCommandHandler().KLX_GuiCommandHandlerIsProcessing());
    QVERIFY(s.system.BatteryHandler().KLX_BaseClassThreadIsProcessing());
    QVERIFY(g_app->QGuiTouchHandlerApplicationTimersStarted());
    // The GPS receiver is on the larger board only.
    QCOMPARE(s.system.GPSHandler().KLX_GPSHandlerIsInitialized(), vorn);
    QVERIFY(s.errors.Reports().contains(qMakePair(kStartingVersion, QString("starting version 3.90"))));
    QVERIFY(!s.errors.Has(kNoCard));
  }

  void bluetoothOnlyOnTheLargerBoard() {
    for (auto variant : {CSimBoard::Vorn, CSimBoard::Fenk}) {
      // The scripted BlueZ on the process's private bus (started before any
      // facade of this program looked for its system bus).
      CSimBluez bluez;
      QVERIFY(bluez.Ok());
      Started s(variant);
      // Bluetooth was on at the last switch-off; the card's settings say so.
      QFile settings(s.root.Path() + "/Vorn/System/System.xml");
      QVERIFY(settings.open(QIODevice::WriteOnly));
      settings.write("<systemfile version=\"1.0\"><SYSTEM><BTPowerStatus>1</BTPowerStatus></SYSTEM></systemfile>");
      settings.close();
      QCOMPARE(s.Start(), KLX_Ok);
      QCOMPARE(bluez.Powered(), variant == CSimBoard::Vorn);
    }
  }

  void powerLowAtStartStartsNothing() {
    Started s(CSimBoard::Vorn);
    s.errors.Expect(kPowerPinLow);
    s.board.SetPowerButtonPressed(true);
    QCOMPARE(s.Start(), KLX_Error);
    QVERIFY(s.errors.Reports().contains(qMakePair(kPowerPinLow, QString("Power pin is LOW!"))));
    // Everything is initialised and the timers run, but nothing is started.
    QVERIFY(s.system.Database().KLX_DataBaseManagerIsInitialized());
    QVERIFY(g_app->QGuiTouchHandlerApplicationTimersStarted());
    QVERIFY(!s.system.Protocol().KLX_ProtocolIsProcessing());
    QVERIFY(!s.system.VornHandler().KLX_VornHandlerIsProcessing());
    Task_Data_T task;
    QVERIFY(!s.system.VornHandler().KLX_VornHandlerTakeTask(&task));
    QCOMPARE(s.system.Database().KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet), 0);
    // Message 246 follows the start-up either way.
    const QList<CSimMessage> sent = s.Sent();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.last().id, 246);
    QVERIFY(!s.errors.Has(kNoCard));
  }

  void failedBringUpStopsTheChain() {
    // Without the GPIO lines the power-button step fails: the database step
    // after it is never run and message 246 is not sent.
    Started s(CSimBoard::Vorn, 8LL << 30, false);
    s.errors.Expect({kStartupFailed, kGpioCannotOpen});
    QCOMPARE(s.Start(), KLX_Error);
    QVERIFY(s.errors.Reports().contains(qMakePair(kStartupFailed, QString("startup gone wrong"))));
    QVERIFY(!s.system.Database().KLX_DataBaseManagerIsInitialized());
    QVERIFY(!s.system.GPSHandler().KLX_GPSHandlerIsInitialized());
    // The message layer never came up: nothing reached the controllers and
    // nothing is on its way (no waiting for what cannot come).
    QVERIFY(!s.system.Protocol().KLX_ProtocolIsProcessing());
    QVERIFY(!s.system.Protocol().KLX_ProtocolCheckForFurtherMessageToSend());
    QVERIFY(s.controllers->ReceivedMessages().isEmpty());
    QVERIFY(!s.errors.Has(kStartingVersion));
  }

  void missingCardIsAWarningAndSignalled() {
    Started s(CSimBoard::Vorn, 0);
    s.errors.Expect(kNoCard);
    // Emitted by the button thread, counted in this one.
    int noCard = 0;
    QObject counter;
    connect(&s.system, &KLX_System::noSDcardDetected, &counter, [&noCard] { ++noCard; }, Qt::QueuedConnection);
    QCOMPARE(s.Start(), KLX_Ok);
    QVERIFY(s.errors.Reports().contains(qMakePair(kNoCard, QString("no SD card inserted"))));
    QVERIFY(!s.system.KLX_SystemSDCardTooSmall());
    // Each round of the button thread: the first after 3002 ms, then every 1002 ms.
    QVERIFY(s.clock.KLX_ManualClockRun(KLX_OnOffHandler::kFirstSampleMs + 2 * KLX_OnOffHandler::kIdleSampleMs));
    QCoreApplication::processEvents();
    QCOMPARE(noCard, 3);
  }

  // A card under 256 MiB counts as none (one sold as "256 MB" holds
  // 256,000,000 bytes), but is reported as there and too small.
  void smallOrForeignCardCountsAsMissing_data() {
    QTest::addColumn<qint64>("cardBytes");
    QTest::newRow("100 MiB") << qint64(100LL * 1024 * 1024);
    QTest::newRow("sold as 256 MB") << qint64(256000000);
  }
  void smallOrForeignCardCountsAsMissing() {
    QFETCH(qint64, cardBytes);
    Started s(CSimBoard::Vorn, cardBytes);
    s.errors.Expect(kCardTooSmall);
    int noCard = 0;
    QObject counter;
    connect(&s.system, &KLX_System::noSDcardDetected, &counter, [&noCard] { ++noCard; }, Qt::QueuedConnection);
    QCOMPARE(s.Start(), KLX_Ok);
    QVERIFY(s.errors.Reports().contains(qMakePair(kCardTooSmall, QString("SD card smaller than 256 MiB"))));
    QVERIFY(!s.errors.Has(kNoCard));
    QVERIFY(s.system.KLX_SystemSDCardTooSmall());
    QVERIFY(s.clock.KLX_ManualClockRun(KLX_OnOffHandler::kFirstSampleMs));
    QCoreApplication::processEvents();
    QCOMPARE(noCard, 1);
  }

  // The card named too small at the start is not named again for the
  // program's own state, which it writes after every start: the pilot is
  // told only of a change he made that the card could not take, a setting
  // or the model he chose (in words of its own). The same on a card that is
  // full.
  void onlyThePilotsChangesAreTold_data() {
    QTest::addColumn<qint64>("cardBytes");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("told");
    QTest::addColumn<QList<int>>("chosen");
    const qint64 small = 256000000;
    const int tooSmall = KLX_DatabaseValues::ModelSaveFailure_CardTooSmall;
    const int full = KLX_DatabaseValues::ModelSaveFailure_CardFull;
    const QList<int> none;
    QTest::newRow("too small, nothing changed") << small << QString() << none << none;
    QTest::newRow("too small, a setting changed") << small << "setting" << QList<int>{tooSmall} << none;
    QTest::newRow("too small, another model") << small << "model" << none << QList<int>{tooSmall};
    QTest::newRow("full, nothing changed") << qint64(0) << QString() << none << none;
    QTest::newRow("full, another model") << qint64(0) << "model" << none << QList<int>{full};
  }
  void onlyThePilotsChangesAreTold() {
    QFETCH(qint64, cardBytes);
    QFETCH(QString, change);
    QFETCH(QList<int>, told);
    QFETCH(QList<int>, chosen);
    Started s(CSimBoard::Vorn, cardBytes > 0 ? cardBytes : 8LL << 30);
    s.errors.Expect({kCardTooSmall, 0x22819, 0x22806, 0x22809, 0x31308, 0x31309});
    KLX_DataBaseManager& db = s.system.Database();
    KLX_XMLFileSaver* saver = db.KLX_DatabaseManagerXMLFileSaverPtr();
    QList<int> reasons;
    QObject receiver;
    connect(saver, &KLX_XMLFileSaver::settingsSaveFailed, &receiver, [&](int reason) { reasons << reason; },
            Qt::QueuedConnection);
    QList<int> choices;
    connect(saver, &KLX_XMLFileSaver::modelChoiceSaveFailed, &receiver, [&](int reason) { choices << reason; },
            Qt::QueuedConnection);
    QCOMPARE(s.Start(), KLX_Ok);
    QTRY_COMPARE_WITH_TIMEOUT(db.KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet),
                              int(KLX_VornTask::KLX_PHASE_SYSTEM_UP), 60000);
    if (cardBytes == 0) {
      // A card of 8 GiB that holds nearly all of it.
      const QString filler = s.root.Path() + "/Vorn/filler.bin";
      QVERIFY(WriteFile(filler, QByteArray()) && QFile::resize(filler, 300LL << 20));
      QVERIFY(SetCardFree(s.root.Path(), 0));
    }
    // What the start leaves for the saver: the program's own state.
    QVERIFY(db.KLX_DataBaseManagerGetVornModifyFlag());
    if (change == "setting") db.KLX_DataBaseManagerGetSetSystemPropertiesGetSet_IntroVideo(1, AtomicDirSet, true);
    if (change == "model") db.KLX_DataBaseManagerVornPropertiesGetSet_ModelName("Glider", AtomicDirSet, true);
    const int passes = saver->KLX_XMLFileSaverPasses();
    saver->KLX_XMLFileSaverSavingFiles(false, false);
    QVERIFY(QTest::qWaitFor([&] { return saver->KLX_XMLFileSaverPasses() > passes; }, 60000));
    QVERIFY(db.KLX_DataBaseManagerGetVornModifyFlag());
    QTRY_COMPARE(reasons, told);
    QTRY_COMPARE(choices, chosen);
    QCoreApplication::processEvents();
    QCOMPARE(reasons, told);
    QCOMPARE(choices, chosen);
  }

  // What writes cut short left staged beside their files goes at the start:
  // in the application folder (as this version stages an install's files
  // and as earlier ones did), and in the card's folders the program writes
  // whole files into. A file of the pilot's stays, whatever its name.
  void theStartRemovesWhatCutWritesLeft() {
    Started s(CSimBoard::Vorn);
    const QString app = s.root.Path() + "/app/";
    const QString card = s.root.Path() + "/Vorn/";
    const QStringList staged{app + ".KLX32LinuxApp.new.~vnOHPslW",
                             app + ".KLX32LinuxApp.new.OHPslW",
                             app + ".KLX32_de.qm.new",
                             card + "Model/Plane/Glider.xml.~vnAbCdEf",
                             card + "Model/Plane/Backup/Glider_101010_010221.xml.~vnAbCdEf",
                             card + "Model/My Folder/Backup/Glider_101010_010221.xml.~vnAbCdEf",
                             card + "Update/Pkgs/anna.zip.~vnAbCdEf",
                             card + "Update/KLX32LinuxApp.~vnAbCdEf",
                             card + "Vornstate/Vornstate.xml.~vnAbCdEf"};
    const QStringList pilots{card + "Model/Plane/x", card + "Model/Plane/x.AbCdEf", card + "Model/Plane/x.~vn",
                             card + "Update/Pkgs/anna.zip.AbCdEf", card + "Model/Plane/Glider.xml.backup",
                             card + "System/System.xml.old001", card + "Vornstate/Vornstate.xml.backup"};
    for (const QString& file : staged + pilots) QVERIFY(WriteFile(file, "left"));
    QCOMPARE(s.Start(), KLX_Ok);
    for (const QString& file : staged) QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    for (const QString& file : pilots) QVERIFY2(QFileInfo::exists(file), qPrintable(file));
  }

  void stopFromQmlKeepsTheDatabase() {
    Started s(CSimBoard::Fenk);
    QCOMPARE(s.Start(), KLX_Ok);
    QVERIFY(QMetaObject::invokeMethod(&s.system, "KLX_SystemStop"));
    QVERIFY(s.system.Database().KLX_DatabaseManagerTutorPupilPointer());
    s.system.KLX_SystemStop(1);
    QVERIFY(!s.system.Database().KLX_DatabaseManagerTutorPupilPointer());
  }

  // A switch-off while an install copies (the program, a voice pack) or
  // runs its script (the package's prolog, unzip for a voice pack), on each
  // road: the update manager's application install, the package update
  // task's in the task engine and its voice install, the pilot's trim moved
  // meanwhile under the locked screen. The switch-off asks the install to
  // stop before anything else (a script is ended) and waits for it once, no
  // longer than for any thread, 3000 ms on its clock: it stops at its next
  // step, gives back what it held from the saver, and the last save writes
  // the trim. An install held beyond that one wait keeps the database and
  // the board descriptor it reads (the error log says so) while the
  // switch-off goes on; once let go it stops at its next step. Each way the
  // old program and the old voices stay, with nothing pending. A trim moved
  // just before the install began, which the install took from the saver
  // with its start, is told the same way when the install is held.
  void aSwitchOffDuringAnInstall_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("before");  // the trim moved before the install began
    for (const char* road : {"manager", "task", "voice"}) {
      QTest::addRow("%s: copy, stopped at its next piece", road) << road << "copy" << false << false;
      QTest::addRow("%s: copy, held beyond the wait", road) << road << "copy" << true << false;
      QTest::addRow("%s: copy, held beyond the wait, the trim moved before", road) << road << "copy" << true << true;
      QTest::addRow("%s: script, ended", road) << road << "script" << false << false;
    }
  }
  void aSwitchOffDuringAnInstall() {
    QFETCH(QString, road);
    QFETCH(QString, step);
    QFETCH(bool, held);
    QFETCH(bool, before);
    if (road == "voice" && step == "script" && QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("needs unzip");
    CopyHeld copy;
    // The stop's waits are on it; it outlives the system.
    KLX_ManualClock stopClock;
    // The saver's period until the switch-off: no pass saves the trim
    // before the install takes it.
    KLX_ManualClock saverClock;
    Started s(CSimBoard::Vorn);
    ScriptHeld script(s.root.Path());
    // The install holds the runtime read-outs and gives them back as it ends.
    s.errors.Expect({kInstallStarted, kStickInstallStarted, kPartsInUse, kStepNotEnded, 0x33901, 0x33902});
    QVERIFY(LayDownDemo(s.root.Path()));
    const int trim = FileTrim(s.root.Path());
    QCOMPARE(s.Start(), KLX_Ok);
    KLX_DataBaseManager& db = s.system.Database();
    QTRY_COMPARE(db.KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet), int(KLX_VornTask::KLX_PHASE_SYSTEM_UP));
    if (road == "manager")
      s.system.UpdateManager().setClock(&stopClock);
    else
      s.system.VornHandler().KLX_VornHandlerSetClock(&stopClock);
    const KLX_FileNameHandler names;
    const QString app = names.KLX_FileNameHandlerGetLinuxAppPath();
    QVERIFY(WriteFile(app + "KLX32LinuxApp", "the old program"));
    KLX_XMLFileSaver* saver = db.KLX_DatabaseManagerXMLFileSaverPtr();
    if (before) saver->KLX_XMLFileSaverSetClock(&saverClock);
    // The trims reach the program as the transceiver reports them.
    const auto moveTrim = [&] {
      s.controllers->SetStreaming(true);
      return s.controllers->ClickTrim(0, 1) && QTest::qWaitFor([&] {
        return db.KLX_DataBaseManagerTrimGetSetTrimValue(0, 0, 0, AtomicDirGet) == trim + CSimControls::kTrimStep;
      }, kHangMs);
    };
    if (before) QVERIFY(moveTrim());
    QVERIFY(BeginHeldInstall(s, road, step, copy, script));
    if (!before) QVERIFY(moveTrim());
    if (before) saver->KLX_XMLFileSaverSetClock(nullptr);

    QSignalSpy modelTold(db.KLX_DatabaseManagerXMLFileSaverPtr(), &KLX_XMLFileSaver::modelSaveFailed);
    bool ended = false;
    int waits = 0;
    int samples = 0;
    {
      SwitchOff off(s);
      // The switch-off waits for the install it asked to stop.
      ended = QTest::qWaitFor([&] {
        if (Waiting(stopClock)) {
          // Held, the one wait for it runs out.
          if (held && ++waits <= 2) stopClock.KLX_ManualClockAdvance(kStopWaitMs);
          if (!held && step == "copy") copy.LetGo();
        }
        return off.Done();
      }, kHangMs);
      // A switch-off that hangs is let go, and the case fails.
      if (!ended) {
        script.LetGo();
        copy.LetGo();
        (void)QTest::qWaitFor([&] {
          if (Waiting(stopClock)) stopClock.KLX_ManualClockAdvance(kStopWaitMs);
          return off.Forced();
        }, kHangMs);
      }
      samples = off.Samples();
    }
    QVERIFY(ended);
    QCOMPARE(waits, held ? 1 : 0);
    QCOMPARE(samples, 2);
    s.system.KLX_SystemFree();
    const bool inUse = s.system.KLX_SystemPartsInUse();
    const bool kept = db.KLX_DatabaseManagerTutorPupilPointer() != nullptr;
    const bool boardKept = Board::IsInitialized();
    const bool told = s.errors.Has(kPartsInUse);
    script.LetGo();
    copy.LetGo();
    QVERIFY(QTest::qWaitFor([&] { return !s.system.KLX_SystemPartsInUse(); }, kHangMs));
    QCOMPARE(inUse, held);
    QCOMPARE(kept, held);
    QCOMPARE(boardKept, held);
    QCOMPARE(told, held);
    // What the install held from the saver is given back in time for the
    // last save.
    // One held past the wait keeps it from the card: that is told.
    QCOMPARE(FileTrim(s.root.Path()), held ? trim : trim + CSimControls::kTrimStep);
    const QList<QVariant> heldTold{int(KLX_DatabaseValues::ModelSaveFailure_UpdateHeld)};
    QCOMPARE(modelTold, held ? QList<QList<QVariant>>{heldTold} : QList<QList<QVariant>>{});
    QCOMPARE(ReadFile(app + "KLX32LinuxApp"), QByteArray("the old program"));
    QCOMPARE(QDir(app).entryList(QDir::Hidden | QDir::Files).filter(".new"), QStringList());
    QVERIFY(!ReadFile(s.root.Path() + "/Vorn/Vornstate/Vornstate.xml").contains("<UpdateFlag>1</UpdateFlag>"));
    QCOMPARE(QDir(names.KLX_FileNameHandlerGetVornSoundVoiceFolderPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList());
  }

  // A switch-off while the package update waits for the pilot: for the
  // stick to take the application or the voice packs from (two sticks
  // in), or for his yes to install the package it downloaded. The task's
  // next step is handed to it at the switch-off's word and ends it there:
  // the switch-off goes on without waiting on the engine's clock, which
  // nobody steps, the task gives back what it held from the saver, and the
  // last save writes the trim moved meanwhile.
  void aSwitchOffWhileTheUpdateWaitsForThePilot_data() {
    QTest::addColumn<int>("target");
    QTest::newRow("the stick, for the application") << int(KLX_VornTask::KLX_UPDATE_SELF);
    QTest::newRow("the stick, for voice packs") << int(KLX_VornTask::KLX_LOAD_VOICEPACKS);
    QTest::newRow("the yes to install the download") << int(KLX_VornTask::KLX_LOAD_HTTPUPDPACKAGE);
  }
  void aSwitchOffWhileTheUpdateWaitsForThePilot() {
    QFETCH(int, target);
    const bool network = target == KLX_VornTask::KLX_LOAD_HTTPUPDPACKAGE;
    KLX_ManualClock stopClock;
    Started s(CSimBoard::Vorn);
    UpdateServerRig server(s.root.Path());
    if (network) {
      QVERIFY(server.Start());
      // The system finds its board anew, with the server's address.
      Board::Free();
    }
    s.errors.Expect({kPartsInUse, kStepNotEnded, 0x33901, 0x33902});
    QVERIFY(LayDownDemo(s.root.Path()));
    const int trim = FileTrim(s.root.Path());
    QCOMPARE(s.Start(), KLX_Ok);
    KLX_DataBaseManager& db = s.system.Database();
    QTRY_COMPARE(db.KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet), int(KLX_VornTask::KLX_PHASE_SYSTEM_UP));
    db.KLX_DataBaseManagerGetSetSystemProperties_Akku1Percent(80, AtomicDirSet);
    db.KLX_DataBaseManagerGetSetSystemProperties_Akku2Percent(80, AtomicDirSet);
    const QString app = KLX_FileNameHandler().KLX_FileNameHandlerGetLinuxAppPath();
    QVERIFY(WriteFile(app + "KLX32LinuxApp", "the old program"));
    CSimAppPackage package;
    package.program = "the new program";
    if (network) QVERIFY(server.Put(package));
    for (int stick = 0; stick < 2 && !network; ++stick) {
      const QList<CSimFile> files = target == KLX_VornTask::KLX_UPDATE_SELF
                                        ? package.Files()
                                        : QList<CSimFile>{{"Voices/anna.zip", CSimUpdateServer::VoicePack("anna", "de", "Anna", "de")}};
      QVERIFY(s.board.SetUsbStickInserted(stick, true));
      QVERIFY(CSimUpdateServer::WriteFiles(s.root.Path() + QStringLiteral("/media/usb%1").arg(stick), files));
    }
    // The screen is told that the task waits for the pilot.
    int asked = 0;
    QObject receiver;
    connect(&s.system.GuiCommandHandler(), &KLX_GuiCommandHandler::guiInformer, &receiver,
            [&asked](int state) { asked += state == KLX_VornTask::GUI_TASK_RESULT_Trigger ? 1 : 0; },
            Qt::QueuedConnection);
    const int none = KLX_VornTask::KLX_TASK_PARA_NONE;
    QVERIFY(s.system.GuiCommandHandler().KLX_GuiCommandHandlerDoTask(
                KLX_VornTask::KLX_TASK_UPDATE_CHECK_FIRMWARE,
                network ? KLX_VornTask::KLX_TASK_PARA_UPDATE_WLAN : KLX_VornTask::KLX_TASK_PARA_UPDATE_USB, target, 0, 0,
                none, none, "", "", "") > KLX_Error);
    QVERIFY(QTest::qWaitFor([&] { return asked > 0; }, kHangMs));
    s.system.VornHandler().KLX_VornHandlerSetClock(&stopClock);
    s.controllers->SetStreaming(true);
    QVERIFY(s.controllers->ClickTrim(0, 1));
    QTRY_COMPARE(db.KLX_DataBaseManagerTrimGetSetTrimValue(0, 0, 0, AtomicDirGet), trim + CSimControls::kTrimStep);

    QSignalSpy modelTold(db.KLX_DatabaseManagerXMLFileSaverPtr(), &KLX_XMLFileSaver::modelSaveFailed);
    bool ended = false;
    int samples = 0;
    {
      SwitchOff off(s);
      ended = QTest::qWaitFor([&] { return off.Done(); }, kHangMs);
      // A switch-off that hangs on the task is let go, and the case fails.
      if (!ended)
        (void)QTest::qWaitFor([&] {
          if (Waiting(stopClock)) stopClock.KLX_ManualClockAdvance(kStopWaitMs);
          return off.Forced();
        }, kHangMs);
      samples = off.Samples();
    }
    QVERIFY2(ended, "the switch-off waited for the task on the engine's clock");
    QCOMPARE(samples, 2);
    s.system.KLX_SystemFree();
    QVERIFY(!s.system.KLX_SystemPartsInUse());
    QVERIFY(!s.errors.Has(kPartsInUse));
    QCOMPARE(FileTrim(s.root.Path()), trim + CSimControls::kTrimStep);
    QCOMPARE(modelTold.count(), 0);
    QCOMPARE(ReadFile(app + "KLX32LinuxApp"), QByteArray("the old program"));
    QVERIFY(!ReadFile(s.root.Path() + "/Vorn/Vornstate/Vornstate.xml").contains("<UpdateFlag>1</UpdateFlag>"));
  }

  // The switch-off through the button thread's own steps, with the package
  // update task's install and its voice install held at their copy (for
  // good) or at their script, and a voice's deletion held at its removal,
  // with fast start on and off: it asks the install to stop before
  // anything waits for the engine, and waits for one held once, 3000 ms on
  // the system's clock, before it goes on (not once at each step of its way
  // down); a script it ends at once. The button thread waits two samples on
  // its clock, the one that saves and the one that goes down: fast start's
  // checksum request is made where the install ended (its answer turns
  // off), never where an install holds the engine, which would not run it
  // before the button thread's own bound of 900 samples.
  void theSwitchOffWaitsOnceForAHeldInstall_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("fast");
    for (bool fast : {false, true}) {
      const char* start = fast ? "fast start" : "normal start";
      for (const char* road : {"task", "voice"})
        for (const char* step : {"copy", "script"}) QTest::addRow("%s: %s, %s", road, step, start) << road << step << fast;
      QTest::addRow("deletion: removal, %s", start) << "deletion" << "removal" << fast;
    }
  }
  void theSwitchOffWaitsOnceForAHeldInstall() {
    QFETCH(QString, road);
    QFETCH(QString, step);
    QFETCH(bool, fast);
    if (road == "voice" && step == "script" && QStandardPaths::findExecutable("unzip").isEmpty()) QSKIP("needs unzip");
    const bool held = step != "script";
    CopyHeld copy;
    Started s(CSimBoard::Vorn);
    ScriptHeld script(s.root.Path());
    s.errors.Expect({kStickInstallStarted, kPartsInUse, kStepNotEnded, 0x33901, 0x33902});
    // The model both hold: fast start's checksums match.
    QVERIFY(LayDownDemo(s.root.Path()));
    QCOMPARE(s.Start(), KLX_Ok);
    KLX_DataBaseManager& db = s.system.Database();
    QTRY_COMPARE(db.KLX_DataBaseManagerGetSetStartupPhases(0, AtomicDirGet), int(KLX_VornTask::KLX_PHASE_SYSTEM_UP));
    db.KLX_DataBaseManagerGetSetToggle_SystemPropertiesFastStartEnabled(fast ? 1 : 0, AtomicDirSet);
    QVERIFY(BeginHeldInstall(s, road, step, copy, script));
    const int requests = ChecksumRequests(s);
    SwitchOff off(s);
    const bool ended = QTest::qWaitFor([&] { return off.Done(); }, kHangMs);
    const int samples = off.Samples();
    script.LetGo();
    copy.LetGo();
    // A switch-off that hangs goes on once they are let go, and the case fails.
    if (!ended) (void)QTest::qWaitFor([&] { return off.Forced(); }, kHangMs);
    QVERIFY2(ended, qPrintable(QStringLiteral("after %1 sample(s) the button thread still waited for the system to "
                                              "turn off")
                                   .arg(samples)));
    qInfo("the switch-off took %lld ms", off.Ms());
    if (held) {
      QVERIFY2(off.Ms() >= kStopWaitMs && off.Ms() < 2 * kStopWaitMs, qPrintable(QString::number(off.Ms())));
    } else {
      QVERIFY2(off.Ms() < kStopWaitMs, qPrintable(QString::number(off.Ms())));
    }
    QCOMPARE(samples, 2);
    QTRY_COMPARE(ChecksumRequests(s) - requests, fast && !held ? 1 : 0);
    QVERIFY(QTest::qWaitFor([&] { return !s.system.KLX_SystemPartsInUse(); }, kHangMs));
  }

  void cleanup() { Board::Free(); }
};

int main(int argc, char* argv[]) {
  QGuiTouchHandlerApplication app(argc, argv);
  g_app = &app;
  TestStartup test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
